// The person watching a computer game presses Esc: the game asks whether to
// leave, as a player's own game does, and the runner's watch waits for the
// answer however late it comes; No plays on, and Esc again with Yes ends
// the game as closing its window does, not as a failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/mouse_keys.h"
#include "tests/support/runner_child.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/windows.h"

namespace {

// Longer on the game's clock than the runner's watch lets a game stand
// still.
constexpr std::uint64_t LATE_ANSWER_MS = 11 * 60 * 1000;
// Pumps after which an Esc that brought no question is pressed again: a
// notice or a dialog up at the time took the key.
constexpr int PUMPS_FOR_THE_QUESTION = 2000;

enum class stage { first_esc, first_question, playing_on, second_esc, second_question, left };

// The person's progress, in the child process that plays the game.
struct person_at_window {
  stage at = stage::first_esc;
  int pumps_since_esc = PUMPS_FOR_THE_QUESTION;
  std::uint64_t asked_at = 0;
  int turn_answered = 0, side_answered = 0;
};
person_at_window person;

// Told on the error output, which the test reads beside the result line.
void say(const char* what) { std::fprintf(stderr, "person: %s\n", what); }

void press(unsigned char key) { host_queue_key(key, 0); }

// Past the set-up, in the play of a side.
bool in_a_player_turn() {
  return hex_map && current_mode != 0 && current_mode != MODE_SETUP &&
         (phasing_side == SIDE_ALLIES || phasing_side == SIDE_AXIS);
}

void press_esc_until_asked(stage asked) {
  if (exit_question_up && dialog_mode == DIALOG_YES_NO) {
    say("asked");
    person.at = asked;
    person.asked_at = host_clock_ms();
    return;
  }
  if (key_waiting() || ++person.pumps_since_esc < PUMPS_FOR_THE_QUESTION) return;
  if (!in_a_player_turn() || dialog_mode != DIALOG_NONE) return;
  press(KEY_ESC);
  person.pumps_since_esc = 0;
}

void act_at_window() {
  switch (person.at) {
    case stage::first_esc: return press_esc_until_asked(stage::first_question);
    case stage::first_question:
      if (host_clock_ms() - person.asked_at < LATE_ANSWER_MS) return;
      say("no");
      press('n');
      person.turn_answered = turn_number;
      person.side_answered = phasing_side;
      person.at = stage::playing_on;
      return;
    case stage::playing_on:
      if (exit_question_up || (turn_number == person.turn_answered && phasing_side == person.side_answered)) return;
      say("played on into the next player turn");
      person.pumps_since_esc = PUMPS_FOR_THE_QUESTION;
      person.at = stage::second_esc;
      return;
    case stage::second_esc: return press_esc_until_asked(stage::second_question);
    case stage::second_question:
      say("yes");
      press('y');
      person.at = stage::left;
      return;
    case stage::left: return;
  }
}

TEST(RunnerExitQuestion, EscWaitsForTheAnswerNoPlaysOnAndYesEndsTheGameAsClosed) {
  const runner_child_end end =
      run_runner_in_child({"1939", "--allies", "1", "--axis", "1", "--seed", "3"}, act_at_window, 180);
  ASSERT_TRUE(end.ended) << end.printed;
  EXPECT_EQ(end.status, 3) << end.printed;
  EXPECT_THAT(end.printed, ::testing::ContainsRegex("person: asked\nperson: no\nperson: played on into the next "
                                                    "player turn\nperson: asked\nperson: yes\n"));
  EXPECT_THAT(end.printed, ::testing::ContainsRegex("\nresult scenario=1939 seed=3 allies=1 axis=1 turn=[0-9]+ "
                                                    "outcome=closed digest=[0-9a-f]{16}\n$"));
}

}  // namespace
