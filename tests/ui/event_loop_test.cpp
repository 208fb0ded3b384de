// The event loop driven as a player and as the computer drive it: typed keys
// and mouse presses through the host, and queued input replayed by the loop,
// reaching the same step handlers; nested loops; the exit question; the
// game keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai_planner/priorities/priorities.h"
#include "game/step_dispatch.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/support/game_harness.h"
#include "tests/support/kit_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/message_line_window.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/refusal_line.h"
#include "ui/toolkit/windows.h"

namespace {

// What reached the fakes standing in for the steps' handlers, in order.
std::vector<std::string> reached;

void note(const std::string& what) { reached.push_back(what); }

void fake_move_click(int x, int y) { note("move " + std::to_string(x) + "," + std::to_string(y)); }
void fake_move_done() { note("done (" + std::to_string(current_mode) + "," + std::to_string(current_sub_mode) + ")"); }

// Puts fakes in place of the ground movement step's handlers for one test.
class step_fakes {
 public:
  step_fakes() {
    click = find_step_click_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
    done = find_step_done_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
    saved_click = *click;
    saved_done = *done;
    click->at_hex = fake_move_click;
    done->routine = fake_move_done;
  }
  ~step_fakes() {
    *click = saved_click;
    *done = saved_done;
  }
  step_click_row* click;
  step_done_row* done;

 private:
  step_click_row saved_click{};
  step_done_row saved_done{};
};

void nothing_drawn(int, int, int) {}
void button_noted(unsigned id, int mouse_button) {
  note("button " + std::to_string(id) + " with " + std::to_string(mouse_button));
}

// A window with one button at screen (30..69, 30..49).
void make_button_window() {
  create_window(5, 20, 20, 90, 60, 7, [](int, int, int, int) { note("window"); }, nothing_drawn);
  add_text_button(5, 1, 10, 10, 49, 29, 7, "Go", 0, 0, button_noted);
}

// Stands in for the map window: a click at screen (100 + 10 x, 100 + 10 y)
// is a click on hex (x, y), handed to the step as the map window does.
void make_map_stand_in() {
  create_window(WIN_MAP, 100, 100, 610, 500, 7,
                [](int, int sx, int sy, int button) {
                  dispatch_hex_click(1, (sx - 100) / 10, (sy - 100) / 10, button);
                },
                nothing_drawn);
}

class EventLoop : public game_test {
 protected:
  void SetUp() override {
    start_headless_game(SCENARIO_1939);
    reached.clear();
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
  }
  step_fakes fakes;
};

// --- The same handlers for a person's input and the computer's ---

struct input_case {
  const char* name;
  void (*by_person)();
  void (*by_computer)();
  const char* reaches;
};

TEST_F(EventLoop, ReplayedInputReachesTheSameHandlersAsAPersonsInput) {
  const input_case cases[] = {
      {"Done key", [] { player_types('d'); }, [] { queue_key('d', 0); }, "done (6,4)"},
      {"Done key, upper case", [] { player_types('D'); }, [] { queue_key('D', 0); }, "done (6,4)"},
      {"map click", [] { player_clicks(100 + 10 * 12 + 3, 100 + 10 * 7 + 3); }, [] { queue_hex_click(12, 7); },
       "move 12,7"},
      {"button click", [] { player_clicks(45, 40); }, [] { queue_mouse_click(1, 1, 45, 40); },
       "button 1 with 1"},
      {"click beside the button", [] { player_clicks(80, 55); }, [] { queue_mouse_click(1, 1, 80, 55); },
       "window"},
  };
  make_map_stand_in();
  make_button_window();
  for (const input_case& c : cases) {
    SCOPED_TRACE(c.name);
    reached.clear();
    c.by_person();
    loop_outcome person = run_game_until([] { return !reached.empty(); });
    EXPECT_TRUE(person.condition_met);
    std::vector<std::string> by_person = reached;

    reached.clear();
    c.by_computer();
    loop_outcome computer = replay_queued_input();
    EXPECT_TRUE(computer.loop_returned) << "a replay returns once the queue is empty";
    EXPECT_EQ(input_queue, nullptr);
    EXPECT_EQ(by_person, std::vector<std::string>{c.reaches});
    EXPECT_EQ(reached, std::vector<std::string>{c.reaches});
  }
}

// A refusal on the message line ("You can only move Poland units!") tells
// of the step it was given in: once another step or the other side's turn
// has begun, the loop takes it off the line.
TEST_F(EventLoop, ARefusalLeavesTheMessageLineWithItsStep) {
  const std::string refusal = "You can only move Poland units!";
  struct refusal_case {
    const char* what;
    void (*then)();
    bool stays;
  } cases[] = {
      {"the same step", [] {}, true},
      {"the next step", [] { current_sub_mode = SUB_MOVE_FLEET_SUPPLY; }, false},
      {"the next mode", [] { current_mode = MODE_COMBAT, current_sub_mode = SUB_COMBAT_MISSIONS; }, false},
      {"the other side", [] { phasing_side = SIDE_AXIS; }, false},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.what);
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
    phasing_side = SIDE_ALLIES;
    set_message_line("Select a unit, or press Done.");
    show_refusal_line(refusal.c_str());
    c.then();
    int polls = 0;
    run_game_until([&] { return ++polls > 50; });
    EXPECT_EQ(message_line_text, c.stays ? refusal : std::string());
  }
}

