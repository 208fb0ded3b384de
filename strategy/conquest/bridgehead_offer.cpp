// After an attack, units of the phasing side that stand in the attacked hex
// (dropped there, or stacked with the enemy they attacked) take it; an
// attack across water that cleared an occupied hex may leave a bridgehead.
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/attrition_fronts.h"
#include "operations/combat/combat_aftermath.h"
#include "operations/ground/displacement.h"
#include "operations/ground/hex_capture.h"
#include "strategy/conquest/conquest.h"

namespace {

bool phasing_unit_in_hex(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->controller > 0 && u->controller < NATION_COUNT && nation_table[u->controller].setup_order == phasing_side)
      return true;
  return false;
}

}  // namespace

void offer_bridgehead(int x, int y) {
  combat_rec* c = combat_record();
  if (!c || !hex_in_grid(x, y) || !phasing_unit_in_hex(x, y)) return;
  displace_units_from_hex(c->target_x, c->target_y);
  // A hex that still holds enemy ground units (the attack failed around
  // units stacked with them) is not taken.
  const stack_rec* top = hex_at(x, y).units;
  if (top && top->kind != KIND_BRIDGEHEAD && !hex_has_enemy_ground(top->controller, x, y))
    take_hex_control(top->controller, x, y, movement_work());
  if (attack_hex_occupied && attack_across_water && !hex_has_bridgehead(x, y)) offer_bridgehead_on(*c, BEACH_BRIDGEHEAD);
}
