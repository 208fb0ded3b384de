/*
 * Picks the next unit to redeploy, searches a candidate hex list for its destination, and then
 * queues the clicks that move it overland or hands it to the sea lift. ai_pick_sr_unit scans the
 * map from sr_pick_column, frees the unit's orders and raises it to the top of its stack.
 * ai_find_sr_destination then runs filtered scans whose cursors, kept per route mode, persist
 * between calls, so each later unit resumes where the last one stopped. Each hex is judged by
 * ai_sr_hex_suitable, which chains the placement, area, North Africa, step and route rules, while
 * a scoped cache reached through kept_answers remembers enemy-adjacency and off-limits answers.
 */
#include "ai_operations/redeployment/sr_search.h"

#include <array>
#include <cstdint>

#include "ai_operations/economy/build_placement.h"
#include "ai_operations/movement/hex_tests.h"
#include "model/rules/landing_exposure.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_planner/objectives/objective_seas.h"
#include "ai_operations/redeployment/sea_redeployment.h"
#include "ai_operations/redeployment/sr_hexes.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/objectives.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/safe_reach.h"
#include "model/map/stacking.h"
#include "model/map/supply_rules.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/land_neighbours.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "operations/combat/attrition_fronts.h"
#include "model/rules/naval_mission_predicates.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/redeployment/sr_destinations.h"
#include "strategy/supply/enemy_supply_path.h"
#include "model/rules/north_africa.h"
#include "ui/toolkit/input_queue.h"

// The column where the next unit search starts; it is set to the column of each unit picked, so
// later picks resume there and not from column 0.
int sr_pick_column = 0;
// Resume positions in the candidate list, one array per scan kind and indexed by route mode, so
// the overland and sea searches keep separate places.
int sr_list_cursor[2] = {}, sr_second_line_cursor[2] = {}, sr_exposed_cursor[2] = {}, sr_any_cursor[2] = {};
int sr_port_column[2] = {};
// Set to 1 during the bridgehead pass. Units with no orders and turn_flags 0 may then be picked,
// the objective's key hex is not skipped, and the unit's own hex is not offered as a destination.
int sr_first_pass = 0;

namespace {

constexpr int PARIS_X = 13, PARIS_Y = 14;
constexpr int SOUTHERN_ENGLAND_X = 13, SOUTHERN_ENGLAND_Y = 12;
// The range of an air unit's single hop, used both by the overland air test and as the search box
// in ai_best_sr_hex_near.
constexpr int AIR_HOP = 8;
// The US Box driver's code of a fleet.
constexpr int US_BOX_FLEET = 5;
// Terrain bits that let an air or airborne unit stand in a hex that has no air base.
constexpr std::uint32_t AIR_SITE_FLAGS = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;

// While one destination search runs nothing on the map moves (rule 14's
// change of control is between allies, and forgets these all the same), so
// each hex's "an enemy beside it?" and each controller's "off limits?" are
// asked once for the unit being redeployed.
struct search_answers {
  int nation, objective;
  // One slot per hex at x * MAP_ROWS + y: -1 means not yet asked, 0 or 1 is the stored answer.
  std::array<std::int8_t, MAP_COLUMNS * MAP_ROWS> enemy_beside;
  // Indexed by the code of the hex's controller, with the same -1, 0 and 1 meanings.
  std::array<std::int8_t, 64> off_limits;
  void forget() {
    enemy_beside.fill(-1);
    off_limits.fill(-1);
  }
};
// The innermost live cache, or null when no search is running; the wrapper below pushes and pops
// it, so nested searches each keep their own.
search_answers* kept_answers = nullptr;

// Saves the outer cache, clears its own and installs it, and the destructor puts the outer one
// back, so the cache lives exactly as long as the scope.
class answers_kept_for_search {
 public:
  answers_kept_for_search(int nation, int objective) : outer_(kept_answers) {
    mine_.nation = nation, mine_.objective = objective;
    mine_.forget();
    kept_answers = &mine_;
  }
  ~answers_kept_for_search() { kept_answers = outer_; }
  answers_kept_for_search(const answers_kept_for_search&) = delete;
  answers_kept_for_search& operator=(const answers_kept_for_search&) = delete;

