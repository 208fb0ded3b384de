#include "ai_operations/attrition_answers.h"

#include "ai_operations/answer_keys.h"
#include "ai_operations/trace_messages.h"

// not built yet: the computer resolves no attrition of its own choosing;
// the step is closed with its Done.
void ai_attrition_step() { queue_ai_done(); }

void ai_accept_attrition_fronts() {
  show_ai_message(115);
  queue_ok_key();
}
