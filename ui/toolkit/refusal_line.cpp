/*
 * Keeps one refusal on the message line, together with the line it covered and the mode, sub-mode
 * and phasing side it was shown in. Every exit checks still_shown first, so a line that something
 * else has written since is never overwritten.
 */
#include "ui/toolkit/refusal_line.h"

#include <cstring>

#include "model/state/game_state.h"
#include "ui/toolkit/messages.h"

namespace {

struct shown_refusal {
  bool up = false;
  char text[MESSAGE_LINE_BYTES] = {};
  char replaced[MESSAGE_LINE_BYTES] = {};
  std::int32_t mode = 0, sub_mode = 0, side = 0;
};
shown_refusal refusal;

bool still_shown() { return refusal.up && std::strcmp(message_line_text, refusal.text) == 0; }

}  // namespace

void show_refusal_line(const char* text) {
  // A second refusal shown over the first keeps the originally covered line, not the first
  // refusal.
  if (!still_shown()) std::memcpy(refusal.replaced, message_line_text, sizeof refusal.replaced);
  set_message_line(text);
  std::memcpy(refusal.text, message_line_text, sizeof refusal.text);
  refusal.up = true;
  refusal.mode = current_mode;
  refusal.sub_mode = current_sub_mode;
  refusal.side = phasing_side;
}

void end_refusal_line() {
  if (still_shown()) set_message_line(refusal.replaced);
  refusal.up = false;
}

void drop_refusal_of_past_step() {
  if (!refusal.up) return;
  if (refusal.mode == current_mode && refusal.sub_mode == current_sub_mode && refusal.side == phasing_side) return;
  if (still_shown()) set_message_line("");
  refusal.up = false;
}