 private:
  search_answers mine_;
  search_answers* outer_;
};

bool enemy_beside(int nation, int x, int y) {
  // Falls back to the direct test when no cache is live, when the cache belongs to another nation,
  // or for a hex off the grid that has no slot.
  if (!kept_answers || kept_answers->nation != nation || !hex_in_grid(x, y)) return enemy_adjacent(nation, x, y, false);
  std::int8_t& known = kept_answers->enemy_beside[static_cast<std::size_t>(x * MAP_ROWS + y)];
  // The first ask fills the slot, and later asks for the same hex during this search reuse it.
  if (known < 0) known = enemy_adjacent(nation, x, y, false) ? 1 : 0;
  return known != 0;
}

bool controller_off_limits(int x, int y, int nation, int objective) {
  const int controller = hex_controller(hex_at(x, y));
  // The cache is keyed only by controller, so both the nation and the objective must match the
  // search's before a stored answer is used.
  if (!kept_answers || kept_answers->nation != nation || kept_answers->objective != objective)
    return hex_off_limits(controller, nation, objective);
  std::int8_t& known = kept_answers->off_limits[static_cast<std::size_t>(controller)];
  if (known < 0) known = hex_off_limits(controller, nation, objective) ? 1 : 0;
  return known != 0;
}

// Air units count as category 0 whatever their type; a unit without a type gets -1, which matches
// no category searched.
int unit_category(const stack_rec& u) { return u.kind == KIND_AIR ? 0 : (u.type ? u.type->category : -1); }
int unit_factor_count(const stack_rec& u) { return u.type ? u.type->factors : 0; }

// The first unit of the hex, from the top, that the nation redeploys
// toward the objective in this pass.
stack_rec* sr_candidate_in(int x, int y, int nation, int category, int objective, int order) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if ((u->kind != KIND_GROUND && u->kind != KIND_AIR) || u->controller != nation) continue;
    // Units without orders are skipped, except in the first pass, where units not yet touched
    // (turn_flags 0) also qualify.
    if (!u->orders && !(sr_first_pass == 1 && u->turn_flags == 0)) continue;
    // The goal field read depends on the setup order of the nation's side.
    int goal = order == ORDER_AXIS_MAJOR ? u->axis_goal : u->allied_goal;
    if (u->supply == SUPPLY_OUT || goal != objective || unit_category(*u) != category) continue;
    return u;
  }
  return nullptr;
}

bool picks_nothing_here(int x, int y, int nation, int category, int objective) {
  int kx = -1, ky = -1;
  objective_key_hex(objective, kx, ky);
  // Outside the first pass, a unit on the objective's key hex is left where it is.
  if (x == kx && y == ky && sr_first_pass == 0) return true;
  // In the Axis turn's normal pass, a lone ground unit on either of these two hexes is not taken.
  if (phasing_side == SIDE_AXIS && ((x == 18 && y == 34) || (x == 26 && y == 36)) && sr_first_pass == 0 &&
      ground_unit_count(x, y) == 1 && category != 0)
    return true;
  if (turn_number == 2 && phasing_side == SIDE_AXIS && objective == 40 && category == 0) return true;
  // The first pass moves only units out of crowded, quiet bridgeheads.
  if (sr_first_pass == 1 && (!hex_has_bridgehead(x, y) || ground_unit_count(x, y) < 3 ||
                             enemy_beside(nation, x, y)))
    return true;
  return false;
}

// A front hex has a neighbour held by an off-limits controller, or, when the hex holds no ground
// unit, a neighbour that has an enemy beside it; for Axis home objectives, any hex exposed to
// landing counts as well.
bool sr_front_hex(int x, int y, int nation, int objective) {
  if (phasing_side == SIDE_AXIS && (objective == NATION_GERMANY || objective == NATION_ITALY) &&
      hex_exposed_to_landing(x, y, phasing_side))
    return true;
  bool empty = ground_unit_count(x, y) == 0;
  return some_neighbour(x, y, true, [&](int nx, int ny) {
    return controller_off_limits(nx, ny, nation, objective) || (empty && enemy_beside(nation, nx, ny));
  });
}

// One step further back than the front test: a neighbour must itself be front-like or have such a
// neighbour, with the empty-hex clause applied to that neighbour's own stack.
bool sr_second_line_hex(int x, int y, int nation, int objective) {
  bool axis_home = phasing_side == SIDE_AXIS && (objective == NATION_GERMANY || objective == NATION_ITALY);
  return some_neighbour(x, y, true, [&](int nx, int ny) {
    if (controller_off_limits(nx, ny, nation, objective) || enemy_beside(nation, nx, ny) ||
        (axis_home && hex_exposed_to_landing(nx, ny, phasing_side)))
      return true;
    bool n_empty = ground_unit_count(nx, ny) == 0;
    return some_neighbour(nx, ny, true, [&](int mx, int my) {
      return controller_off_limits(mx, my, nation, objective) || (n_empty && enemy_beside(nation, mx, my));
    });
  });
}

