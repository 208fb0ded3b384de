/*
 * Gives the side's units and fleets an objective by writing it into their Allied or Axis goal
 * field, where a goal of 0 marks a unit as still free. The limited assigners keep a running factor
 * sum, seeded from what the priority table already holds for the objective, and walk candidate
 * hexes (operation runs, a radius around the key hex, a rectangle) until that sum reaches the
 * limit. The unlimited assigners take every eligible free unit of a hex or area and record in
 * major_flags which majors supplied them. Contact assignment hands a front hex's ground units the
 * goal held by a nearby enemy ground unit.
 */
#include "ai_planner/assignment/unit_assignment.h"

#include <cstdio>

#include "ai_planner/plans/planner_calls.h"
#include "model/rules/landing_exposure.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/hex_lists.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/rules/naval_mission_predicates.h"

namespace {

bool ground_or_air(const stack_rec* u) { return u->kind == KIND_GROUND || u->kind == KIND_AIR; }

// A unit a limited assignment may take for the nation.
bool free_unit_of(stack_rec* u, int side, int nation, int category) {
  // goal_field may return null; such a unit is never taken, and only a unit whose goal is 0 counts
  // as free.
  std::int16_t* goal = goal_field(u, side);
  return goal && *goal == 0 && ground_or_air(u) && unit_serves(u, nation) && unit_of_category(u, category);
}

const priority_rec& entry(int side, int objective) { return priority_table(side)[objective]; }

// The sum is checked only between hexes and between units, so the list stops once the limit is
// reached, but the last unit taken may push the total past it.
void assign_on_list(const candidate_hex_list& list, int side, int objective, int& sum, int limit, int nation,
                    int category) {
  for (int i = 0; i < list.count && sum < limit; ++i)
    assign_hex_units(list.x[i], list.y[i], objective, sum, nation, side, limit, category);
}

// Radius scan: x outer, y inner, on-map hexes within the radius.
template <typename Visit>
void scan_radius(int cx, int cy, int radius, Visit visit) {
  // Tests the square of side 2*radius+1 around the centre and keeps on-map hexes within path
  // distance; radius 8 tests 17 x 17 = 289 positions.
  for (int x = cx - radius; x <= cx + radius; ++x)
    for (int y = cy - radius; y <= cy + radius; ++y)
      if (hex_on_map(x, y) && path_hex_distance(cx, cy, x, y) <= radius) visit(x, y);
}

bool valid_objective(int side, int objective) {
  // Guards every priority_table index: only the two sides have a table, and objectives run from 0
  // to PRIORITY_ENTRIES-1.
  return (side == SIDE_ALLIES || side == SIDE_AXIS) && objective >= 0 && objective < PRIORITY_ENTRIES;
}

}  // namespace

int assign_hex_units(int x, int y, int objective, int& sum, int nation, int side, int limit, int category) {
  if (!hex_in_grid(x, y) || !valid_objective(side, objective)) return 0;
  // Air already in the table counts toward the air cap below, so a hex may add no air at all if
  // earlier assignments reached it.
  int air = entry(side, objective).air_factors;
  int took = 0;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    // On a PLAN_AIR pass the hex stops at half the limit in air: with limit 10 it stops once air
    // reaches 5, even though sum is still below 10. Other categories stop only on sum.
    if (sum >= limit || (category == PLAN_AIR && air >= limit / 2)) break;
    if (!free_unit_of(u, side, nation, category)) continue;
    sum += u->type->factors;
    // Only the local air count grows here, while sum grows for every unit taken.
    if (u->kind == KIND_AIR) air += u->type->factors;
    give_goal(u, side, objective);
    took = 1;
    // On the Axis second turn, units taken for Poland from a hex flagged HEX_SPECIAL_AREA also get
    // a new SR order.
    if (side == SIDE_AXIS && turn_number == 2 && objective == NATION_POLAND &&
        (hex_at(x, y).owner_word & HEX_SPECIAL_AREA))
      new_sr_order(u);
  }
  return took;
}

void assign_units_on_mops(int side, int objective, int limit, int nation, int category) {
  if (!valid_objective(side, objective)) return;
  priority_rec& p = priority_table(side)[objective];
  // The limit is a total for the objective: infantry, armour, replacement and air factors already
  // recorded count toward it.
  int sum = p.infantry_factors + p.armor_factors + p.replacement_factors + p.air_factors;
  candidate_hex_list list;
  append_objective_run(list, OPS_MOPS, objective);
  assign_on_list(list, side, objective, sum, limit, nation, category);
  // A posture is set only where none exists; any factors on the objective, earlier ones included,
  // give it at least minimum defence.
  if (sum > 0 && p.posture == POSTURE_NONE) p.posture = POSTURE_MINIMUM_DEFENSE;
}

