#include "strategy/supply.h"

#include "model/codes.h"
#include "model/mode_machine.h"
#include "operations/movement_work.h"
#include "ui/messages.h"

// not built yet: the step waits for the player and does nothing.
void fleet_supply_click(int, int) {}
void africa_supply_click(int, int) {}
void africa_supply_click_second(int, int) {}
void end_fleet_supply_step() {}
void continue_africa_supply() {}
void finish_africa_supply() {}
void end_supply_phase() {}
// not built yet: every unit keeps its supply state and ground and air
// movement begins at once.
void check_supply_at_movement_start() {
  set_mode(0, SUB_MOVE_GROUND_AIR);
  set_message_line("Select and move/stage ground/air unit(s)");
  reset_movement_selection();
}