bool sr_landing_exposed_hex(int x, int y) { return hex_exposed_to_landing(x, y, phasing_side) != 0; }

// True when some hex of the objective is open to invasion and is held by a nation that is not on
// the given side.
bool objective_open_to_invasion(int objective, int side) {
  candidate_hex_list list;
  collect_objective_hexes(list, objective);
  for (int i = 0; i < list.count; i++)
    if (hex_open_to_invasion(list.x[i], list.y[i]) && nation_side(hex_controller(hex_at(list.x[i], list.y[i]))) != side)
      return true;
  return false;
}

int side_naval_factors_in_hex(int side, int x, int y) {
  int f = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->type && nation_side(u->controller) == side) f += u->type->naval_factors;
  return f;
}

// A port qualifies when the phasing side's fleets there hold at least three naval factors for each
// factor of the unit and the port serves the objective; a 4-factor unit, for example, needs 12.
bool port_can_ship_to_objective(int x, int y, int objective, int factors) {
  return side_naval_factors_in_hex(phasing_side, x, y) >= 3 * factors && port_serves_objective(x, y, objective);
}

// Rules 1 to 9: the side, the enemy, the stack and the class's needs.
bool place_rules_ok(int x, int y, const sr_unit& u, int side_code, int rule, int empty_rule) {
  const hex_rec& h = hex_at(x, y);
  // A hex held by the other side (Axis minors count as Axis) or one next to an enemy fails at
  // once.
  if (ai_controller_side(hex_controller(h)) != side_code || enemy_beside(u.nation, x, y)) return false;
  // With empty_rule 1 the hex must hold no ground unit, except that the front search may join a
  // hex that holds a replacement.
  if (empty_rule == 1 && hex_has_ground_unit(x, y) && !(rule == SR_SEARCH_FRONT && hex_has_replacement_unit(x, y)))
    return false;
  // Units from the infantry class to the replacement class need stacking_state 0 in the hex.
  if (u.category >= CATEGORY_INFANTRY && u.category <= CATEGORY_REPLACEMENT && stacking_state(u.nation, x, y) != 0)
    return false;
  if ((u.category == 0 || u.category == CATEGORY_AIRBORNE) && !(h.terrain_word & AIR_SITE_FLAGS) &&
      !hex_has_air_base(x, y, u.nation))
    return false;
  // The step weighs an air unit against the capacity its nationality has.
  if (u.category == 0 && air_capacity_left(x, y, u.nationality) < u.factors) return false;
  // A fleet needs a port that holds fewer than 36 naval factors and has room for its own factors.
  if (u.category == US_BOX_FLEET &&
      (!(h.terrain_word & HEX_PORT) || hex_naval_factors(x, y) >= 36 || naval_capacity_left(x, y) < u.factors))
    return false;
  bool allies = phasing_side == SIDE_ALLIES;
  // Allied replacements avoid hexes with fleets from turn 12 on, and before turn 12 British
  // replacements use only the fixed hexes.
  if (allies && u.category == CATEGORY_REPLACEMENT && turn_number > 11 && hex_has_fleet(x, y)) return false;
  if (u.nationality == NATION_BRITAIN && u.category == CATEGORY_REPLACEMENT && turn_number < 12 &&
      !british_replacement_hex(x, y))
    return false;
  // French replacements stay at least two hexes from Paris, and the Southern England hex takes no
  // ground unit while one is already there.
  if (allies && u.nationality == NATION_FRANCE && u.category == CATEGORY_REPLACEMENT &&
      hex_distance(x, y, PARIS_X, PARIS_Y) < 2)
    return false;
  if (allies && x == SOUTHERN_ENGLAND_X && y == SOUTHERN_ENGLAND_Y && hex_has_ground_unit(x, y)) return false;
  return true;
}

