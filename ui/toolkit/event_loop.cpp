#include "ui/toolkit/event_loop.h"

#include "model/rules/mode_machine.h"
#include "model/state/game_state.h"
#include "model/state/idle.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "ui/map/edge_scrolling.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/person_to_move.h"
#include "ui/toolkit/refusal_line.h"
#include "ui/toolkit/windows.h"

std::int32_t idle_count = 0;
std::uint8_t have_mouse = 0;
std::int32_t edge_scroll_count = 0;

namespace {

void no_key_command(int, int) {}
void no_computer_step() {}

}  // namespace

event_loop_calls loop_calls = {no_key_command, no_computer_step};

bool is_exit_key(int ascii, int extended) { return ascii == KEY_ESC || (ascii == 0 && extended == EXT_F1); }

namespace {

constexpr std::int32_t IDLE_NOTICE_PASSES = 999999;
constexpr std::int32_t IDLE_NOTICE_SHOWN = 1000000;
// A pass that waits for the player rests this long, so that edge scrolling
// and the idle count run at a steady pace however fast the machine is.
constexpr int IDLE_PASS_MS = 25;

// The computer's next step is due on the next pass: the pass waits for
// nobody, and resting would hold each step of the computer's turn up for a
// pass. With a dialog up the computer is not asked, and the pass rests as
// the dialog waits for its answer.
bool computer_step_due() { return ai_dispatch_pending && dialog_mode == DIALOG_NONE; }

// Between passes the waiting game sleeps until the side's banner moves next
// (the only thing it draws on the clock), or until an input or a move of the
// mouse; one pass's rest while the mouse scrolls the map at an edge or the
// banner stands still.
void rest_between_passes(bool scrolling) {
  const int banner_ms = ms_until_banner_moves();
  rest_for_input(IDLE_PASS_MS, scrolling || banner_ms < 0 ? IDLE_PASS_MS : banner_ms);
}

constexpr int BUSY = 1;
constexpr int WAITING = 0;

bool loop_should_end() {
  if (dialog_done) return true;
  return replaying_input == 1 && !input_queue && !exit_question_up;
}

// The indicator follows whether input is queued.
void show_queue_state(int* indicator) {
  if (input_queue) {
    if (*indicator == WAITING) draw_input_indicator(3, 6, *indicator = BUSY);
    return;
  }
  if (idle_count == IDLE_NOTICE_PASSES) {
    show_error_line("Waiting for user input!!!");
    idle_count = IDLE_NOTICE_SHOWN;
  } else if (idle_count < IDLE_NOTICE_PASSES) {
    idle_count++;
  }
  if (*indicator == BUSY) draw_input_indicator(3, 6, *indicator = WAITING);
}

// Ticks of the BIOS clock (18.2 a second) a dialog the computer answers for
// nobody stays up before its answer is pressed: long enough for a person
// watching an unattended game to see what was asked (with the quarter of a
// second its button then stands pressed, close to half a second), short
// enough that the dozen asked in a busy turn do not hold it up.
constexpr std::uint32_t UNATTENDED_READING_TICKS = 3;

int default_answer_key(int mode) {
  switch (mode) {
    case DIALOG_MESSAGE: case DIALOG_CHECK_GRID: case DIALOG_RADIO_GRID: return 'o';
    case DIALOG_YES_NO: return 'n';
    case DIALOG_LIST: case DIALOG_NUMBER: case DIALOG_NUMBER_SETUP: return 'd';
    default: return 0;
  }
}

// A dialog nobody will answer takes its default once it was shown
// for a moment.
void answer_for_nobody(std::uint32_t* waiting_since) {
  if (!nobody_at_machine() || dialog_mode == DIALOG_NONE || input_queue || replaying_input || exit_question_up) {
    *waiting_since = 0;
    return;
  }
  std::uint32_t now = dos_bios_ticks();
  if (*waiting_since == 0) *waiting_since = now ? now : 1;
  if (now - *waiting_since < UNATTENDED_READING_TICKS) return;
  if (int key = default_answer_key(dialog_mode)) queue_key(key, 0);
  *waiting_since = 0;
}

void show_busy(int* indicator) { draw_input_indicator(3, 6, *indicator = BUSY); }

// One read of the inner loop for mouse button b; true when it took input
// (a queued event or a press), which ends the inner loop.
bool take_input(int b, int* indicator) {
  unsigned char ascii = 0, extended = 0;
  gfx_poll_key(&ascii, &extended);
  // Closing the window asks the same question as Esc, once no dialog is up.
  bool closing = dialog_mode == DIALOG_NONE && !exit_question_up && host_take_close_request();
  if ((is_exit_key(ascii, extended) || closing) && dialog_mode == DIALOG_NONE) {
    ask_exit_question();
    ascii = extended = 0;
  } else if (input_queue && !exit_question_up) {
    // Keys typed while the computer replays its input are thrown away.
    ascii = extended = 0;
  }
  bool took = false;
  if (input_queue && !exit_question_up) {
    int clicked = 0, button = 0, x = 0, y = 0, key = 0, ext = 0;
    // A queued pick is acted on as it is taken.
    person_acts();
    pop_input_event(&clicked, &button, &x, &y, &key, &ext);
    ascii = static_cast<unsigned char>(key);
    extended = static_cast<unsigned char>(ext);
    if (clicked) {
      show_busy(indicator);
      dispatch_click(button, x, y);
    }
    took = true;
  } else if (replaying_input == 0 || exit_question_up) {
    int count = 0, x = 0, y = 0;
    gfx_mouse_buttons(b, &count, &x, &y);
    if (count > 0) {
      if (idle_count != IDLE_NOTICE_SHOWN) idle_count = 0;
      person_acts();
      dispatch_click(b, x, y);
      took = true;
    }
  }
  if (ascii != 0) show_busy(indicator);
  if (ascii != 0 || extended != 0) {
    person_acts();
    loop_calls.run_key_command(ascii, extended);
    took = true;
  }
  return took;
}

// The caption of window 11 follows the step (not in the supply
// phase, the unit actions or the picking steps, which keep the caption of
// the step they serve).
void update_phase_caption() {
  if (current_mode == MODE_SUPPLY || current_mode == MODE_UNIT_DIALOG || current_mode >= 100) return;
  if (current_mode == phase_caption_mode && current_sub_mode == phase_caption_sub_mode) return;
  current_phase_name = phase_name_of(current_mode, current_sub_mode);
  phase_caption_mode = current_mode;
  phase_caption_sub_mode = current_sub_mode;
  redraw_window(WIN_PHASE_NAME);
}

}  // namespace

