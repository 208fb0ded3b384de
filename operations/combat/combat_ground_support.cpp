/*
 * Brings air units on ground support home after a combat and finds those left over hexes nobody
 * attacked. send_home clears the mission and outline, then moves the unit to its origin hex, or to
 * the nearest air base when the origin is gone or enemy-held, or eliminates it when none can take
 * it. The stray search scans the map for ground support over a hex not friendly to the unit's
 * nation; the two public callers either only report it or act on it.
 */
#include "operations/combat/combat_ground_support.h"

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "operations/air/rebase_search.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

namespace {

const char* const stray_notice = "There is ground support in an unattacked hex which will be eliminated";

// Flies one unit home, or eliminates it when it has nowhere to land.
void send_home(int x, int y, stack_rec* unit) {
  // Mission and outline are cleared before the move, so the unit returns as an ordinary air unit.
  unit->mission = MISSION_NONE;
  unit->outline = 0;
  int ox = unit->origin_x, oy = unit->origin_y;
  // The origin is lost when it is off the grid or its hex is now held by a nation at war both ways
  // with the unit's controller.
  bool base_lost = !hex_in_grid(ox, oy) || at_war_both_ways(hex_controller(hex_at(ox, oy)), unit->controller);
  if (base_lost) {
    int bx = x, by = y;
    // nearest_air_base searches outward from the current hex, writes the base into bx and by, and
    // is given the unit's factors; on failure the unit is eliminated where it stands.
    if (!nearest_air_base(bx, by, unit->controller, unit_factors(unit))) {
      eliminate_unit(hex_at(x, y).units, unit);
      return;
    }
    unit->origin_x = static_cast<std::uint8_t>(ox = bx);
    unit->origin_y = static_cast<std::uint8_t>(oy = by);
  }
  // The unit is unlinked from the current hex and pushed onto the destination's list; both hexes
  // are then shown and redrawn.
  unlink_from_hex(x, y, unit);
  push_unit(hex_at(ox, oy).units, unit);
  show_hex(x, y);
  redraw_hex(x, y);
  show_hex(ox, oy);
  redraw_hex(ox, oy);
}

stack_rec* first_stray(int& x, int& y) {
  for (int cx = 0; cx < MAP_COLUMNS; ++cx)
    for (int cy = 0; cy < MAP_ROWS; ++cy)
      for (stack_rec* u = hex_at(cx, cy).units; u; u = u->next) {
        if (u->kind != KIND_AIR || u->mission != MISSION_GROUND_SUPPORT) continue;
        // A unit over a hex friendly to its own nation is not stray.
        if (hex_friendly_to_nation(u->nationality, cx, cy)) continue;
        x = cx;
        y = cy;
        return u;
      }
  return nullptr;
}

}  // namespace

void return_ground_support(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  // next is saved because send_home unlinks the unit from this list.
  for (stack_rec* u = hex_at(x, y).units; u;) {
    stack_rec* next = u->next;
    if (u->kind == KIND_AIR && u->mission == MISSION_GROUND_SUPPORT) send_home(x, y, u);
    u = next;
  }
}

void return_all_ground_support() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_at(x, y).units) return_ground_support(x, y);
}

bool find_stray_ground_support(int& x, int& y) {
  if (!first_stray(x, y)) return false;
  show_message_box(stray_notice);
  show_hex(x, y);
  return true;
}

// Each call handles only the first stray found; callers repeat until it returns false. With
// make_target set, the unit is not removed and the hex becomes the combat target.
bool remove_stray_ground_support(int make_target) {
  int x = 0, y = 0;
  stack_rec* unit = first_stray(x, y);
  if (!unit) return false;
  if (make_target) {
    show_message_box(stray_notice);
    if (combat_rec* c = combat_record()) {
      c->target_x = x;
      c->target_y = y;
    }
  } else {
    eliminate_unit(hex_at(x, y).units, unit);
    redraw_hex(x, y);
  }
  show_hex(x, y);
  return true;
}