// Rules 10 to 13: Poland, East Europe, airborne lines and minors' units.
bool area_rules_ok(int x, int y, const sr_unit& u, int rule) {
  const hex_rec& h = hex_at(x, y);
  bool axis = phasing_side == SIDE_AXIS;
  // While Poland is conquered and the USSR may neither declare war on Germany nor is at war with
  // it both ways, Axis units bound for Poland may go only to Polish-owned hexes.
  if (axis && nation_table[NATION_POLAND].status == STATUS_CONQUERED && !ussr_may_dow_germany &&
      u.objective == NATION_POLAND && hex_owner(h) != NATION_POLAND &&
      !at_war_both_ways(NATION_USSR, NATION_GERMANY))
    return false;
  if (axis && turn_number == 2 && hex_owner(h) == NATION_POLAND && (h.owner_word & HEX_SPECIAL_AREA)) return false;
  if (rule == SR_SEARCH_AIRBORNE) {
    // The flag is set before the neighbour tests that read it, and an airborne destination is
    // refused when any neighbour passes the line test.
    line_test_any_enemy = 1;
    if (some_neighbour(x, y, true, [&](int nx, int ny) { return ai_line_hex_test(u.nation, nx, ny, u.objective); }))
      return false;
  }
  // Nationalities after Italy are minors: a minor ally uses its own allowed-hex test, and any
  // other minor must stay on hexes it owns.
  if (u.nationality > NATION_ITALY) {
    if (nation_table[u.nationality].status == STATUS_MINOR_ALLY ? !minor_ally_hex_allowed(x, y, u.nationality)
                                                                 : hex_owner(h) != u.nationality)
      return false;
  }
  return true;
}

// Rule 14: a German unit bound for western North Africa beyond the limit.
// Only Italian air may go, and the unit on top of the unit's hex passes to
// Italian control at once, before the later rules are asked.
bool africa_rule_ok(int x, int y, const sr_unit& u) {
  // Applies only when a German unit would push German factors in Africa past the limit; for
  // example, 6 there plus a 3-factor unit is 9, against a limit of 8, so the test goes on.
  if (u.nation != NATION_GERMANY || german_factors_in_africa() + u.factors <= africa_limit_left()) return true;
  // Only a move from outside western North Africa into it is checked.
  if (!is_north_africa_west(x, y) || is_north_africa_west(u.x, u.y)) return true;
  if (!(u.category == 0 && u.nationality == NATION_ITALY && sr_left_of(NATION_ITALY) > 0)) return false;
  if (stack_rec* top = hex_at(u.x, u.y).units) top->controller = NATION_ITALY;
  // The map has just changed, so the safe-reach memo and this search's cache are dropped, keeping
  // later answers in the search correct.
  forget_safe_reach();
  if (kept_answers) kept_answers->forget();
  return true;
}

// The tests the redeployment step itself makes of a destination, which the
// computer's own rules above do not cover: a move they let through would
// only be refused, and the window would hold the refusal for two seconds.
bool step_accepts_destination(int x, int y, const sr_unit& u) {
  if (!hex_friendly_to_nation(u.nation, x, y) || enemy_ground_adjacent(u.nation, x, y, 0) ||
      adjacent_to_enemy_supply_path(u.nation, x, y))
    return false;
  // While the Russian garrison is short, German units may go only to hexes owned by the USSR.
  if (russian_garrison_short() && u.nation == NATION_GERMANY && hex_owner(hex_at(x, y)) != NATION_USSR) return false;
  return !crosses_pact_line(u.nation, x, y) && anglo_french_cooperation_ok(x, y, u.nationality);
}

bool route_ok(int x, int y, const sr_unit& u, int route_mode) {
  // Overland air moves need to be within the hop range and have an air transfer path; ground moves
  // need a safe path.
  if (route_mode == SR_ROUTE_OVERLAND) return overland_route_exists(u.x, u.y, x, y, u.nation, u.nationality, u.category == 0);
  // A sea route takes either a direct lift from a port that shares the destination's sea or a lift
  // past Gibraltar, and the lift found is discarded.
  if (route_mode == SR_ROUTE_SEA) {
    int px = 0, py = 0;
    sea_lift lift;
    bool air = u.category == 0;
    return find_sea_lift_port(x, y, u.nation, px, py, u.x, u.y, u.nationality, air) ||
           sea_lift_via_gibraltar(x, y, u.x, u.y, u.nation, u.nationality, air, lift);
  }
  // Any other mode, such as SR_ROUTE_NONE, skips the route test.
  return true;
}

