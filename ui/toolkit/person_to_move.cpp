#include "ui/toolkit/person_to_move.h"

#include <cstdio>
#include <cstring>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr char YOUR_MOVE[] = "Your move: ";
// What the yellow strip shows whole.
constexpr std::size_t STRIP_CHARACTERS = 79;

bool computer_waits_for_the_person() {
  if (phasing_side != SIDE_ALLIES && phasing_side != SIDE_AXIS) return false;
  const int other = phasing_side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES;
  return (computer_control & phasing_side) && !(computer_control & other);
}

}  // namespace

void say_the_person_is_to_move() {
  if (!computer_waits_for_the_person() || dialog_mode != DIALOG_NONE || exit_question_up || replaying_input) return;
  if (current_mode == 0 || current_mode == MODE_GAME_OVER || !window_made(WIN_MESSAGE_LINE)) return;
  if (std::strncmp(message_line_text, YOUR_MOVE, sizeof YOUR_MOVE - 1) == 0) return;
  char text[MESSAGE_LINE_BYTES];
  if (message_line_text[0] && std::strlen(message_line_text) + sizeof YOUR_MOVE - 1 <= STRIP_CHARACTERS)
    std::snprintf(text, sizeof text, "%s%s", YOUR_MOVE, message_line_text);
  else
    std::snprintf(text, sizeof text, "%sthe computer waits for you; press Done when you are finished.", YOUR_MOVE);
  set_message_line(text);
}
