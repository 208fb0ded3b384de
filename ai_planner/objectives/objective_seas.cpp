/*
 * Maps each objective to a mask of the waters it can be reached from, and uses that mask in two
 * tests. One test checks whether a port's water fronts meet the objective's waters, with eastern
 * objectives held to their own Baltic or Black Sea. The other weighs the phasing side's naval
 * factors against the enemy's in the objective's Atlantic and Mediterranean areas to decide
 * whether it can land there.
 */
#include "ai_planner/objectives/objective_seas.h"

#include "model/rules/map_tallies.h"
#include "model/rules/naval_mission_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/number_lists.h"

unsigned objective_sea_areas(int c) {
  if (c == NATION_FRANCE) {
    // Once both France and Vichy have fallen, the south coast is open too.
    const bool both_fallen = nation_table[NATION_FRANCE].status == STATUS_CONQUERED &&
                             nation_table[NATION_VICHY].status == STATUS_CONQUERED;
    // A mask of 5 is the Atlantic and Mediterranean bits together; 1 is the Atlantic only.
    return both_fallen ? 5 : 1;
  }
  if (one_of(c, {2, 9, 22, 24, 38})) return 1;
  if (one_of(c, {4, 16, 18, 39})) return 2;
  if (one_of(c, {5, 14})) return 3;
  if (one_of(c, {6, 11, 17, 20, 23, 28, 29, 30, 31, 33, 36, 37, 40})) return 4;
  if (c == 25) return 5;
  if (c == 19) return 6;
  // Objectives with mask 0 fail every port test and add no fleets to the approach totals.
  return 0;
}

int objective_on_baltic(int c) { return one_of(c, {4, 5, 14, 18, 39}) ? 1 : 0; }
int objective_on_black_sea(int c) { return one_of(c, {4, 16, 19}) ? 1 : 0; }

bool port_serves_objective(int x, int y, int objective) {
  unsigned waters = hex_water_fronts(hex_at(x, y));
  unsigned mask = objective_sea_areas(objective);
  if ((waters & mask) == 0) return false;
  // A mask without the eastern bit is served by any port whose waters match.
  if ((mask & FRONT_EAST) == 0) return true;
  // An eastern objective is served only from its own eastern sea, whichever
  // of its waters the port matched.
  bool black_sea = (waters & FRONT_EAST) && (waters & WATER_BLACK_SEA_MARK);
  bool baltic = (waters & FRONT_EAST) && !(waters & WATER_BLACK_SEA_MARK);
  // An objective on both lists, objective 4, is served by either eastern sea.
  if (objective_on_baltic(objective) && objective_on_black_sea(objective)) return baltic || black_sea;
  if (objective_on_baltic(objective)) return baltic;
  if (objective_on_black_sea(objective)) return black_sea;
  return true;
}

bool objective_has_sea_approach(int objective) {
  const unsigned areas = objective_sea_areas(objective);
  const std::int32_t* allies = fleet_factors_by_sea;
  const std::int32_t* axis = fleet_factors_by_sea + SEA_AREAS;
  int axis_total = 0, allied_total = 0;
  if (areas & FRONT_WEST) {
    // The Axis gets 9 extra factors only where it has any Atlantic factors. For example, Axis 6
    // against Allied 14 becomes 15 against 14, and the Axis holds the approach.
    axis_total += axis[SEA_ATLANTIC] + (axis[SEA_ATLANTIC] ? 9 : 0);
    allied_total += allies[SEA_ATLANTIC];
  }
  if (areas & FRONT_MED) {
    axis_total += axis[SEA_MEDITERRANEAN];
    allied_total += allies[SEA_MEDITERRANEAN] + (allies[SEA_MEDITERRANEAN] ? 18 : 0);
  }
  // Ties go to the phasing side. An objective on neither sea leaves both totals at 0 and so
  // passes.
  if (phasing_side == SIDE_AXIS) return axis_total >= allied_total;
  if (nation_conquered(NATION_FRANCE) && nation_conquered(NATION_BRITAIN) && !western_allied_port_exists()) return true;
  return allied_total >= axis_total;
}