bool own_hex_ok(int x, int y, const sr_unit& u) {
  // The unit's own hex is accepted for air units, and for other units unless stacking_state there
  // is 2.
  return x == u.x && y == u.y && (u.category == 0 || stacking_state(u.nation, x, y) != 2);
}

// Air units are moved on to the hex nearest the enemy that is still more
// than 4 hexes from it, within 8 of the destination found.
void ai_best_sr_hex_near(const sr_unit& u, int side_code, int rule, int route_mode, int& dx, int& dy) {
  int kx = -1, ky = -1;
  objective_key_hex(u.objective, kx, ky);
  // French units bound for objective 1 and British units bound for 1 or 2 stay within 4 hexes of
  // the key hex; all others may be up to 12 hexes away.
  bool close = (u.nation == NATION_FRANCE && u.objective == 1) ||
               (u.nation == NATION_BRITAIN && (u.objective == 1 || u.objective == 2));
  int reach = close ? 4 : 12, best = 100, bx = dx, by = dy;
  // Scans the square around the destination, kept to hexes within one hop of it and within reach
  // of the key hex; with no key hex, nothing passes and the destination stays as found.
  for (int i = dx - AIR_HOP; i <= dx + AIR_HOP; i++)
    for (int j = dy - AIR_HOP; j <= dy + AIR_HOP; j++) {
      idle_tick();
      if (!hex_on_map(i, j) || hex_distance(dx, dy, i, j) > AIR_HOP) continue;
      if (kx < 0 || hex_distance(kx, ky, i, j) > reach) continue;
      bool overland = overland_route_exists(u.x, u.y, i, j, u.nation, u.nationality, true);
      // Keeps only hexes whose overland reachability matches the route mode, so a sea search
      // settles on a hex the unit cannot reach overland.
      if (route_mode == SR_ROUTE_OVERLAND ? !overland : overland) continue;
      bool own = i == u.x && j == u.y;
      if (!own && !ai_sr_hex_suitable(i, j, u, side_code, rule, 0, SR_ROUTE_NONE)) continue;
      int score = distance_to_enemy_hex(u.nation, i, j);
      // The smallest distance to an enemy that is still above 4 wins.
      if (score <= 4 || score >= best) continue;
      best = score, bx = i, by = j;
      // The unit's own hex ends the scan as soon as it beats the best so far, even if a later hex
      // would score lower.
      if (own) {
        dx = i, dy = j;
        return;
      }
    }
  // When no hex improved on the start value, bx and by still hold the destination passed in.
  dx = bx, dy = by;
}

bool taken(const candidate_hex_list& list, int j, const sr_unit& u, int side_code, int rule, int empty_rule,
           int route_mode, bool own_allowed) {
  return ai_sr_hex_suitable(list.x[j], list.y[j], u, side_code, rule, empty_rule, route_mode) ||
         (own_allowed && own_hex_ok(list.x[j], list.y[j], u));
}

// A scan of the list from its cursor for entries that pass the filter.
template <typename Filter>
bool scan_from(int& cursor, const candidate_hex_list& list, const sr_unit& u, int side_code, int rule, int empty_rule,
               int route_mode, bool own_allowed, Filter filter, int& dx, int& dy) {
  // Resumes from the saved cursor and leaves it on the hit, so the next unit searching this list
  // tries the same hex first; a scan that runs out parks the cursor at the end.
  for (int j = cursor; j < list.count; j++) {
    idle_tick();
    if (!filter(list.x[j], list.y[j]) || !taken(list, j, u, side_code, rule, empty_rule, route_mode, own_allowed))
      continue;
    cursor = j;
    dx = list.x[j], dy = list.y[j];
    return true;
  }
  cursor = list.count;
  return false;
}

// Checks only entries the cursor has already passed, to see whether one is the unit's own
// acceptable hex; scan_from handles the rest.
bool own_hex_before(int cursor, const candidate_hex_list& list, const sr_unit& u, int& dx, int& dy) {
  for (int i = 0; i < cursor && i < list.count; i++)
    if (own_hex_ok(list.x[i], list.y[i], u)) {
      dx = list.x[i], dy = list.y[i];
      return true;
    }
  return false;
}

bool any_hex(int, int) { return true; }

