/*
 * Finds hexes where the moving side is over the ground stacking limit, makes the player remove
 * units from them, and closes normal ground and air movement so combat can begin. Elimination is a
 * pushed MODE_ELIMINATE run by its own event loop. Each click removes an outlined top unit, then
 * the next overstacked hex is outlined, until none is left and finish_overstack_elimination is
 * called. finish_ground_movement asks for confirmation and removes overstacks, then clears capture
 * flags and unit groups before it starts attrition combat.
 */
#include "operations/ground/overstacking.h"

#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/attrition.h"
#include "operations/ground/control_snapshot.h"
#include "operations/ground/unit_outlines.h"
#include "platform/gfx.h"
#include "strategy/conquest/ussr_collapse.h"
#include "strategy/diplomacy/soviet_war_permission.h"
#include "strategy/turn/end_of_turn.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

bool phasing_side_is_computer() { return (computer_control & phasing_side) != 0; }

bool ask(const char* question) {
  const char* lines[] = {question};
  return ask_yes_no(lines, 1) != 0;
}

// During the minor-ally sub-turns, except in strategic redeployment, only the sub-turn nation
// counts as the mover.
bool belongs_to_mover(int controller) {
  const movement_work_rec* work = movement_work();
  if (work && work->minor_subturns == 1 && current_mode != MODE_SR)
    return controller == work->subturn_nations[work->subturn_index];
  return controller < NATION_COUNT && nation_table[controller].setup_order == phasing_side;
}

void deselect_moving_unit(movement_work_rec& work) {
  stack_rec* unit = work.selected_unit;
  if (!unit) return;
  unit->outline = 0;
  if (hex_in_grid(work.current_x, work.current_y)) redraw_hex(work.current_x, work.current_y);
  work.selected_unit = nullptr;
}

}  // namespace

// Columns form the outer loop, so the hex found is the first in the lowest column; the parameters
// come in y, x order.
bool find_overstacked_hex(int& y, int& x) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) {
      const hex_rec& h = hex_at(hx, hy);
      if (!h.units || !belongs_to_mover(hex_controller(h))) continue;
      // stacking_state 2 means over the limit.
      if (stacking_state(hex_controller(h), hx, hy) != 2) continue;
      x = hx;
      y = hy;
      return true;
    }
  return false;
}

bool overstack_removal_confirmed() {
  int x = 0, y = 0;
  // With no overstacked hex, this returns true without asking anything.
  if (!find_overstacked_hex(y, x)) return true;
  outline_ground_units(x, y, true);
  if (!phasing_side_is_computer() && !ask("There are overstacked units that will be removed. Continue?")) {
    show_hex(x, y);
    outline_ground_units(x, y, false);
    return false;
  }
  redraw_hex(x, y);
  return true;
}

void eliminate_overstacks() {
  int x = 0, y = 0;
  if (!find_overstacked_hex(y, x)) return;
  outline_ground_units(x, y, true);
  show_hex(x, y);
  begin_overstack_elimination();
  run_event_loop();
  dialog_done = 0;
  gfx_show_mouse(0);
  clear_unit_outlines();
  gfx_show_mouse(1);
}

bool remove_overstacks() {
  if (!overstack_removal_confirmed()) return false;
  eliminate_overstacks();
  return true;
}

void begin_overstack_elimination() {
  set_message_line("Select a red-outlined unit to eliminate for being overstacked");
  ai_dispatch_pending = 1;
  push_mode(MODE_ELIMINATE, 0);
}

void overstack_elimination_click(int x, int y) {
  gfx_show_mouse(0);
  hex_rec& h = hex_at(x, y);
  // Only an outlined top unit is eliminated. A click anywhere else just clears the outlines and
  // outlines the next overstacked hex again.
  if (stack_rec* top = h.units; top && top->outline) {
    top->outline = 0;
    eliminate_unit(h.units, top);
    ai_dispatch_pending = 1;
    redraw_hex(x, y);
  }
  clear_unit_outlines();
  int ox = 0, oy = 0;
  // The search runs again after every click, so a hex stays outlined until it is within its limit.
  if (!find_overstacked_hex(oy, ox)) {
    finish_overstack_elimination();
  } else {
    ai_dispatch_pending = 1;
    outline_ground_units(ox, oy, true);
    show_hex(ox, oy);
  }
  gfx_show_mouse(1);
}

void finish_ground_movement() {
  movement_work_rec* work = movement_work();
  if (!work) return;
  // The Soviet permission check and the Poland warning run only outside the minor-ally sub-turns.
  if (!work->minor_subturns) {
    check_soviet_dow_permission(3);
    if ((nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED) && !phasing_side_is_computer())
      show_message_box("The game will end if Germany does not attack Poland");
  }
  // Declining here, or at the overstack question, leaves the mover in ground movement.
  if (!ask("Have you finished normal ground/air movement?")) return;
  deselect_moving_unit(*work);
  if (!remove_overstacks()) return;
  if (!work->minor_subturns) check_soviet_dow_permission(1);
  clear_hex_capture_flags();
  // The combat mode and then its attrition sub-mode are set before attrition combat starts.
  set_mode(MODE_COMBAT, 0);
  breakthrough_made = 0;
  check_russian_garrison();
  alloc_combat_record();
  clear_unit_groups();
  ai_dispatch_pending = 1;
  set_mode(0, SUB_COMBAT_ATTRITION);
  start_attrition_combat();
}

void clear_unit_groups() {
  // Resets mission to 0 for every unit in every hex.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) u->mission = 0;
}
