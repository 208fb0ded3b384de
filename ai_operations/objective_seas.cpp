/*
 * Maps objective codes to water-front masks and tells whether an objective lies on the Baltic or
 * the Black Sea. The lists are fixed except for France, whose mask widens once France and Vichy
 * are both conquered.
 */
#include "ai_operations/objective_seas.h"

#include <initializer_list>

#include "model/codes.h"
#include "model/nations.h"

namespace {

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
    return both_fallen ? 5 : 1;
  }
  if (in(c, {2, 9, 22, 24, 38})) return 1;
  if (in(c, {4, 16, 18, 39})) return 2;
  if (in(c, {5, 14})) return 3;
  if (in(c, {6, 11, 17, 20, 23, 28, 29, 30, 31, 33, 36, 37, 40})) return 4;
  if (c == 25) return 5;
  if (c == 19) return 6;
  // Unlisted codes give an empty mask.
  return 0;
}

int objective_on_baltic(int c) { return in(c, {4, 5, 14, 18, 39}) ? 1 : 0; }
int objective_on_black_sea(int c) { return in(c, {4, 16, 19}) ? 1 : 0; }
