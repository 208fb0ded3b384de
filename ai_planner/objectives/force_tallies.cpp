/*
 * Counts units toward a side's objectives by walking the unit stacks on hexes. Each counted unit
 * is marked with the objective in a goal field, and later tallies skip units that are already
 * marked. The side argument chooses which units count, and goal_side chooses which side's goal
 * field is read and written, so one side can tally the other's units under its own marks.
 * give_goal assigns a unit outright and adds its factors to the objective's priority record.
 * clear_unit_goals resets one side's marks across the map.
 */
#include "ai_planner/objectives/force_tallies.h"

#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

// Any side code other than the two gives null, and every caller here then skips the unit.
std::int16_t* goal_field(stack_rec* u, int side) {
  if (side == SIDE_ALLIES) return &u->allied_goal;
  if (side == SIDE_AXIS) return &u->axis_goal;
  return nullptr;
}

bool unit_on_side(const stack_rec* u, int side) {
  if (u->nationality >= NATION_COUNT) return false;
  const int order = nation_table[u->nationality].setup_order;
  if (side == SIDE_ALLIES) return order == ORDER_ALLIED_MAJOR || order == ORDER_ALLIED_MINOR;
  // Vichy units count as Axis whatever Vichy's setup order is.
  if (side == SIDE_AXIS)
    return order == ORDER_AXIS_MAJOR || order == ORDER_AXIS_MINOR || u->nationality == NATION_VICHY;
  return false;
}

bool unit_serves(const stack_rec* u, int nation) {
  if (u->nationality == nation) return true;
  // An Italian unit under German control also serves Germany.
  return nation == NATION_GERMANY && u->nationality == NATION_ITALY && u->controller == NATION_GERMANY;
}

bool unit_of_category(const stack_rec* u, int category) {
  return (u->kind == KIND_GROUND || u->kind == KIND_AIR) && u->type && u->type->category == category;
}

// Soviet units are held back before turn 10 while axis_plan is 5 or France is not conquered.
bool soviet_held_back(const stack_rec* u, int side) {
  return side == SIDE_ALLIES && u->nationality == NATION_USSR && turn_number < 10 &&
         (axis_plan == 5 || nation_table[NATION_FRANCE].status != STATUS_CONQUERED);
}

// Naval units add naval factors and air units add to air factors. Ground units add by category;
// other categories, and other kinds, add nothing.
void tally_unit(const stack_rec* u, int side, int objective) {
  if (objective < 0 || objective >= PRIORITY_ENTRIES || !u->type) return;
  if (side != SIDE_ALLIES && side != SIDE_AXIS) return;
  priority_rec& p = priority_table(side)[objective];
  if (u->kind == KIND_NAVAL) {
    p.naval_factors += u->type->naval_factors;
    return;
  }
  const int f = u->type->factors;
  if (u->kind == KIND_AIR) {
    p.air_factors += f;
    return;
  }
  if (u->kind != KIND_GROUND) return;
  switch (u->type->category) {
    case CATEGORY_INFANTRY: p.infantry_factors += f; break;
    case CATEGORY_ARMOR: p.armor_factors += f; break;
    case CATEGORY_REPLACEMENT: p.replacement_factors += f; break;
    case CATEGORY_AIRBORNE: p.airborne_factors += f; break;
    default: break;
  }
}

void give_goal(stack_rec* u, int side, int objective) {
  std::int16_t* goal = goal_field(u, side);
  if (!goal) return;
  *goal = static_cast<std::int16_t>(objective);
  tally_unit(u, side, objective);
}

namespace {

// Counts the side's ground units of the hex that pass `wanted`; a held-back
// Soviet unit hides the units below it.
template <typename Wanted>
void tally_hex(int x, int y, int side, int objective, int& sum, int goal_side, Wanted wanted) {
  if (!hex_in_grid(x, y)) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    std::int16_t* goal = goal_field(u, goal_side);
    if (!goal || u->kind != KIND_GROUND || !u->type || !unit_on_side(u, side) || !wanted(u, *goal)) continue;
    // This check follows the filter, so a held-back unit ends the walk only if it would have been
    // counted.
    if (soviet_held_back(u, side)) return;
    sum += u->type->factors;
    *goal = static_cast<std::int16_t>(objective);
  }
}

}  // namespace

void tally_hex_ground(int x, int y, int side, int objective, int& sum, int goal_side) {
  // Infantry, armour and replacements count when unmarked or already marked for this objective, so
  // tallying the same objective again counts them again.
  tally_hex(x, y, side, objective, sum, goal_side, [objective](const stack_rec* u, int goal) {
    const int c = u->type->category;
    return (c == CATEGORY_INFANTRY || c == CATEGORY_ARMOR || c == CATEGORY_REPLACEMENT) &&
           (goal == 0 || goal == objective);
  });
}

// Only unmarked armour counts, so armour already taken by the iops ground tally for this objective
// is not counted twice by the aops tally.
void tally_hex_armor(int x, int y, int side, int objective, int& sum, int goal_side) {
  tally_hex(x, y, side, objective, sum, goal_side,
            [](const stack_rec* u, int goal) { return u->type->category == CATEGORY_ARMOR && goal == 0; });
}

void tally_iops_ground(int objective, int side, int& sum, int goal_side) {
  candidate_hex_list list;
  append_objective_run(list, OPS_IOPS, objective);
  for (int i = 0; i < list.count; ++i) tally_hex_ground(list.x[i], list.y[i], side, objective, sum, goal_side);
}

void tally_aops_armor(int objective, int side, int& sum, int goal_side) {
  candidate_hex_list list;
  append_objective_run(list, OPS_AOPS, objective);
  for (int i = 0; i < list.count; ++i) tally_hex_armor(list.x[i], list.y[i], side, objective, sum, goal_side);
}

// Scans the square of side 2*radius+1 and keeps hexes within radius by path distance. what 3
// counts air units and 4 counts airborne ground units, and only unmarked units count. While France
// is not conquered, British air is left out of objective France.
int tally_air_near_hex(int objective, int what, int side, int radius, int cx, int cy, int goal_side) {
  int sum = 0;
  const bool no_british_air = objective == NATION_FRANCE && nation_table[NATION_FRANCE].status != STATUS_CONQUERED;
  for (int x = cx - radius; x <= cx + radius; ++x)
    for (int y = cy - radius; y <= cy + radius; ++y) {
      if (!hex_on_map(x, y) || path_hex_distance(cx, cy, x, y) > radius) continue;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        std::int16_t* goal = goal_field(u, goal_side);
        if (!goal || *goal != 0 || !u->type || !unit_on_side(u, side) || soviet_held_back(u, side)) continue;
        const bool air = what == 3 && u->kind == KIND_AIR && !(no_british_air && u->nationality == NATION_BRITAIN);
        const bool airborne = what == 4 && u->kind == KIND_GROUND && u->type->category == CATEGORY_AIRBORNE;
        if (!air && !airborne) continue;
        sum += u->type->factors;
        *goal = static_cast<std::int16_t>(objective);
      }
    }
  return sum;
}

// Any side code other than Axis clears the Allied field.
void clear_unit_goals(int side) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) (side == SIDE_AXIS ? u->axis_goal : u->allied_goal) = 0;
}
