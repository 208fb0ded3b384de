// The steps ask the computer for its answers to the attrition front chooser
// and the strategic-warfare purchases from the start of the program.
#include "ai_operations/combat/attrition_answers.h"
#include "ai_operations/economy/sw_orders.h"
#include "model/rules/computer_player_calls.h"

namespace {

struct answer_for_the_steps {
  answer_for_the_steps() {
    computer_player.accept_attrition_fronts = ai_accept_attrition_fronts;
    computer_player.buy_axis_sw = ai_buy_axis_sw;
    computer_player.buy_british_sw = ai_buy_british_sw;
    computer_player.buy_us_sw = ai_buy_us_sw;
    computer_player.remove_german_air = ai_remove_german_air;
  }
} answering;

}  // namespace
