/*
 * Maps each objective code to a mask of the waters it can be reached by, and tests a port against
 * that mask. The mask comes from fixed lists of codes, with only France depending on the state of
 * play. port_serves_objective first asks for any shared water, and then, for an objective whose
 * mask has the eastern bit, for the right eastern sea.
 */
#include "ai_operations/naval/objective_seas.h"

#include <initializer_list>

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

// A linear scan: true when c equals a member of the list, false for an empty list.
bool in(int c, std::initializer_list<int> set) {
  for (int v : set)
    if (v == c) return true;
  return false;
}

}  // namespace

unsigned objective_sea_areas(int c) {
  if (c == NATION_FRANCE) {
    // Once both France and Vichy have fallen, the south coast is open too.
    const bool both_fallen = nation_table[NATION_FRANCE].status == STATUS_CONQUERED &&
                             nation_table[NATION_VICHY].status == STATUS_CONQUERED;
    // 5 is the Atlantic bit plus the Mediterranean bit; 1 is the Atlantic bit alone.
    return both_fallen ? 5 : 1;
  }
  if (in(c, {2, 9, 22, 24, 38})) return 1;
  if (in(c, {4, 16, 18, 39})) return 2;
  if (in(c, {5, 14})) return 3;
  if (in(c, {6, 11, 17, 20, 23, 28, 29, 30, 31, 33, 36, 37, 40})) return 4;
  if (c == 25) return 5;
  if (c == 19) return 6;
  // A code in no list gets an empty mask, so port_serves_objective refuses every port for it.
  return 0;
}

int objective_on_baltic(int c) { return in(c, {4, 5, 14, 18, 39}) ? 1 : 0; }
int objective_on_black_sea(int c) { return in(c, {4, 16, 19}) ? 1 : 0; }

bool port_serves_objective(int x, int y, int objective) {
  unsigned waters = hex_water_fronts(hex_at(x, y));
  unsigned mask = objective_sea_areas(objective);
  if ((waters & mask) == 0) return false;
  if ((mask & FRONT_EAST) == 0) return true;
  // An eastern objective is served only from its own eastern sea, whichever
  // of its waters the port matched.
  bool black_sea = (waters & FRONT_EAST) && (waters & WATER_BLACK_SEA_MARK);
  // Example: objective 5 has mask 3. A port on the Atlantic alone passes the first test, but the
  // objective is on the Baltic list and the port lacks the eastern bit, so it is refused.
  bool baltic = (waters & FRONT_EAST) && !(waters & WATER_BLACK_SEA_MARK);
  if (objective_on_baltic(objective) && objective_on_black_sea(objective)) return baltic || black_sea;
  if (objective_on_baltic(objective)) return baltic;
  if (objective_on_black_sea(objective)) return black_sea;
  return true;
}
