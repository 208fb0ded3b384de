/*
 * Decides whether Italy surrenders at the close of an Axis combat phase, and hands Italy's
 * holdings to Germany when it does. italian_surrender_due first checks the turn and which side
 * moved first. It then needs an Allied ground unit on Italian-owned hexes outside groups a and c,
 * no Axis-major unit in the North African territories, and the Axis majors to have lost their hold
 * on one of the fixed hex groups. italy_passes_to_germany then rewrites hex control, occupiers and
 * minor conquerors from Italy to Germany in one pass.
 */
#include "strategy/conquest/italian_surrender.h"

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

struct hex_point {
  int x, y;
};

// Fixed map coordinates of the three hex groups; group b is read only by italian_surrender_due.
constexpr hex_point group_a[] = {{15, 24}, {16, 24}, {14, 25}, {15, 25}, {15, 26}, {16, 26}};
constexpr hex_point group_b[] = {{15, 23}, {16, 22}};
constexpr hex_point group_c[] = {{17, 29}, {18, 29}, {19, 29}, {18, 30}, {19, 30}, {20, 30}};
constexpr int north_africa[] = {28, 29, 30, 37, 38};

template <std::size_t N>
bool in_group(const hex_point (&group)[N], int x, int y) {
  for (const hex_point& p : group)
    if (p.x == x && p.y == y) return true;
  return false;
}

template <std::size_t N>
bool group_has_axis_major(const hex_point (&group)[N]) {
  for (const hex_point& p : group) {
    int c = hex_controller(hex_at(p.x, p.y));
    // A controller code at or above NATION_COUNT never counts as an Axis major.
    if (c < NATION_COUNT && nation_table[c].setup_order == ORDER_AXIS_MAJOR) return true;
  }
  return false;
}

bool is_axis_major(int n) { return n >= 0 && n < NATION_COUNT && nation_table[n].setup_order == ORDER_AXIS_MAJOR; }

bool owned_by_north_africa(const hex_rec& h) {
  for (int t : north_africa)
    if (hex_owner(h) == t) return true;
  return false;
}

// An Allied ground unit stands on the Italian mainland outside the toe.
bool allies_on_italian_soil() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      // Hexes in groups a and c are excluded, so Allied units standing only there never bring the
      // surrender.
      if (hex_owner(h) != NATION_ITALY || italian_hex_group_a(x, y) || italian_hex_group_c(x, y)) continue;
      // The hex's controller decides the side, and any ground unit in an Allied-controlled hex
      // counts, whatever its own nationality.
      if (nation_side(hex_controller(h)) != SIDE_ALLIES) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->kind == KIND_GROUND) return true;
    }
  return false;
}

bool axis_major_in_north_africa() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (!owned_by_north_africa(h)) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (is_axis_major(u->controller)) return true;
    }
  return false;
}

}  // namespace

bool italian_hex_group_a(int x, int y) { return in_group(group_a, x, y); }
bool italian_hex_group_c(int x, int y) { return in_group(group_c, x, y); }

bool italian_surrender_due() {
  // The surrender can come no earlier than turn 16, and only when the Allies are the first side.
  if (turn_number < 16 || first_side != SIDE_ALLIES) return false;
  if (!allies_on_italian_soil() || axis_major_in_north_africa()) return false;
  bool sicily_axis = group_has_axis_major(group_c);
  bool mainland_axis = group_has_axis_major(group_a) || group_has_axis_major(group_b);
  // Italy surrenders unless the Axis majors hold a Sicily hex and also a hex in group a or b;
  // losing either hold is enough.
  return !sicily_axis || !mainland_axis;
}

void italy_passes_to_germany() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      if (hex_controller(h) == NATION_ITALY) set_hex_controller(h, NATION_GERMANY);
    }
  for (int k = 0; k < NATION_COUNT; ++k) {
    // Both occupier and minor conqueror change, so Germany takes over Italy's recapture
    // bookkeeping.
    if (nation_table[k].occupier == NATION_ITALY) nation_table[k].occupier = NATION_GERMANY;
    if (minor_conqueror[k] == NATION_ITALY) minor_conqueror[k] = NATION_GERMANY;
  }
}
