// A record the memory can no longer hold stops the game with the fatal
// error of that record, named on the console, instead of going on with
// nothing.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "model/state/units.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/model_files.h"

namespace {

std::vector<void*> filler;

// Gives the memory back as the process ends, so that what runs at its exit
// (the counts of a counted build among it) has room to work.
void give_memory_back() {
  for (void* p : filler) std::free(p);
  rlimit unlimited = {RLIM_INFINITY, RLIM_INFINITY};
  getrlimit(RLIMIT_AS, &unlimited);
  unlimited.rlim_cur = unlimited.rlim_max;
  setrlimit(RLIMIT_AS, &unlimited);
}

// Limits the process to a little more address space than it has, then
// takes all of that.
void exhaust_memory() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  rlimit limit;
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (16u << 20);
  // Without the limit the filling below would take the machine's memory.
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  filler.reserve(1u << 20);
  std::atexit(give_memory_back);
  for (std::size_t size : {std::size_t{1} << 16, std::size_t{16}})
    while (filler.size() < filler.capacity())
      if (void* p = std::malloc(size))
        filler.push_back(p);
      else
        break;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

TEST(OutOfMemory, AUnitRecordWithNoMemoryLeftStopsTheGameWithItsFatalError) {
  if (sanitized) GTEST_SKIP() << "the sanitizer's allocator keeps its own limits";
  const std::string dir = enter_empty_scratch_dir();
  write_numbered_critfail();
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        exhaust_memory();
        alloc_stack();
      },
      ::testing::ExitedWithCode(255), "fatal error 12|fail message 12");
  leave_scratch_dir(dir);
}

}  // namespace
