#include "ai_operations/movement/mover_actions.h"

#include "ai_operations/movement/ai_routes.h"
#include "ai_operations/movement/unit_choice.h"
#include "model/map/hex_geometry.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "platform/gfx.h"
#include "ui/map/map_view.h"

void bring_hex_into_view(int x, int y) {
  gfx_show_mouse(0);
  show_hex(x, y);
  gfx_show_mouse(1);
}

void hold_unit(stack_rec* unit, int x, int y, bool in_view) {
  unit->movement_used = 1;
  if (in_view) bring_hex_into_view(x, y);
}

bool hold_unit_of_category(int x, int y, int nation, int objective, int category, bool in_view) {
  stack_rec* u = pick_unit_for_objective(x, y, nation, objective, category);
  if (!u) return false;
  hold_unit(u, x, y, in_view);
  return true;
}

void replay_route_of(stack_rec* unit) {
  if (!ai_route) return;
  const int sx = ai_route->points[0].x, sy = ai_route->points[0].y;
  execute_ai_route();
  // Picking and dropping the unit changes nothing of its move: whatever
  // the handler did to the selection, a unit that has not moved is held.
  if (unit->movement_used == 0) hold_unit(unit, sx, sy, false);
}

bool route_unit_in(int x, int y, int category, const candidate_hex_list& list, int objective, int nation) {
  stack_rec* u = route_unit_to_hex(x, y, category, list, objective, nation);
  if (!u) return false;
  replay_route_of(u);
  return true;
}