void assign_units_on_iops(int side, int objective, int limit, int nation, int category) {
  if (!valid_objective(side, objective)) return;
  const priority_rec& p = entry(side, objective);
  int sum = p.infantry_factors + p.armor_factors + p.replacement_factors + p.air_factors;
  candidate_hex_list list;
  append_objective_run(list, OPS_IOPS, objective);
  assign_on_list(list, side, objective, sum, limit, nation, category);
}

void assign_units_on_iops_and_aops(int side, int objective, int limit, int nation, int category) {
  if (!valid_objective(side, objective)) return;
  const priority_rec& p = entry(side, objective);
  // Only armour and air count here, so infantry already on the objective does not use up this
  // limit.
  int sum = p.armor_factors + p.air_factors;
  candidate_hex_list list;
  append_objective_run(list, OPS_IOPS, objective);
  // Both runs share one list, IOPS hexes first, so those are tried before the AOPS hexes.
  append_objective_run(list, OPS_AOPS, objective);
  assign_on_list(list, side, objective, sum, limit, nation, category);
}

void assign_units_with_sea_lift(int side, int objective, int limit, int nation, int category) {
  if (!valid_objective(side, objective)) return;
  const priority_rec& p = entry(side, objective);
  int sum = p.infantry_factors + p.armor_factors;
  candidate_hex_list list;
  append_objective_run(list, OPS_IOPS, objective);
  assign_on_list(list, side, objective, sum, limit, nation, category);
  // The list is walked again from its start once the objective's sea hexes are collected into it;
  // a hex now counts only if it holds a fleet of any controller that is unassigned (goal 0) or
  // already serving this objective.
  collect_objective_sea_hexes(list, objective);
  for (int i = 0; i < list.count && sum < limit; ++i) {
    const int x = list.x[i], y = list.y[i];
    if (!hex_has_fleet(x, y)) continue;
    if (!hex_has_assigned_fleet(x, y, 0, side, 0) && !hex_has_assigned_fleet(x, y, objective, side, 0)) continue;
    // The hex's fleets get the objective only when at least one unit there was taken, and only
    // fleets with goal 0 are changed.
    if (assign_hex_units(x, y, objective, sum, nation, side, limit, category)) assign_hex_fleets(x, y, objective, side);
  }
}

void assign_units_within_radius(int objective, int category, int radius, int cx, int cy, int side, int limit,
                                int nation, int& sum) {
  // The caller seeds sum; once it reaches the limit the remaining hexes of the scan are still
  // visited but yield nothing.
  if (!valid_objective(side, objective)) return;
  scan_radius(cx, cy, radius, [&](int x, int y) {
    for (stack_rec* u = hex_at(x, y).units; u && sum < limit; u = u->next) {
      if (!free_unit_of(u, side, nation, category)) continue;
      sum += u->type->factors;
      *goal_field(u, side) = static_cast<std::int16_t>(objective);
      priority_rec& p = priority_table(side)[objective];
      // An air unit always tallies as air, even on an airborne pass.
      if (u->kind == KIND_AIR) p.air_factors += u->type->factors;
      else if (category == CATEGORY_AIRBORNE) p.airborne_factors += u->type->factors;
    }
  });
}

void assign_air_near_key_hex(int side, int objective, int limit, int nation) {
  if (!valid_objective(side, objective)) return;
  int x, y;
  objective_key_hex(objective, x, y);
  int sum = entry(side, objective).air_factors;
  assign_units_within_radius(objective, PLAN_AIR, 8, x, y, side, limit, nation, sum);
}

void assign_air_or_airborne_near_key_hex(int side, int objective, int limit, int nation, int category) {
  // An airborne pass needs a limit of at least 4 factors, otherwise nothing is assigned.
  if (!valid_objective(side, objective) || (category == CATEGORY_AIRBORNE && limit < 4)) return;
  int x, y;
  objective_key_hex(objective, x, y);
  int sum = entry(side, objective).air_factors + entry(side, objective).airborne_factors;
  // Air is searched 12 hexes from the key hex, every other category, airborne included, 6.
  assign_units_within_radius(objective, category, category == PLAN_AIR ? 12 : 6, x, y, side, limit, nation, sum);
}