TEST_F(EventLoop, AReplayTakesTheQueueInOrderAndDropsWhatItCannotUse) {
  make_button_window();
  queue_hex_click(3, 4);
  queue_mouse_click(1, 1, 45, 40);
  queue_mouse_click(1, 0, 45, 40);  // not to be delivered
  queue_hex_click(51, 4);             // off the grid
  queue_hex_click(-1, 0);
  queue_key('d', 0);
  queue_select(2);  // no set-up under way: no pool to pick from
  queue_hex_click(50, 39);
  input_event_rec* odd = new input_event_rec{99, 0, 0, 1, 1, nullptr};
  input_event_rec** tail = &input_queue;
  while (*tail) tail = &(*tail)->next;
  *tail = odd;  // a kind the loop does not know
  queue_key('q', 0);  // lower-case q is no command
  EXPECT_TRUE(replay_queued_input().loop_returned);
  EXPECT_EQ(reached, (std::vector<std::string>{"move 3,4", "button 1 with 1", "done (6,4)", "move 50,39"}));
  EXPECT_EQ(input_queue, nullptr);
  EXPECT_EQ(computer_control, 0);
}

TEST_F(EventLoop, KeysTypedWhileTheComputerReplaysAreThrownAway) {
  queue_hex_click(1, 1);
  queue_hex_click(2, 2);
  player_types('d');
  EXPECT_TRUE(replay_queued_input().loop_returned);
  EXPECT_EQ(reached, (std::vector<std::string>{"move 1,1", "move 2,2"}));
}

// --- Pool picks ---

TEST_F(EventLoop, APoolPickClicksTheSlotOrChoosesAnAirUnitAtOnce) {
  if (!nation_table) GTEST_SKIP();
  set_work_buffer(WORKBUF_SETUP);
  setup_work()->nation = NATION_GERMANY;
  // Only the two slots of the test hold units.
  nation_rec& germany = nation_table[NATION_GERMANY];
  stack_rec* kept[POOL_SLOT_COUNT];
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) kept[slot] = std::exchange(germany.pool[slot], nullptr);
  stack_rec* ground = alloc_stack();
  ground->kind = KIND_GROUND;
  nation_table[NATION_GERMANY].pool[2] = ground;
  stack_rec* air = alloc_stack();
  air->kind = KIND_AIR;
  nation_table[NATION_GERMANY].pool[4] = air;
  create_window(5, 0, 380, 639, 420, 7,
                [](int, int x, int y, int button) {
                  note("bar " + std::to_string(x) + "," + std::to_string(y) + " with " + std::to_string(button));
                },
                nothing_drawn);
  queue_select(4);
  queue_select(2);
  EXPECT_TRUE(replay_queued_input().loop_returned);
  ASSERT_EQ(reached.size(), 1u) << "the air unit's pick makes no click";
  EXPECT_EQ(reached[0], "bar 225,395 with 1") << "slot 2 is the first cell: the slots before it are empty";
  free_unit(ground);
  free_unit(air);
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) germany.pool[slot] = kept[slot];
}

