#include "ai_operations/combat/front_tests.h"

#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"

namespace {

// The Soviet Union stays out of the reckoning until it may go to war with
// Germany.
bool counts_as_enemy_controller(int controller) {
  return controller != NATION_USSR || ussr_may_dow_germany;
}

}  // namespace

// The neighbour's own hexside flag of the direction is the one read, as the
// front line has always been drawn by the computer player.
bool hex_faces_enemy_major(int side, int x, int y) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    const hex_rec& h = hex_at(nx, ny);
    if (!(hex_land_sides(h) & (1u << (d - 1))) || h.marks) continue;
    const int c = hex_controller(h);
    if (c > LAST_MAJOR) continue;
    if (side == SIDE_AXIS && nation_side(c) == SIDE_ALLIES && counts_as_enemy_controller(c)) return true;
    if (side == SIDE_ALLIES && nation_side(c) == SIDE_AXIS) return true;
  }
  return false;
}

bool enemy_major_unit_adjacent(int x, int y) {
  const int enemy_code = phasing_side == SIDE_ALLIES ? ORDER_AXIS_MAJOR : ORDER_ALLIED_MAJOR;
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, true)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny) || !counts_as_enemy_controller(hex_controller(hex_at(nx, ny)))) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->kind == KIND_GROUND && u->nationality != NATION_POLAND && setup_order_of(u->controller) == enemy_code)
        return true;
  }
  return false;
}

int count_ground_units(int x, int y) {
  int n = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND) ++n;
  return n;
}

int count_outlined_ground_units() {
  int n = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_GROUND && u->outline) ++n;
  return n;
}