void assign_units_in_rectangle(int objective, int x_from, int x_to, int y_from, int y_to, int nation, int& sum,
                               int limit, int side, int category) {
  if (!valid_objective(side, objective)) return;
  // Both ranges are half-open; hexes outside the grid are skipped.
  for (int x = x_from; x < x_to; ++x)
    for (int y = y_from; y < y_to; ++y) {
      if (!hex_in_grid(x, y)) continue;
      for (stack_rec* u = hex_at(x, y).units; u && sum < limit; u = u->next) {
        if (!free_unit_of(u, side, nation, category)) continue;
        sum += u->type->factors;
        give_goal(u, side, objective);
        // Every unit taken from the rectangle also gets a new SR order.
        new_sr_order(u);
      }
    }
}

int hex_has_assigned_fleet(int x, int y, int objective, int side, int nation) {
  if (!hex_on_map(x, y)) return 0;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_NAVAL) continue;
    const int goal = side == SIDE_ALLIES ? u->allied_goal : u->axis_goal;
    // Nation 0 matches any controller, and objective 0 finds fleets not yet assigned.
    if (goal == objective && (nation == 0 || u->controller == nation)) return 1;
  }
  return 0;
}

int any_port_with_assigned_fleet(int objective, int side, int nation) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_on_map(x, y) && (hex_at(x, y).terrain_word & HEX_PORT) &&
          hex_has_assigned_fleet(x, y, objective, side, nation))
        return 1;
  return 0;
}

void assign_hex_fleets(int x, int y, int objective, int side) {
  if (!hex_on_map(x, y) || objective < 0 || objective >= PRIORITY_ENTRIES) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_NAVAL) continue;
    std::int16_t& goal = side == SIDE_ALLIES ? u->allied_goal : u->axis_goal;
    // A fleet already serving another objective keeps it.
    if (goal != 0) continue;
    goal = static_cast<std::int16_t>(objective);
    // Naval factors are tallied only for a fleet with a type.
    if (u->type) priority_table(side)[objective].naval_factors += u->type->naval_factors;
  }
}

namespace {

// Units the unlimited assignment has taken, for the strays' debug notice.
int units_taken = 0;

bool may_serve(const stack_rec* u, int objective) {
  // An Italian unit under German control may also serve wherever Germany may.
  if (nation_may_serve_objective(u->nationality, objective)) return true;
  return u->nationality == NATION_ITALY && u->controller == NATION_GERMANY &&
         nation_may_serve_objective(NATION_GERMANY, objective);
}

void set_major_flag(const stack_rec* u, int side, major_flags& flags) {
  // On the Axis side any controller other than Italy marks Germany; on the Allied side a Free
  // French unit marks Britain whatever its controller.
  const int c = u->controller;
  if (side == SIDE_AXIS) {
    (c == NATION_ITALY ? flags.italy : flags.germany) = 1;
    return;
  }
  if (c == NATION_FRANCE) flags.france = 1;
  if (c == NATION_BRITAIN || u->nationality == NATION_FREE_FRENCH) flags.britain = 1;
  if (c == NATION_USA) flags.usa = 1;
  if (c == NATION_USSR) flags.ussr = 1;
}

}  // namespace

void assign_all_hex_units(int x, int y, int objective, int side, major_flags& flags, int front_line) {
  if (!hex_in_grid(x, y) || !valid_objective(side, objective)) return;
  // On a front-line pass the hex is skipped unless enemy ground units are adjacent to its
  // controller.
  if (front_line && !enemy_ground_adjacent(hex_controller(hex_at(x, y)), x, y, false)) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    std::int16_t* goal = goal_field(u, side);
    // No limit applies: every free ground or air unit with a type, on the side and allowed to
    // serve, is taken.
    if (!ground_or_air(u) || !u->type || !may_serve(u, objective) || !unit_on_side(u, side) || *goal != 0)
      continue;
    give_goal(u, side, objective);
    ++units_taken;
    set_major_flag(u, side, flags);
  }
}

void assign_all_units_in_rectangle(int objective, int x_from, int x_to, int y_from, int y_to, int side,
                                   major_flags& flags, int front_line) {
  for (int x = x_from; x < x_to; ++x)
    for (int y = y_from; y < y_to; ++y) {
      if (!hex_in_grid(x, y)) continue;
      // The counter difference marks hexes that gave at least one unit; only those raise the debug
      // notice.
      const int taken_before = units_taken;
      assign_all_hex_units(x, y, objective, side, flags, front_line);
      if (debug_mode && objective == 0 && units_taken > taken_before) {
        char text[32];
        std::snprintf(text, sizeof text, "Col %d Row %d", x, y);
        planner_calls.show_message_box(text);
      }
    }
}