bool port_destination(const sr_unit& u, int side_code, int route_mode, int& dx, int& dy) {
  // The column is reset to 0 whether or not a port is found.
  int& column = sr_port_column[route_mode];
  for (int x = column; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y) || !(hex_at(x, y).terrain_word & HEX_PORT)) continue;
      if (!port_can_ship_to_objective(x, y, u.objective, u.factors)) continue;
      // Candidate ports are judged by the front rule with no demand that they be empty.
      if (own_hex_ok(x, y, u) || ai_sr_hex_suitable(x, y, u, side_code, SR_SEARCH_FRONT, 0, route_mode)) {
        column = 0;
        dx = x, dy = y;
        return true;
      }
    }
  column = 0;
  return false;
}

}  // namespace

int ai_controller_side(int nation) {
  int side = nation_side(nation);
  // Axis minors report side 0 and are mapped to the Axis; any other side-0 nation stays 0.
  if (side == 0 && is_axis_minor(nation)) return SIDE_AXIS;
  return side;
}

bool ai_pick_sr_unit(int nation, int category, int objective, sr_unit& unit) {
  // The nation's setup order is the side code that each hex's controller side is compared with.
  int order = nation_table[nation].setup_order;
  for (int x = sr_pick_column; x < MAP_COLUMNS; x++) {
    idle_tick();
    for (int y = 0; y < MAP_ROWS; y++) {
      // Most hexes hold no such unit: the tests of the hex wait for one.
      stack_rec* u = sr_candidate_in(x, y, nation, category, objective, order);
      // The hex must be held by the nation's side before the place-specific exclusions are asked.
      if (!u || ai_controller_side(hex_controller(hex_at(x, y))) != order ||
          picks_nothing_here(x, y, nation, category, objective))
        continue;
      // The picked unit loses its orders and gets turn_flags 1, so no later pick takes it again,
      // and it is raised to the top of its stack, where the queued clicks act.
      unit = sr_unit{x, y, nation, objective, category, unit_factor_count(*u), u->nationality};
      free_unit_orders(u);
      u->turn_flags = 1;
      bring_unit_to_top(u, x, y);
      // The next pick restarts at this column, so other units in the same column are not missed.
      sr_pick_column = x;
      return true;
    }
  }
  return false;
}

bool ai_sr_hex_suitable(int x, int y, const sr_unit& u, int side_code, int rule, int empty_rule, int route_mode) {
  if (!hex_on_map(x, y) || !place_rules_ok(x, y, u, side_code, rule, empty_rule)) return false;
  if (phasing_side == SIDE_ALLIES && allied_rival_within_two_hexes(x, y, u.nation)) return false;
  // africa_rule_ok may hand the top unit to Italy and flush the caches, so it runs after the
  // placement and area rules and before the step's own tests.
  if (!area_rules_ok(x, y, u, rule) || !africa_rule_ok(x, y, u) || !step_accepts_destination(x, y, u)) return false;
  if ((u.nation == NATION_FRANCE || u.nation == NATION_BRITAIN) && !anglo_french_cooperation_ok(x, y, u.nation))
    return false;
  if (!extra_hex_rule_ok(x, y, u.nation)) return false;
  // On the Allied side, only Soviet units may go to hexes on the eastern front.
  if (side_code == SIDE_ALLIES && u.nation != NATION_USSR && (hex_land_fronts(hex_at(x, y)) & FRONT_EAST)) return false;
  return route_ok(x, y, u, route_mode);
}

