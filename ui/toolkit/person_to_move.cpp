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

// The line as it was put, the step's own prompt under "Your move: ", and
// the step it was put in.
struct person_prompt {
  bool shown = false;
  bool taken_off = false;  // by the person's input, in that step
  char line[MESSAGE_LINE_BYTES] = {};
  char prompt[MESSAGE_LINE_BYTES] = {};
  std::int32_t turn = 0, mode = 0, sub_mode = 0, side = 0;
};
person_prompt said;

bool computer_waits_for_the_person() {
  if (phasing_side != SIDE_ALLIES && phasing_side != SIDE_AXIS) return false;
  const int other = phasing_side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES;
  return (computer_control & phasing_side) && !(computer_control & other);
}

bool in_the_step_said() {
  return said.turn == turn_number && said.mode == current_mode && said.sub_mode == current_sub_mode &&
         said.side == phasing_side;
}

}  // namespace

void say_the_person_is_to_move() {
  if (!computer_waits_for_the_person() || dialog_mode != DIALOG_NONE || exit_question_up || replaying_input) return;
  if (current_mode == 0 || current_mode == MODE_GAME_OVER || !window_made(WIN_MESSAGE_LINE)) return;
  if (std::strncmp(message_line_text, YOUR_MOVE, sizeof YOUR_MOVE - 1) == 0) return;
  // An input the step did not answer with a prompt of its own (a click it
  // ignored, a look at the map) leaves the person where he was.
  if (!message_line_text[0] && said.taken_off && in_the_step_said()) set_message_line(said.prompt);
  said.taken_off = false;
  std::snprintf(said.prompt, sizeof said.prompt, "%s", message_line_text);
  char text[MESSAGE_LINE_BYTES];
  if (message_line_text[0] && std::strlen(message_line_text) + sizeof YOUR_MOVE - 1 <= STRIP_CHARACTERS)
    std::snprintf(text, sizeof text, "%s%s", YOUR_MOVE, message_line_text);
  else
    std::snprintf(text, sizeof text, "%sthe computer waits for you; press Done when you are finished.", YOUR_MOVE);
  set_message_line(text);
  std::memcpy(said.line, message_line_text, sizeof said.line);
  said.shown = true;
  said.turn = turn_number;
  said.mode = current_mode;
  said.sub_mode = current_sub_mode;
  said.side = phasing_side;
}

void person_acts() {
  if (!said.shown) return;
  said.shown = false;
  if (std::strcmp(message_line_text, said.line) != 0) return;
  set_message_line("");
  said.taken_off = true;
}