void assign_units_in_objective_area(int side, int objective, major_flags& flags, int front_line) {
  if (!valid_objective(side, objective)) return;
  candidate_hex_list list;
  collect_objective_hexes(list, objective);
  for (int i = 0; i < list.count; ++i) assign_all_hex_units(list.x[i], list.y[i], objective, side, flags, front_line);
  // A front-line pass ends after the area's own hexes; only the full pass also draws air from
  // around the key hex.
  if (front_line) return;
  int kx, ky;
  objective_key_hex(objective, kx, ky);
  struct contributor {
    int nation;
    int* flag;
  };
  const contributor axis[] = {{NATION_ITALY, &flags.italy}, {NATION_GERMANY, &flags.germany}};
  const contributor allies[] = {{NATION_FRANCE, &flags.france},
                                {NATION_BRITAIN, &flags.britain},
                                {NATION_USA, &flags.usa},
                                {NATION_USSR, &flags.ussr}};
  // Each major that may serve and is not conquered sends its free air within 12 hexes of the key
  // hex; the sum starts at 0 with a limit of 1000, and the major is flagged only if it gave any.
  auto air_of = [&](const contributor& c) {
    if (!nation_may_serve_objective(c.nation, objective) || nation_table[c.nation].status == STATUS_CONQUERED) return;
    int sum = 0;
    assign_units_within_radius(objective, PLAN_AIR, 12, kx, ky, side, 1000, c.nation, sum);
    if (sum > 0) *c.flag = 1;
  };
  if (side == SIDE_AXIS)
    for (const contributor& c : axis) air_of(c);
  else
    for (const contributor& c : allies) air_of(c);
}

void assign_hex_ground_units(int x, int y, int objective, int side) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_GROUND) continue;
    std::int16_t& goal = side == SIDE_AXIS ? u->axis_goal : u->allied_goal;
    if (goal != 0) continue;
    goal = static_cast<std::int16_t>(objective);
    // Each taken unit is passed to tally_unit for the objective.
    tally_unit(u, side == SIDE_AXIS ? SIDE_AXIS : SIDE_ALLIES, objective);
  }
}

void assign_units_facing_enemy(int side, int objective) {
  candidate_hex_list list;
  append_objective_run(list, OPS_IOPS, objective);
  for (int i = 0; i < list.count; ++i) assign_units_at_contact(list.x[i], list.y[i], side, objective);
}

namespace {

// The first ground unit in the hex at war both ways with the controller.
const stack_rec* enemy_ground_in(int x, int y, int controller) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && at_war_both_ways(u->controller, controller)) return u;
  return nullptr;
}

bool side_open(int x, int y, int d) { return hexside_passable(x, y, d, true); }

}  // namespace

void assign_units_at_contact(int x, int y, int side, int objective) {
  if (!hex_in_grid(x, y) || (side != SIDE_ALLIES && side != SIDE_AXIS)) return;
  const int controller = hex_controller(hex_at(x, y));
  // Only a hex whose controller is below NATION_COUNT and has a setup order equal to the side is
  // handled.
  if (controller >= NATION_COUNT || nation_table[controller].setup_order != side) return;
  // On the Axis side a hex open to a landing keeps its ground units on the given objective; once
  // they hold a goal the contact step below cannot change them.
  if (side == SIDE_AXIS && hex_exposed_to_landing(x, y, side)) assign_hex_ground_units(x, y, objective, side);
  for (int d = 1; d <= 6; ++d) {
    if (!side_open(x, y, d)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    const stack_rec* enemy = enemy_ground_in(nx, ny, controller);
    // If the neighbour has no enemy ground unit, its neighbours across passable hexsides are
    // searched, so an enemy up to two hexes away counts.
    for (int e = 1; !enemy && e <= 6; ++e) {
      if (!side_open(nx, ny, e)) continue;
      int mx = nx, my = ny;
      hex_neighbour(mx, my, e);
      if (hex_on_map(mx, my)) enemy = enemy_ground_in(mx, my, controller);
    }
    if (!enemy) continue;
    // The hex's ground units take the objective the enemy holds for this side, and the first
    // direction with an enemy ends the search; the objective parameter serves only the landing
    // case.
    const int goal = side == SIDE_ALLIES ? enemy->allied_goal : enemy->axis_goal;
    assign_hex_ground_units(x, y, goal, side);
    return;
  }
}
