/*
 * Answers the game's dialogs from queued test answers, working from the host's pump hook. On each
 * pump it waits for the screen checksum to stay unchanged for three pumps, then acts on
 * dialog_mode: it queues a key, setting the chooser value or grid column first where there is one,
 * and records the dialog's kind and screen. Once it has answered, it stays idle for 400 ms. Each
 * answerer installs itself when constructed and puts back the hook it replaced when destroyed, so
 * answerers can nest.
 */
#include "tests/support/dialog_answers.h"

#include "platform/host.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/text_check.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

// The hook this replaces is kept so that the destructor can restore it.
dialog_answers::dialog_answers() { outer_hook_ = host_set_pump_hook([this] { pump(); }); }

dialog_answers::~dialog_answers() { host_set_pump_hook(std::move(outer_hook_)); }

// The game is waiting for an answer once its screen has stayed the same
// for a few pumps (a notice throws away a key given while it is drawn).
// After an answer the pressed button shows for a while: nothing is read
// until it has gone.
void dialog_answers::pump() {
  constexpr int settle_pumps = 3;
  constexpr std::uint64_t quiet_ms = 400;
  std::uint64_t now = host_clock_ms();
  if (now < quiet_until_) return;
  std::uint32_t screen = page_checksum();
  if (screen != last_screen_) {
    last_screen_ = screen;
    stable_pumps_ = 0;
  }
  // For example, after three pumps of the same checksum the dialog is answered. Clearing
  // last_screen_ makes the next dialog settle afresh, even when it shows the same screen.
  if (++stable_pumps_ < settle_pumps) return;
  stable_pumps_ = 0;
  last_screen_ = 0;
  quiet_until_ = now + quiet_ms;
  answer(screen);
}

void dialog_answers::read_first_line() {
  // Lines are read only when the test gave some. A box whose first line matches none of them still
  // adds an empty entry, so lines_read stays in step with the boxes answered.
  if (known_lines.empty()) return;
  for (const std::string& line : known_lines)
    if (box_line_shows(0, line)) {
      lines_read.push_back(line);
      return;
    }
  lines_read.emplace_back();
}

void dialog_answers::answer(std::uint32_t screen) {
  if (dialog_mode == DIALOG_MESSAGE || dialog_mode == DIALOG_YES_NO) read_first_line();
  switch (dialog_mode) {
    case DIALOG_MESSAGE:
      shown.push_back({shown_kind::message, screen});
      host_queue_key('o', 0);
      break;
    case DIALOG_YES_NO: {
      bool yes = !yes_no.empty() && yes_no.front();
      if (!yes_no.empty()) yes_no.pop_front();
      shown.push_back({shown_kind::question, screen});
      host_queue_key(yes ? 'y' : 'n', 0);
      break;
    }
    case DIALOG_NUMBER: {
      int value = numbers.empty() ? 0 : numbers.front();
      if (!numbers.empty()) numbers.pop_front();
      // A queued value above the chooser's maximum is clamped; for example, 50 against a maximum
      // of 30 gives 30.
      chooser_value = value > chooser_max ? chooser_max : value;
      shown.push_back({shown_kind::number, screen});
      host_queue_key('d', 0);
      break;
    }
    case DIALOG_RADIO_GRID:
      if (!grid_columns.empty()) {
        grid_row_bytes[0] = static_cast<std::uint8_t>(grid_columns.front());
        grid_columns.pop_front();
      }
      shown.push_back({shown_kind::grid, screen});
      host_queue_key('o', 0);
      break;
    // Mode 0 means no dialog is up. The test's waiting callback gets the first chance to supply
    // input; otherwise the screen is taken as a notice and dismissed with a space.
    case 0:
      if (waiting && waiting()) break;
      shown.push_back({shown_kind::notice, screen});
      host_queue_key(' ', 0);
      break;
    default:
      break;
  }
}

int dialog_answers::count(shown_kind kind) const {
  int n = 0;
  for (const shown_dialog& d : shown) n += d.kind == kind;
  return n;
}

std::vector<std::uint32_t> dialog_answers::message_screens() const {
  std::vector<std::uint32_t> out;
  for (const shown_dialog& d : shown)
    if (d.kind == shown_kind::message) out.push_back(d.screen);
  return out;
}

// The answerer closes the box. The screen it recorded first is returned, or 0 if it recorded none.
std::uint32_t screen_of_message_box(const char* text) {
  dialog_answers answers;
  show_message_box(text);
  return answers.shown.empty() ? 0 : answers.shown.front().screen;
}
