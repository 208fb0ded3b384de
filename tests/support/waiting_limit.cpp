#include "tests/support/waiting_limit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "model/state/game_state.h"
#include "platform/host.h"
#include "ui/toolkit/windows.h"

namespace {

// The headless clock starts at zero in every test. The longest tests, every
// scenario played to its end with a person's waits, take about 14 minutes
// of it; an hour is a test that waits for ever.
constexpr std::uint64_t LIMIT_MS = 60ull * 60 * 1000;

void stop_waiting_test() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::fprintf(stderr,
               "[  FAILED  ] %s.%s (still waiting after %llu minutes of the game's clock: mode %d sub-mode %d "
               "turn %d side %d dialog %d)\n",
               test ? test->test_suite_name() : "?", test ? test->name() : "?",
               static_cast<unsigned long long>(LIMIT_MS / 60000), current_mode, current_sub_mode, turn_number,
               phasing_side, dialog_mode);
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace

void limit_waiting_in_tests() {
  host_set_pump_watch([] {
    if (host_is_headless() && host_clock_ms() > LIMIT_MS) stop_waiting_test();
  });
}
