/*
 * Each answer queues, through queue_key, the key a person would press. An amount is queued as that
 * many '+' presses followed by 'd'.
 */
#include "ui/toolkit/answer_keys.h"

#include "model/state/game_state.h"
#include "ui/toolkit/input_queue.h"

void queue_yes_no_key(int answer) { queue_key(answer ? 'y' : 'n', 0); }
void queue_ok_key() { queue_key('o', 0); }
void queue_done_key() { queue_key('d', 0); }
void queue_amount_keys(int amount) {
  for (int i = 0; i < amount; i++) queue_key('+', 0);
  queue_done_key();
}
void queue_ai_done() {
  if (debug_mode == 0) queue_done_key();
}
