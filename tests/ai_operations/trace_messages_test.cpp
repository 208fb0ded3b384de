// The computer's trace under the developer switch: each of its steps shows
// its line of the trace file in a box, and says so when the file has no
// such line or cannot be opened; without the switch it shows nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ai_operations/turn/step_hooks.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"

namespace {

class trace_messages : public game_test {
 protected:
  void SetUp() override {
    start_headless_game(SCENARIO_1939, true);
    path_ = dos_resolve_name("aimess.txt");
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    whole_ = text.str();
  }
  void TearDown() override {
    debug_mode = 0;
    std::ofstream(path_) << whole_;
    game_test::TearDown();
  }
  std::string path_, whole_;
};

// The first n lines of the text.
std::string first_lines(const std::string& text, int n) {
  std::size_t end = 0;
  for (int i = 0; i < n && end != std::string::npos; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

TEST_F(trace_messages, TheComputersStepShowsItsLineOfTheTraceFile) {
  struct row {
    const char* file;
    bool present;
    std::string contents;
    const char* shown;
    std::size_t boxes;
  } const rows[] = {
      {"whole", true, whole_, "Computer: Axis voluntary destruction (none).", 1},
      {"cut short", true, first_lines(whole_, 50), "AI message 100 not found", 1},
      // The box of the trace, with nothing read, follows the refusal.
      {"missing", false, "", "Could not open 'aimess.txt' for ai message 100", 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.file);
    std::filesystem::remove(path_);
    if (r.present) std::ofstream(path_) << r.contents;
    const std::uint32_t expected = screen_of_message_box(r.shown);
    debug_mode = 1;
    dialog_answers answers;
    ai_hook_unit_destruction_axis();
    ASSERT_EQ(answers.message_screens().size(), r.boxes);
    EXPECT_EQ(answers.message_screens()[0], expected);
  }
  std::ofstream(path_) << whole_;
  debug_mode = 0;
  dialog_answers answers;
  ai_hook_unit_destruction_axis();
  EXPECT_EQ(answers.message_screens().size(), 0u) << "the trace is the developer's only";
}

}  // namespace
