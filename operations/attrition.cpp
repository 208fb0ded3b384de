#include "operations/attrition.h"

#include "model/turn_flow.h"
#include "operations/combat_record.h"
#include "strategy/conquest.h"

// not built yet: the step waits for the player and does nothing.
void attrition_click(int, int) {}
void attrition_step() {}
// not built yet: combat and every step after it up to the end of the
// (sub-)turn end at once; the conquest checks that close combat still run.
void start_attrition_combat() {
  free_combat_record();
  end_turn_conquest_checks();
  end_player_turn();
}
