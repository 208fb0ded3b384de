/*
 * Removes the phasing side's bridgehead counters that no longer serve, sweeping the whole map. A
 * bridgehead is idle when no enemy of its hex's controller stands within four hexes, or when that
 * controller belongs to another side, and the hex still traces supply for its controller. Each
 * idle bridgehead is shown, announced to a human player and eliminated.
 */
#include "operations/combat/bridgehead_removal.h"

#include "model/state/codes.h"
#include "model/rules/elimination.h"
#include "model/state/game_state.h"
#include "model/map/hex_geometry.h"
#include "model/state/hex_map.h"
#include "model/rules/rule_predicates.h"
#include "model/state/units.h"
#include "model/map/supply_rules.h"
#include "ui/toolkit/dialogs.h"
#include "ui/map/map_view.h"

namespace {

// The reach of the enemy search, in hexes, measured with hex_distance.
constexpr int ENEMY_REACH = 4;

bool hex_holds_enemy_of(int x, int y, int holder) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (at_war_both_ways(u->controller, holder)) return true;
  return false;
}

// Either condition makes the bridgehead a candidate, but it is removed only if the hex's
// controller can still trace a supply path there.
bool idle(const stack_rec& bridgehead, int x, int y) {
  int holder = hex_controller(hex_at(x, y));
  // nation_side is compared with nationality + 1, the same shift used against phasing_side below.
  bool candidate = no_enemy_within_four(x, y) || nation_side(holder) != bridgehead.nationality + 1;
  return candidate && hex_has_supply_path(x, y, holder, holder);
}

// Only bridgeheads whose nationality + 1 equals phasing_side are considered, so the other side's
// counters survive the sweep.
stack_rec* next_idle_bridgehead(int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_BRIDGEHEAD && u->nationality + 1 == phasing_side && idle(*u, x, y)) return u;
  return nullptr;
}

}  // namespace

bool no_enemy_within_four(int x, int y) {
  int holder = hex_controller(hex_at(x, y));
  // The square box of ±4 columns and rows is scanned, and hex_distance trims it to a true hex
  // radius of four; off-map hexes are skipped.
  for (int cx = x - ENEMY_REACH; cx <= x + ENEMY_REACH; ++cx)
    for (int cy = y - ENEMY_REACH; cy <= y + ENEMY_REACH; ++cy)
      if (hex_on_map(cx, cy) && hex_distance(x, y, cx, cy) <= ENEMY_REACH && hex_holds_enemy_of(cx, cy, holder))
        return false;
  return true;
}

void remove_idle_bridgeheads() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      while (stack_rec* bridgehead = next_idle_bridgehead(x, y)) {
        show_hex(x, y);
        // computer_control is a bitmask tested against phasing_side; only a human-run side sees
        // the notice.
        if (!(computer_control & phasing_side))
          show_message_box("Bridgehead is not within four hexes of an enemy, and is not being used for supply.");
        // The bridgehead is raised to the top first because eliminate_unit_at removes the list's
        // head.
        bring_unit_to_top(bridgehead, x, y);
        eliminate_unit_at(hex_at(x, y).units, 1);
        redraw_hex(x, y);
      }
}