bool nobody_at_machine() { return computer_control == (SIDE_ALLIES | SIDE_AXIS); }

void draw_input_indicator(int x, int y, int state) {
  if (state != BUSY && state != WAITING) return;
  if (state == BUSY) idle_count = 0;
  // The circle sits in the corner the game screen's message strip leaves
  // free; the set-up screen has no strip, and its dialogs show none.
  if (!window_made(WIN_MESSAGE_LINE)) return;
  gfx_set_colour(state == BUSY ? 1 : 3);
  gfx_move_to(x + 3, y);
  gfx_circle(5);
}

void run_event_loop() {
  int indicator = BUSY;
  std::uint32_t waiting_since = 0;
  have_mouse = 1;
  gfx_show_mouse(1);
  while (!loop_should_end()) {
    show_queue_state(&indicator);
    answer_for_nobody(&waiting_since);
    if (computer_step_due()) {
      show_busy(&indicator);
      loop_calls.computer_step();
    }
    const bool scrolling = scroll_at_screen_edge();
    bool took = false;
    for (int b = 1; b <= 2 && !took && !dialog_done; b++) took = take_input(b, &indicator);
    update_phase_caption();
    drop_refusal_of_past_step();
    idle_tick();
    // The queued input waits while the exit question is up: the pass then
    // waits for the person as it does with nothing queued.
    if (!took && (!input_queue || exit_question_up) && !computer_step_due()) {
      say_the_person_is_to_move();
      rest_between_passes(scrolling);
    }
  }
}

void run_picking_mode(int mode) {
  push_mode(mode, 0);
  do {
    dialog_done = 0;
    run_event_loop();
  } while (current_mode == mode && !replaying_input);
  dialog_done = 0;
}