// --- Nested loops ---

TEST_F(EventLoop, AQueuedAnswerReachesTheQuestionTheReplayedClickOpened) {
  step_click_row* row = find_step_click_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  row->at_hex = [](int x, int y) {
    const char* lines[] = {"Move here?"};
    int yes = ask_yes_no(lines, 1);
    note(std::string(yes ? "yes" : "no") + " at " + std::to_string(x) + "," + std::to_string(y));
  };
  queue_hex_click(5, 5);
  queue_key('y', 0);
  queue_hex_click(6, 6);
  queue_key('n', 0);
  queue_hex_click(7, 7);
  queue_key(KEY_ENTER, 0);  // Enter is Yes too
  EXPECT_TRUE(replay_queued_input().loop_returned);
  EXPECT_EQ(reached, (std::vector<std::string>{"yes at 5,5", "no at 6,6", "yes at 7,7"}));
  EXPECT_EQ(dialog_mode, DIALOG_NONE);
  EXPECT_EQ(parked_window_lists(), 0);
}

TEST_F(EventLoop, AHandlerCanReplayItsOwnInputAndTheComputerIsAskedAgainInside) {
  // The click changes the step, then replays a Done of its own at once, as
  // the computer does when it needs an action's result before the next.
  step_click_row* row = find_step_click_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  row->at_hex = [](int, int) {
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
    set_mode(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
    EXPECT_EQ(ai_dispatch_pending, 1);
    int outer = replaying_input;
    replaying_input = 1;
    queue_key('d', 0);
    run_event_loop();
    replaying_input = outer;
    note(ai_dispatch_pending ? "computer not asked" : "computer asked");
  };
  player_clicks(100 + 10 * 3, 100 + 10 * 3);
  make_map_stand_in();
  loop_outcome outcome = run_game_until([] { return reached.size() >= 2; });
  EXPECT_TRUE(outcome.condition_met);
  EXPECT_EQ(reached, (std::vector<std::string>{"done (6,4)", "computer asked"}));
}

TEST_F(EventLoop, AReplayThatRunsOutCloseesAQuestionWithItsCurrentAnswer) {
  step_click_row* row = find_step_click_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  row->at_hex = [](int, int) {
    dialog_choice = 0;
    const char* lines[] = {"Nobody answers"};
    note(ask_yes_no(lines, 1) ? "yes" : "no");
  };
  queue_hex_click(2, 2);
  EXPECT_TRUE(replay_queued_input().loop_returned);
  EXPECT_EQ(reached, std::vector<std::string>{"no"});
  EXPECT_EQ(dialog_mode, DIALOG_NONE);
}

// --- The exit question ---

struct exit_case {
  const char* name;
  unsigned char ascii, extended;  // the key that asks
  unsigned char answer;
  bool exits;
  unsigned char then = 0;  // typed right after the answer
};

TEST_F(EventLoop, TheExitQuestionIsAnsweredByTheKeyboard) {
  const exit_case cases[] = {
      {"Esc, yes", KEY_ESC, 0, 'y', true},     {"F1, yes", 0, EXT_F1, 'Y', true},
      {"Esc, no", KEY_ESC, 0, 'n', false},     {"F1, Enter", 0, EXT_F1, KEY_ENTER, true},
      // O is Ok: the question, which has none, waits for its N.
      {"Esc, o, n", KEY_ESC, 0, 'o', false, 'n'},
  };
  for (const exit_case& c : cases) {
    SCOPED_TRACE(c.name);
    start_headless_game(SCENARIO_1939);
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
    reached.clear();
    player_types(c.ascii, c.extended);
    bool asked = false;
    loop_outcome outcome = run_game_until([&] {
      if (exit_question_up && dialog_mode == DIALOG_YES_NO && !asked) {
        asked = true;
        player_types(c.answer);
        if (c.then) player_types(c.then);
      }
      return asked && !exit_question_up;
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(outcome.game_ended, c.exits);
    if (c.exits) {
      EXPECT_EQ(outcome.exit_status, -1);
      EXPECT_EQ(outcome.printed, "Exiting Morvane...\n");
    } else {
      EXPECT_TRUE(outcome.condition_met);
      EXPECT_EQ(dialog_mode, DIALOG_NONE);
      EXPECT_EQ(outcome.printed, "");
    }
  }
}

TEST_F(EventLoop, QueuedInputWaitsWhileTheExitQuestionIsUp) {
  step_done_row* row = find_step_done_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  row->routine = [] { note(exit_question_up ? "done while asked" : "done"); };
  queue_key('d', 0);
  queue_key('y', 0);  // must not answer the exit question
  queue_key('d', 0);
  player_types(KEY_ESC);  // Esc still asks while input is queued
  player_types('n');
  loop_outcome outcome = replay_queued_input();
  EXPECT_FALSE(outcome.game_ended);
  EXPECT_EQ(reached, (std::vector<std::string>{"done", "done"}));
}

// The exit question waits for the person however long he takes, the
// computer's queued input waiting with it: the passes rest meanwhile as
// they do with nothing queued, rather than poll for the answer without a
// break.
TEST_F(EventLoop, TheExitQuestionRestsBetweenPassesWhileQueuedInputWaits) {
  queue_key('d', 0);
  player_types(KEY_ESC);
  std::uint64_t asked_at = 0;
  int polls = 0;
  loop_outcome outcome = run_game_until([&] {
    if (!exit_question_up) return false;
    if (!asked_at) asked_at = host_clock_ms();
    ++polls;
    return host_clock_ms() - asked_at >= 1000;
  });
  EXPECT_TRUE(outcome.condition_met);
  EXPECT_TRUE(input_queue) << "the queued input did not wait";
  EXPECT_LT(polls, 1000) << "a second of the question polled without rest";
}

TEST_F(EventLoop, EscWithADialogUpDoesNotAsk) {
  step_click_row* row = find_step_click_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  row->at_hex = [](int, int) {
    player_types(KEY_ESC);
    player_types('o');
    show_message_box("A notice");
    note(exit_question_up ? "asked" : "not asked");
  };
  make_map_stand_in();
  player_clicks(130, 130);
  loop_outcome outcome = run_game_until([] { return !reached.empty(); });
  EXPECT_TRUE(outcome.condition_met);
  EXPECT_EQ(reached, std::vector<std::string>{"not asked"});
}

// --- Game keys ---

struct computer_key_case {
  unsigned char key;
  int allied_mode, axis_mode, control;
  int allied_after, axis_after, control_after;
};

TEST_F(EventLoop, QAndWHandASideToTheComputerAndBack) {
  const computer_key_case cases[] = {
      {'Q', 0, 0, 0, 3, 0, 1}, {'Q', 0, 3, 2, 3, 3, 3}, {'Q', 3, 3, 3, 0, 3, 2}, {'Q', 1, 0, 1, 0, 0, 0},
      {'W', 0, 0, 0, 0, 3, 2}, {'W', 3, 0, 1, 3, 3, 3}, {'W', 3, 3, 3, 3, 0, 1}, {'W', 0, 1, 2, 0, 0, 0},
      {'q', 0, 0, 0, 0, 0, 0}, {'w', 3, 3, 3, 3, 3, 3},
  };
  for (const computer_key_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " from " << c.allied_mode << "/" << c.axis_mode << "/" << c.control);
    allied_computer_mode = c.allied_mode;
    axis_computer_mode = c.axis_mode;
    computer_control = c.control;
    allied_priority_count = axis_priority_count = 0;
    turn_number = 3;  // past the Axis opening turn, which keeps its set-up presets
    queue_key(c.key, 0);
    replay_queued_input();
    EXPECT_EQ(allied_computer_mode, c.allied_after);
    EXPECT_EQ(axis_computer_mode, c.axis_after);
    EXPECT_EQ(computer_control, c.control_after);
    // A side handed over plans and ranks its objectives at once.
    EXPECT_EQ(allied_priority_count > 0, c.allied_mode == 0 && c.allied_after != 0);
    EXPECT_EQ(axis_priority_count > 0, c.axis_mode == 0 && c.axis_after != 0);
  }
}

struct rosette_case {
  unsigned char extended;
  int button;
};

TEST_F(EventLoop, CursorKeysPressTheScrollRosettesButtons) {
  const rosette_case cases[] = {{EXT_HOME, 5}, {EXT_UP, 1},  {EXT_PAGE_UP, 6}, {EXT_LEFT, 3},
                                {EXT_RIGHT, 4}, {EXT_END, 8}, {EXT_DOWN, 2},    {EXT_PAGE_DOWN, 9}};
  create_window(WIN_SCROLL, 500, 380, 600, 470, 7, [](int, int, int, int) { note("rosette"); }, nothing_drawn);
  for (unsigned id = 1; id <= 9; id++) {
    int column = static_cast<int>(id - 1) % 3, row = static_cast<int>(id - 1) / 3;
    add_text_button(WIN_SCROLL, id, 5 + 30 * column, 5 + 25 * row, 30 + 30 * column, 25 + 25 * row, 7, "", 0, 0,
                    button_noted);
  }
  for (const rosette_case& c : cases) {
    reached.clear();
    player_types(0, c.extended);
    EXPECT_TRUE(run_game_until([] { return !reached.empty(); }).condition_met);
    EXPECT_EQ(reached, std::vector<std::string>{"button " + std::to_string(c.button) + " with 1"})
        << "key " << int(c.extended);
  }
}

TEST_F(EventLoop, F10AndShiftF10SwitchTheDieSwitchesAndSaySo) {
  struct die_key {
    unsigned char extended;
    const std::uint8_t* flag;
    const std::uint8_t* other;
  } keys[] = {{EXT_F10, &die_roll_display, &manual_die_rolls}, {EXT_SHIFT_F10, &manual_die_rolls, &die_roll_display}};
  for (const die_key& k : keys) {
    for (int expected : {1, 0}) {
      queue_key(0, k.extended);
      queue_key('o', 0);
      EXPECT_TRUE(replay_queued_input().loop_returned);
      EXPECT_EQ(*k.flag, expected);
      EXPECT_EQ(*k.other, 0);
      EXPECT_EQ(dialog_mode, DIALOG_NONE);
    }
  }
}

TEST_F(EventLoop, DoneKeyPressesTheNumberChoosersDoneWhenItIsUp) {
  step_click_row* row = find_step_click_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  row->at_hex = [](int, int) { note("chose " + std::to_string(choose_number("How many", "Factors", 5))); };
  queue_hex_click(1, 1);
  queue_mouse_click(1, 1, 0, 0);  // nowhere useful
  queue_key('d', 0);
  EXPECT_TRUE(replay_queued_input().loop_returned);
  EXPECT_EQ(reached, std::vector<std::string>{"chose 0"}) << "the step's Done must not run under the chooser";
}

// --- The loop's own bookkeeping ---

TEST_F(EventLoop, TheComputerIsAskedOnceTheStepChanges) {
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTACK);
  ASSERT_EQ(ai_dispatch_pending, 1);
  EXPECT_TRUE(run_game_until([] { return ai_dispatch_pending == 0; }).condition_met);
}

TEST_F(EventLoop, ThePhaseCaptionFollowsTheStepButNotThePickingSteps) {
  EXPECT_TRUE(run_game_until([] { return phase_caption_mode == MODE_MOVEMENT; }).condition_met);
  EXPECT_EQ(phase_caption_sub_mode, SUB_MOVE_GROUND_AIR);
  end_headless_game();
  start_headless_game(SCENARIO_1939);
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_GROUND_AIR;
  push_mode(MODE_ELIMINATE, 0);
  phase_caption_mode = 6;
  phase_caption_sub_mode = 4;
  std::uint64_t start = host_clock_ms();
  run_game_until([&] { return host_clock_ms() > start + 500; });
  EXPECT_EQ(phase_caption_mode, 6);
  EXPECT_EQ(phase_caption_sub_mode, 4);
}

TEST_F(EventLoop, WaitingTooLongIsNoticedOnceAndClicksDoNotRestartTheCount) {
  idle_count = 999990;
  bool seen = false;
  loop_outcome outcome = run_game_until([&] {
    if (std::string(message_line_text) == "Waiting for user input!!!") seen = true;
    return seen && idle_count == 1000000;
  });
  EXPECT_TRUE(outcome.condition_met);
  make_button_window();
  player_clicks(80, 55);
  EXPECT_TRUE(run_game_until([] { return !reached.empty(); }).condition_met);
  EXPECT_EQ(idle_count, 1000000);
}

TEST_F(EventLoop, TheIndicatorShowsBusyAndWaiting) {
  draw_input_indicator(3, 6, 1);
  EXPECT_EQ(page_pixel(6 + 5, 6), 0) << "no circle without the game screen's message line";
  create_message_line_window();
  draw_input_indicator(3, 6, 1);
  EXPECT_EQ(page_pixel(6 + 5, 6), 1);
  EXPECT_EQ(idle_count, 0);
  draw_input_indicator(3, 6, 0);
  EXPECT_EQ(page_pixel(6 + 5, 6), 3);
  idle_count = 7;
  draw_input_indicator(3, 6, 2);
  EXPECT_EQ(page_pixel(6 + 5, 6), 3);
  EXPECT_EQ(idle_count, 7);
}

// --- Nobody at the machine ---

// With both sides run by the computer and nobody to answer, a dialog is
// shown for a short read and then takes its default answer, and a
// full-screen notice stands a little longer; neither holds a computer turn
// up for seconds on end (the game's clock, which moves on at once headless).
TEST_F(EventLoop, NobodyAtTheMachineSeesEachDialogForAShortReadAndNoticesLonger) {
  struct wait_case {
    const char* name;
    void (*show)();
    std::uint64_t at_least_ms, at_most_ms;
  };
  const wait_case cases[] = {
      {"a message", [] { show_message_box("Read me"); }, 200, 700},
      {"a question", [] {
         const char* lines[] = {"Nobody answers"};
         note(ask_yes_no(lines, 1) ? "yes" : "no");
       }, 200, 700},
      {"a full-screen notice", [] { wait_for_click_or_key(true); }, 1300, 1700},
  };
  computer_control = SIDE_ALLIES | SIDE_AXIS;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The computer's next step waits behind the dialog, which stands as long.
    ai_dispatch_pending = 1;
    const std::uint64_t start = host_clock_ms();
    c.show();
    const std::uint64_t shown = host_clock_ms() - start;
    EXPECT_GE(shown, c.at_least_ms);
    EXPECT_LE(shown, c.at_most_ms);
  }
  EXPECT_EQ(reached, std::vector<std::string>{"no"});
  EXPECT_EQ(dialog_mode, DIALOG_NONE);
}

