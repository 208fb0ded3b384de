// A game the computer plays on both sides puts its fleets to sea: the
// command-line runner reports the invasions and interceptions it saw.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/ui_fixture.h"

namespace {

class computer_naval_play : public ui_test {};

std::string run_runner(const std::string& arguments) {
  // The runner's own watchdog reports a stall; this bounds a run that spins.
  const std::string command = "timeout 600 " + std::string(MORVANE_BINARY) + " --computer-game " + arguments + " 2>&1";
  std::string printed;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return printed;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), p)) printed += line.data();
  pclose(p);
  return printed;
}

int count_after(const std::string& printed, const std::string& name) {
  const std::size_t at = printed.find(" " + name + "=");
  return at == std::string::npos ? -1 : std::stoi(printed.substr(at + name.size() + 2));
}

// The count is of both sides' landings; a side weighs its objectives a
// few turns before it sails, so the whole scenario is played.
TEST_F(computer_naval_play, InvasionsAreSailedIn1942) {
  const std::string printed = run_runner("1942 --allies 5 --axis 5 --seed 4");
  EXPECT_NE(printed.find("result scenario=1942"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("outcome=stalled"), std::string::npos) << printed;
  EXPECT_GE(count_after(printed, "invasions"), 1) << printed;
  EXPECT_GE(count_after(printed, "interceptions"), 0) << printed;
}

}  // namespace
