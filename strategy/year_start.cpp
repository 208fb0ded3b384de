#include "strategy/year_start.h"

#include "model/codes.h"
#include "model/mode_machine.h"
#include "model/turn_flow.h"

// not built yet: the year starts with no strategic warfare, no new bases
// and no purchase; the game turn starts at once.
void run_year_start() {
  set_mode(MODE_YEAR_START, 0);
  start_game_turn();
}
void open_sw_purchase() { start_game_turn(); }
void resolve_strategic_warfare() {}
void reset_sr_allowances() {}