// The computer's turn is played in many steps, each asked on a pass of the
// loop: a pass that leaves the next step due does not rest as a pass that
// waits for the player does, so the steps follow each other at once; once
// the computer has nothing left to do, the passes rest again.
int computer_steps_left = 0;
int computer_steps_taken = 0;

TEST_F(EventLoop, TheComputersStepsFollowEachOtherWithoutTheRestOfAWaitingPass) {
  loop_calls.computer_step = [] {
    ai_dispatch_pending = 0;
    computer_steps_taken++;
    if (--computer_steps_left > 0) ai_dispatch_pending = 1;
  };
  computer_steps_left = 40;
  computer_steps_taken = 0;
  ai_dispatch_pending = 1;
  std::uint64_t start = host_clock_ms();
  EXPECT_TRUE(run_game_until([] { return computer_steps_taken == 40; }).condition_met);
  EXPECT_LT(host_clock_ms() - start, 200u) << "40 steps resting 25 ms a pass would take a second";

  start = host_clock_ms();
  const int passes_before = idle_count;
  EXPECT_TRUE(run_game_until([start] { return host_clock_ms() - start >= 500; }).condition_met);
  EXPECT_EQ(computer_steps_taken, 40);
  EXPECT_LE(idle_count - passes_before, 25) << "waiting for the player, a pass rests";
}

}  // namespace
