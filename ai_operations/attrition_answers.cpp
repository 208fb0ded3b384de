#include "ai_operations/attrition_answers.h"

#include "ai_operations/answer_keys.h"
#include "ai_operations/trace_messages.h"
#include "model/game_state.h"
#include "operations/attrition.h"

// not built yet: the computer resolves no attrition of its own choosing;
// its part of the step is closed with its Done (a person's part is left to
// the person).
void ai_attrition_step() {
  if (side_is_computer(attrition_side_to_act())) queue_ai_done();
}

void ai_accept_attrition_fronts() {
  show_ai_message(115);
  queue_ok_key();
}
