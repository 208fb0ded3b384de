/*
 * Decides whether a ship may pass between the seas of two hexes during a strategic redeployment.
 * Each hex is reduced to a code: its water fronts, or its land fronts when it has none. A pair
 * that sea_areas_connect accepts passes at once. Otherwise each named pair needs its strait hexes
 * held by the phasing side, or a Suez state open to that side. A hex counts as held when its
 * controller is a nation whose setup_order equals phasing_side.
 */
#include "strategy/redeployment/sea_passages.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "operations/naval/sea_areas.h"

namespace {

// A hex without water fronts counts by its land fronts.
int passage_code(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  unsigned code = hex_water_fronts(h);
  return static_cast<int>(code ? code : hex_land_fronts(h));
}

bool held_by_phasing_side(int x, int y) {
  int c = hex_controller(hex_at(x, y));
  // A controller of 0 or out of range never counts as held.
  return c > 0 && c < NATION_COUNT && nation_table[c].setup_order == phasing_side;
}

constexpr int ATLANTIC = FRONT_WEST;
constexpr int BALTIC = FRONT_EAST;
constexpr int MED = FRONT_MED;
// Adding WATER_BLACK_SEA_MARK sets the Black Sea apart from the Baltic, and the waters beyond the
// Suez apart from the Atlantic, although each pair shares a front.
constexpr int BLACK_SEA = FRONT_EAST | WATER_BLACK_SEA_MARK;
constexpr int BEYOND_SUEZ = FRONT_WEST | WATER_BLACK_SEA_MARK;

// The pair matches in either order.
bool pair_is(int a, int b, int p, int q) { return (a == p && b == q) || (a == q && b == p); }

bool gibraltar_passage(int a, int b) {
  return pair_is(a, b, ATLANTIC, MED) && held_by_phasing_side(GIBRALTAR_X, GIBRALTAR_Y);
}

}  // namespace

bool turkish_straits_held() {
  return held_by_phasing_side(29, 25) && held_by_phasing_side(30, 25) && held_by_phasing_side(28, 26) &&
         held_by_phasing_side(28, 27);
}

// The nation argument is accepted and ignored.
bool sea_passage_allowed(int x1, int y1, int x2, int y2, int) {
  if (!hex_in_grid(x1, y1) || !hex_in_grid(x2, y2)) return false;
  int a = passage_code(x1, y1), b = passage_code(x2, y2);
  if (sea_areas_connect(a, b)) return true;
  // The Atlantic and the Baltic join when hex (18,9) is held, or when both (20,8) and (21,8) are.
  if (pair_is(a, b, ATLANTIC, BALTIC))
    return held_by_phasing_side(18, 9) || (held_by_phasing_side(20, 8) && held_by_phasing_side(21, 8));
  if (gibraltar_passage(a, b)) return true;
  // A blockaded Suez matches neither state, so the passage is closed to both sides.
  if (pair_is(a, b, ATLANTIC, BEYOND_SUEZ))
    return (suez_state == SUEZ_OPEN_TO_ALLIES && phasing_side == SIDE_ALLIES) ||
           (suez_state == SUEZ_OPEN_TO_AXIS && phasing_side == SIDE_AXIS);
  return pair_is(a, b, BLACK_SEA, MED) && turkish_straits_held();
}

// Checks only the Gibraltar rule and never consults sea_areas_connect.
bool west_med_passage_allowed(int x1, int y1, int x2, int y2) {
  if (!hex_in_grid(x1, y1) || !hex_in_grid(x2, y2)) return false;
  return gibraltar_passage(passage_code(x1, y1), passage_code(x2, y2));
}