bool ai_find_sr_destination(const sr_unit& u, const candidate_hex_list& list, int rule, int route_mode, int& dx,
                            int& dy) {
  // Both scopes end with this call, dropping the stored reach and answers.
  safe_reach_scope searching;  // the search reads the map (rule 14 forgets what it changes)
  answers_kept_for_search answers(u.nation, u.objective);
  int side_code = nation_table[u.nation].setup_order;
  // Outside the first pass, the unit's own hex may count as a destination in every scan.
  bool own_any = sr_first_pass == 0;
  // Plain and airborne searches take the first acceptable hex with no emptiness demand, and
  // ai_best_sr_hex_near then moves an air unit on from there.
  if (rule == SR_SEARCH_PLAIN || rule == SR_SEARCH_AIRBORNE) {
    int& cursor = sr_list_cursor[route_mode];
    // The unit's own hex among the entries already passed is preferred to a fresh scan.
    if (!own_hex_before(cursor, list, u, dx, dy) &&
        !scan_from(cursor, list, u, side_code, rule, 0, route_mode, true, any_hex, dx, dy))
      return false;
    if (u.category == 0) ai_best_sr_hex_near(u, side_code, rule, route_mode, dx, dy);
    return true;
  }
  if (rule == SR_SEARCH_REPLACEMENT) {
    // British replacements try landing-exposed hexes first; for other nations that scan is marked
    // finished, so it is never started.
    if (u.nation == NATION_BRITAIN &&
        scan_from(sr_exposed_cursor[route_mode], list, u, side_code, rule, 1, route_mode, true,
                  sr_landing_exposed_hex, dx, dy))
      return true;
    if (u.nation != NATION_BRITAIN) sr_exposed_cursor[route_mode] = list.count;
    if (own_hex_before(sr_list_cursor[route_mode], list, u, dx, dy)) return true;
    return scan_from(sr_list_cursor[route_mode], list, u, side_code, rule, 1, route_mode, true, any_hex, dx, dy);
  }
  auto front = [&](int x, int y) { return sr_front_hex(x, y, u.nation, u.objective); };
  auto second = [&](int x, int y) { return sr_second_line_hex(x, y, u.nation, u.objective); };
  // Other rules try front hexes, then second-line hexes, then landing-exposed hexes, then any hex,
  // each with its own cursor and each demanding a hex with no ground unit.
  if (scan_from(sr_list_cursor[route_mode], list, u, side_code, rule, 1, route_mode, own_any, front, dx, dy) ||
      scan_from(sr_second_line_cursor[route_mode], list, u, side_code, rule, 1, route_mode, own_any, second, dx, dy) ||
      scan_from(sr_exposed_cursor[route_mode], list, u, side_code, rule, 1, route_mode, own_any,
                sr_landing_exposed_hex, dx, dy))
    return true;
  if (own_any && own_hex_before(sr_any_cursor[route_mode], list, u, dx, dy)) return true;
  if (scan_from(sr_any_cursor[route_mode], list, u, side_code, rule, 1, route_mode, own_any, any_hex, dx, dy))
    return true;
  // As a last resort, when a hex of the objective is open to invasion and held off this side, a
  // port whose fleets can ship the unit is sought.
  return objective_open_to_invasion(u.objective, phasing_side) && port_destination(u, side_code, route_mode, dx, dy);
}

bool overland_route_exists(int ux, int uy, int dx, int dy, int nation, int nationality, bool air) {
  if (air) return hex_distance(ux, uy, dx, dy) <= AIR_HOP && air_transfer_path_exists(nation, nationality, ux, uy, dx, dy);
  return safe_path_from(ux, uy, dx, dy, nation, nationality);
}

bool ai_queue_overland_sr(int ux, int uy, int dx, int dy, int category) {
  // A unit already at its destination queues nothing.
  if (ux == dx && uy == dy) return false;
  const stack_rec* top = hex_at(ux, uy).units;
  // The route is checked for the controller and nationality of the top unit, which ai_pick_sr_unit
  // placed there.
  if (!top || !overland_route_exists(ux, uy, dx, dy, top->controller, top->nationality, category == 0)) return false;
  // Sets the handler's answer mode, then queues the unit's hex and the destination as clicks.
  ai_sr_mode = 5;
  queue_hex_click(ux, uy);
  queue_hex_click(dx, dy);
  return true;
}

bool ai_sr_one_unit(const candidate_hex_list& list, int nation, int objective, int category, int rule) {
  sr_unit u;
  if (!ai_pick_sr_unit(nation, category, objective, u)) return false;
  int dx = 0, dy = 0;
  // Overland comes first, and the sea search runs only when no overland destination is found.
  if (ai_find_sr_destination(u, list, rule, SR_ROUTE_OVERLAND, dx, dy)) {
    ai_queue_overland_sr(u.x, u.y, dx, dy, category);
    return true;
  }
  // A unit with no destination either way still counts as handled, so the caller moves on.
  if (!ai_find_sr_destination(u, list, rule, SR_ROUTE_SEA, dx, dy)) return true;
  // A German unit bound for objective 30 that would overrun the Africa limit changes places with
  // an Italian unit, provided Italy has redeployments left and the unit is not Italian air.
  if (nation == NATION_GERMANY && objective == 30 && sr_left_of(NATION_ITALY) > 0 &&
      !(category == 0 && u.nationality == NATION_ITALY) &&
      german_factors_in_africa() + u.factors > africa_limit_left())
    ai_sr_to_africa(u, dx, dy);
  else
    ai_queue_sea_sr(u, dx, dy);
  return true;
}
