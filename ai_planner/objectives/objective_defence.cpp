// The objectives' defence rules: how much the phasing side keeps against the
// enemy fleets, which countries the Allies may go after, and clearing an
// objective from goals.
#include "ai_planner/objectives/objectives.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/rules/nation_presence.h"
#include "model/rules/soviet_borders.h"

namespace {

// The Allied fleets when the Axis is phasing, the Axis fleets otherwise.
int enemy_fleets(int area) {
  // fleet_factors_by_sea holds the Allied areas first and the Axis areas SEA_AREAS further on, so
  // an Axis phasing side reads the Allied block.
  return fleet_factors_by_sea[(phasing_side == SIDE_AXIS ? 0 : SEA_AREAS) + area];
}

}  // namespace

// Gives 1 for every country once ussr_may_dow_germany is set. Otherwise it gives 0 for the USSR
// and its allies, and 1 only for a country that borders the USSR and has no German garrison.
int objective_open_to_side(int n) {
  if (ussr_may_dow_germany) return 1;
  if (n == NATION_USSR || relation_state(NATION_USSR, n) == REL_ALLIED) return 0;
  return borders_ussr(n) && !has_german_garrison(n) ? 1 : 0;
}

// Divisions truncate. For example, with 20 enemy Atlantic and 13 Mediterranean factors, case 1 for
// an Axis phasing side gives 3 + 2 + 9 = 14.
int objective_minimum_defence(int c) {
  const bool axis = phasing_side == SIDE_AXIS;
  const int atl = enemy_fleets(SEA_ATLANTIC), med = enemy_fleets(SEA_MEDITERRANEAN);
  const int balt = enemy_fleets(SEA_BALTIC), black = enemy_fleets(SEA_BLACK);
  // The Poland value (3 or 18) is shared by cases 7 and 11 for the Allies and by case 15 for
  // either side.
  const int poland = ussr_may_dow_germany ? 3 : 18;
  switch (c) {
    case 1: return atl / 6 + med / 6 + (axis ? 9 : 6);
    case 2: return axis ? atl / 6 + 3 : atl / 3 + 12;
    case 4: return nation_conquered(NATION_USSR) && axis ? 45 : 0;
    // On turn 2, cases 5 and 6 use fixed values and ignore the enemy fleets.
    case 5: return turn_number == 2 ? 16 : atl / 6 + balt / 6 + 6;
    case 6: return turn_number == 2 ? 14 : med / 6 + (axis ? 4 : 3);
    case 7: return axis ? 3 : poland;
    case 8: return 2;
    case 9: return 3;
    case 10: return ussr_may_dow_germany ? 2 : 3;
    case 11: return axis ? med / 9 : poland;
    case 12: case 32: case 35: return 1;
    case 13: return axis ? 3 : atl / 9 + med / 9;
    case 14: return atl / 9 + balt / 9;
    case 15: return poland;
    case 16: return ussr_may_dow_germany ? 3 : black / 9 + 1;
    case 17: return atl / 9 + med / 9;
    case 18: return balt / 9;
    case 19: return black / 9 + med / 9;
    case 20: case 40: return med / 9;
    case 23: return med / 18;
    case 25: return atl / 12 + med / 12;
    case 28: case 31: case 33: case 37: return med / 12;
    case 29: return med / 9 + 2;
    case 30: return med / 9 + 3;
    case 36: return med / 12 + (axis ? 1 : 2);
    case 38: return atl / 12;
    case 41: return nation_conquered(NATION_USSR) ? 0 : 3;
    case 42: return nation_conquered(NATION_USSR) ? 0 : 2;
    // Any objective not listed, such as 3, 21, 22 or 24, needs no minimum defence.
    default: return 0;
  }
}

void clear_objective_from_units(int side, int c) {
  // Any side code other than Allies or Axis changes nothing.
  if (side != SIDE_ALLIES && side != SIDE_AXIS) return;
  // Both loops start at 1, so column 0 and row 0 are never visited.
  for (int x = 1; x < MAP_COLUMNS; ++x)
    for (int y = 1; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        // Picks units whose nationality's setup order equals the side code.
        if (nation_table[u->nationality].setup_order != side) continue;
        std::int16_t& goal = side == SIDE_ALLIES ? u->allied_goal : u->axis_goal;
        // Only a goal equal to c is zeroed; other goals stay as they were.
        if (goal == c) goal = 0;
      }
}
