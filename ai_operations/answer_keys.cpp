/*
 * Turns the computer's answers into queued key presses, each queued with flag 0.
 */
#include "ai_operations/answer_keys.h"

#include "ui/input_queue.h"

void queue_yes_no_key(int answer) { queue_key(answer ? 'y' : 'n', 0); }
void queue_ok_key() { queue_key('o', 0); }
void ai_accept_attrition_fronts() { queue_key('o', 0); }
