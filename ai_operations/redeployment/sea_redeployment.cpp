/*
 * Plans and queues the computer's redeployments by sea and out of the US box, and its scripted
 * opening moves. A sea move is found as an escort port the unit reaches overland plus a landing
 * port that shares its sea and reaches the destination, either directly or with a stop at
 * Gibraltar. plan_sea_sr turns such a lift into legs of hex clicks and yes/no answers, and
 * ai_queue_sea_sr queues each leg under its own ai_sr_mode and replays it. A unit is brought to
 * the top of its stack before its hex is clicked, and the last replay of each queued move goes
 * through replay_sr_clicks.
 */
#include "ai_operations/redeployment/sea_redeployment.h"

#include "ai_operations/air/air_merging.h"
#include "ai_operations/air/air_operations.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/redeployment/redeployment.h"
#include "ai_operations/redeployment/sr_search.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/safe_reach.h"
#include "model/map/supply_rules.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/naval/sea_areas.h"
#include "strategy/grants/escort_fleets.h"
#include "strategy/redeployment/sea_passages.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/redeployment/sr_destinations.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

// The ai_sr_mode of the scripted opening moves and of units leaving the box.
constexpr int AI_SR_OVERLAND = 5;
// ai_empty_off_map_boxes stops once us_units_deployed() reaches this count.
constexpr int US_UNITS_OUT = 6;
constexpr int BOX_AIR_CELL = 3;  // the unit class of the box's air cell
constexpr int US_BOX_FLEET = 5;  // the driver's code of a fleet

// Rules 10 and 11 of the destination test, the minors' hexes and the
// cooperation rules, for a port of a lift.
bool port_rules_ok(int x, int y, int nation, int objective, int nationality) {
  const hex_rec& h = hex_at(x, y);
  bool axis = phasing_side == SIDE_AXIS;
  // Axis only: with Poland conquered, ussr_may_dow_germany unset and the USSR and Germany not at
  // war both ways, a hex outside Poland may not serve the Polish objective.
  if (axis && nation_table[NATION_POLAND].status == STATUS_CONQUERED && !ussr_may_dow_germany &&
      objective == NATION_POLAND && hex_owner(h) != NATION_POLAND && !at_war_both_ways(NATION_USSR, NATION_GERMANY))
    return false;
  // On the Axis's turn 2, Polish-owned hexes carrying HEX_SPECIAL_AREA are refused.
  if (axis && turn_number == 2 && hex_owner(h) == NATION_POLAND && (h.owner_word & HEX_SPECIAL_AREA)) return false;
  // Nationalities above NATION_ITALY must pass minor_ally_hex_allowed.
  if (nationality > NATION_ITALY && !minor_ally_hex_allowed(x, y, nationality)) return false;
  if ((nation == NATION_FRANCE || nation == NATION_BRITAIN) && !anglo_french_cooperation_ok(x, y, nation)) return false;
  return extra_hex_rule_ok(x, y, nation);
}

// The port bit first: the lifts read the whole map for the few ports.
bool is_port(int x, int y) { return hex_in_grid(x, y) && (hex_at(x, y).terrain_word & HEX_PORT) && hex_on_map(x, y); }

// The first escort port in column order reached safely from (x, y) (by an
// air unit, in one hop).
template <typename Then>
bool find_escort_port(int x, int y, int nation, int nationality, bool air, Then then) {
  // The side code is the nation's setup_order, the same code sea_lift_port_ok compares with the
  // hex controller's side.
  int side_code = nation_table[nation].setup_order;
  // The scan is column-major, so the first hit has the lowest column, then the lowest row. A then
  // that returns false lets the scan go on to the next hex.
  for (int i = 0; i < MAP_COLUMNS; i++)
    for (int j = 0; j < MAP_ROWS; j++) {
      // A hex qualifies when it holds units, holds an escort fleet of the nationality and passes
      // sea_lift_port_ok. Only then is an overland route from (x, y) sought, one hop for air.
      if (!hex_at(i, j).units || !hex_has_escort_fleet(nationality, i, j) || !sea_lift_port_ok(i, j, nation, 0, side_code, nationality)) continue;
      if (!overland_route_exists(x, y, i, j, nation, nationality, air)) continue;
      if (then(i, j)) return true;
    }
  return false;
}

// Fills lift with the first escort port (ex, ey) from which some landing port (lx, ly) reaches the
// destination; an escort port without such a landing is passed over.
bool find_sea_lift_ports(int ux, int uy, int dx, int dy, int nation, int nationality, bool air, sea_lift& lift) {
  return find_escort_port(ux, uy, nation, nationality, air, [&](int ex, int ey) {
    if (!find_sea_lift_port(ex, ey, nation, lift.lx, lift.ly, dx, dy, nationality, air)) return false;
    lift.ex = ex, lift.ey = ey;
    return true;
  });
}

}  // namespace

// Refuses hexes off the map, hexes whose controller is of a side other than side_code, and hexes
// next to an enemy; the port rules decide the rest.
bool sea_lift_port_ok(int x, int y, int nation, int objective, int side_code, int nationality) {
  if (!hex_on_map(x, y)) return false;
  if (ai_controller_side(hex_controller(hex_at(x, y))) != side_code || enemy_adjacent(nation, x, y, false)) return false;
  return port_rules_ok(x, y, nation, objective, nationality);
}

bool ports_share_sea(int nation, int x1, int y1, int x2, int y2) {
  const hex_rec& a = hex_at(x1, y1);
  const hex_rec& b = hex_at(x2, y2);
  if (!sea_passage_allowed(x1, y1, x2, y2, nation)) {
    // A passage the rules refuse still stands between a US-owned hex and a hex on the western
    // waters, in either order.
    bool box_to_atlantic = (hex_owner(a) == NATION_USA && (hex_water_fronts(b) & FRONT_WEST)) ||
                           (hex_owner(b) == NATION_USA && (hex_water_fronts(a) & FRONT_WEST));
    if (!box_to_atlantic) return false;
  }
  // A first hex with no water fronts is matched by its land fronts instead; the second hex is
  // always matched by its water fronts.
  unsigned code = hex_water_fronts(a) ? hex_water_fronts(a) : hex_land_fronts(a);
  return sea_areas_connect(static_cast<int>(code), static_cast<int>(hex_water_fronts(b)));
}

// A landed air unit flies on from the port in one hop.
bool lands_within_reach(int px, int py, int x2, int y2, int nation, int nationality, bool air) {
  // Air needs an overland route out from the port; ground needs a safe path, sought from the
  // destination back to the port.
  if (air) return overland_route_exists(px, py, x2, y2, nation, nationality, true);
  return safe_path_from(x2, y2, px, py, nation, nationality);
}

bool find_sea_lift_port(int x, int y, int nation, int& px, int& py, int x2, int y2, int nationality, bool air) {
  // Finds the first port, column-major, that is open to the nation, shares a sea with (x, y), has
  // no enemy ground unit beside it and reaches (x2, y2). px and py are written only on success.
  int side_code = nation_table[nation].setup_order;
  for (int i = 0; i < MAP_COLUMNS; i++)
    for (int j = 0; j < MAP_ROWS; j++) {
      if (!is_port(i, j) || !sea_lift_port_ok(i, j, nation, 0, side_code, nationality)) continue;
      if (!ports_share_sea(nation, x, y, i, j) || enemy_ground_adjacent(nation, i, j, false)) continue;
      if (!lands_within_reach(i, j, x2, y2, nation, nationality, air)) continue;
      px = i, py = j;
      return true;
    }
  return false;
}

// Here (ex, ey) is the destination. Gibraltar must hold an escort fleet, pass the port test and
// share a sea with the destination before any other port is searched.
bool sea_lift_via_gibraltar(int sx, int sy, int ex, int ey, int nation, int nationality, bool air, sea_lift& lift) {
  int side_code = nation_table[nation].setup_order;
  if (!hex_has_escort_fleet(nationality, GIBRALTAR_X, GIBRALTAR_Y) ||
      !sea_lift_port_ok(GIBRALTAR_X, GIBRALTAR_Y, nation, 0, side_code, nationality) ||
      !ports_share_sea(nation, ex, ey, GIBRALTAR_X, GIBRALTAR_Y))
    return false;
  // The embarkation is the first escort port the unit reaches that shares a sea with Gibraltar; it
  // is stored in lift.ex and lift.ey.
  bool embark = find_escort_port(sx, sy, nation, nationality, air, [&](int i, int j) {
    if (!ports_share_sea(nation, i, j, GIBRALTAR_X, GIBRALTAR_Y)) return false;
    lift.ex = i, lift.ey = j;
    return true;
  });
  if (!embark) return false;
  // The landing is the first port, column-major, that is open to the nation, shares a sea with
  // Gibraltar and reaches the destination.
  for (int i = 0; i < MAP_COLUMNS; i++)
    for (int j = 0; j < MAP_ROWS; j++)
      if (is_port(i, j) && sea_lift_port_ok(i, j, nation, 0, side_code, nationality) &&
          ports_share_sea(nation, GIBRALTAR_X, GIBRALTAR_Y, i, j) && lands_within_reach(i, j, ex, ey, nation, nationality, air)) {
        lift.lx = i, lift.ly = j;
        return true;
      }
  return false;
}

std::vector<sea_leg> plan_sea_sr(const sr_unit& u, int dx, int dy) {
  // There are no legs when the unit already stands at the destination or when no lift is found;
  // callers take an empty plan as no move.
  if (u.x == dx && u.y == dy) return {};
  safe_reach_scope planning;  // nothing moves until the legs are queued
  sea_lift lift;
  // Appends the landing port, the destination and, for air, an 'n' answer. For a direct air lift
  // the second leg is then ex, 'y', lx, destination, 'n': five entries.
  auto landing = [&](std::vector<sr_click> clicks) {
    clicks.push_back({lift.lx, lift.ly, 0});
    clicks.push_back({dx, dy, 0});
    if (u.category == 0) clicks.push_back({-1, -1, 'n'});  // no further flight
    return clicks;
  };
  bool air = u.category == 0;
  // A direct lift is two legs, both under AI_SR_SEA: the click that picks the unit, then the
  // embarkation with its 'y' followed by the landing.
  if (find_sea_lift_ports(u.x, u.y, dx, dy, u.nation, u.nationality, air, lift))
    return {{AI_SR_SEA, {{u.x, u.y, 0}}}, {AI_SR_SEA, landing({{lift.ex, lift.ey, 0}, {-1, -1, 'y'}})}};
  if (!sea_lift_via_gibraltar(u.x, u.y, dx, dy, u.nation, u.nationality, air, lift)) return {};
  // Via Gibraltar there are four legs: the pick, the embarkation, the Gibraltar stop under
  // AI_SR_PAST_GIBRALTAR, and a last leg made of the landing clicks alone.
  return {{AI_SR_SEA, {{u.x, u.y, 0}}},
          {AI_SR_SEA, {{lift.ex, lift.ey, 0}, {-1, -1, 'y'}}},
          {AI_SR_PAST_GIBRALTAR, {{GIBRALTAR_X, GIBRALTAR_Y, 0}, {-1, -1, 'y'}}},
          {AI_SR_SEA, landing({})}};
}

bool ai_queue_sea_sr(const sr_unit& u, int dx, int dy) {
  std::vector<sea_leg> legs = plan_sea_sr(u, dx, dy);
  for (std::size_t i = 0; i < legs.size(); i++) {
    // Each leg's mode is set before its clicks are queued and replayed.
    ai_sr_mode = legs[i].sr_mode;
    for (const sr_click& c : legs[i].clicks)
      if (c.key)
        queue_yes_no_key(c.key == 'y');
      else
        queue_hex_click(c.x, c.y);
    // The unit stays picked from one leg to the next.
    if (i + 1 < legs.size())
      replay_queued_input_now();
    else
      replay_sr_clicks();
    // The unit picked up, the stack turns so that the escort is on top.
    if (i == 0) rotate_stack(u.x, u.y);
  }
  // True when legs were planned, whether or not the replay moved the unit.
  return !legs.empty();
}

bool ai_sr_to_africa(const sr_unit& g, int dx, int dy) {
  // german is whatever unit tops g's hex on entry.
  stack_rec* german = hex_at(g.x, g.y).units;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      // At most 20 units of each hex are examined.
      int seen = 0;
      for (stack_rec* i = hex_at(x, y).units; i && seen < 20; i = i->next, seen++) {
        // Air counts as category 0, as elsewhere in sr_unit; a ground unit with no type gets -1.
        int category = i->kind == KIND_AIR ? 0 : (i->type ? i->type->category : -1);
        // The Italian must be of the German's category, in supply, without orders, at its origin,
        // in a hex quiet for the German's objective, and joined to the German's hex by a safe
        // path.
        if (i->nationality != NATION_ITALY || (i->kind != KIND_GROUND && i->kind != KIND_AIR) || category != g.category)
          continue;
        if (i->supply == SUPPLY_OUT || i->orders || i->origin_x != x || i->origin_y != y) continue;
        if (!hex_quiet_for_objective(x, y, i->controller, g.objective)) continue;
        if (!safe_path_between(x, y, g.x, g.y, i->controller, NATION_ITALY)) continue;
        // The Italian takes the German's objective for the sea move. If no lift is planned, its
        // own goal comes back and the scan goes on.
        std::int16_t former = i->axis_goal;
        i->axis_goal = static_cast<std::int16_t>(g.objective);
        bring_unit_to_top(i, x, y);
        sr_unit italian{x, y, i->controller, g.objective, category, i->type ? i->type->factors : 0, NATION_ITALY};
        if (!ai_queue_sea_sr(italian, dx, dy)) {
          i->axis_goal = former;
          continue;
        }
        // Once the Italian has sailed, the German takes the Italian's former goal and is put back
        // on top, so the overland move from (g.x, g.y) picks it.
        if (german) {
          german->axis_goal = former;
          bring_unit_to_top(german, g.x, g.y);
        }
        candidate_hex_list list;
        collect_objective_hexes(list, former);
        ai_order_hexes_by_threat(list, SIDE_AXIS);
        sr_unit moved = g;
        moved.objective = former;
        int nx = 0, ny = 0;
        // The German's new destination is sought overland only, among the former objective's hexes
        // ordered by threat.
        if (ai_find_sr_destination(moved, list, SR_SEARCH_PLAIN, SR_ROUTE_OVERLAND, nx, ny) &&
            ai_queue_overland_sr(g.x, g.y, nx, ny, g.category))
          replay_sr_clicks();
        // True once an Italian has sailed, whether or not a move was found for the German.
        return true;
      }
    }
  // With no Italian found, the German sails itself, and false is returned whatever that move does.
  if (german) bring_unit_to_top(german, g.x, g.y);
  ai_queue_sea_sr(g, dx, dy);
  return false;
}

namespace {

// The first unit of the kind in the hex, unused this turn (and for fleets
// of the controller when one is named), brought to the top.
stack_rec* opening_unit(int x, int y, int kind, int controller) {
  // Air bases are taken used or not; other kinds only when unused; controller 0 accepts any
  // controller. The first match ends the search, and a failed bring_unit_to_top gives null.
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == kind && (kind == KIND_AIR_BASE || u->used == USE_NONE) && (!controller || u->controller == controller))
      return bring_unit_to_top(u, x, y) ? u : nullptr;
  return nullptr;
}

// True when every listed hex is Allied-controlled; an empty list gives true.
bool allied_held(std::initializer_list<std::pair<int, int>> hexes) {
  for (auto [x, y] : hexes)
    if (nation_side(hex_controller(hex_at(x, y))) != SIDE_ALLIES) return false;
  return true;
}

// Nothing is queued when no unit is found; otherwise a click on its hex picks it and a click on
// (dx, dy) sets it down.
void opening_move(int x, int y, int kind, int controller, int dx, int dy) {
  ai_sr_mode = AI_SR_OVERLAND;
  if (!opening_unit(x, y, kind, controller)) return;
  queue_hex_click(x, y);
  queue_hex_click(dx, dy);
  replay_sr_clicks();
}

}  // namespace

void ai_opening_sr_axis_turn3() { opening_move(23, 14, KIND_AIR_BASE, 0, 19, 12); }

void ai_opening_sr_allied_1() {
  // Each Allied opening move needs every listed hex held by the Allies, its own origin and
  // destination among them.
  if (allied_held({{11, 11}, {33, 37}, {4, 26}})) opening_move(11, 11, KIND_NAVAL, NATION_BRITAIN, 33, 37);
}

void ai_opening_sr_allied_2() {
  if (allied_held({{35, 33}, {15, 29}})) opening_move(35, 33, KIND_NAVAL, 0, 15, 29);
}

void ai_opening_sr_allied_3() {
  if (allied_held({{13, 1}, {33, 37}, {4, 26}})) opening_move(13, 1, KIND_NAVAL, NATION_BRITAIN, 33, 37);
}

namespace {

struct box_pick {
  // x and y of -1 mean no pick. code is what the search takes as the sr_unit's category, and
  // factors is its strength.
  int x = -1, y = -1, code = 0, factors = 0;
};

bool pick_box_unit(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    // A unit built this turn also counts as fresh in MODE_SR. turn_flags of 1, set when a unit
    // found no destination, keeps it from being picked again.
    bool fresh = u->used == USE_NONE || (u->used == USE_BUILT_THIS_TURN && current_mode == MODE_SR);
    if (u->kind != KIND_BUILDER && fresh && u->turn_flags == 0) return bring_unit_to_top(u, x, y);
  }
  return false;
}

// The box keeps its one fleet while the USSR stands (the Lend-Lease escort).
bool box_fleet_stays(int x, int y) {
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) count++;
  // An empty hex also counts as staying, since it has nothing to give. With one unit the fleet
  // stays while the USSR stands; with two or more units, one may leave.
  return count == 0 || (count == 1 && nation_table[NATION_USSR].status != STATUS_CONQUERED);
}

bool next_box_unit(box_pick& pick) {
  struct cell {
    int unit_class, category, code, factors;
  } const cells[] = {{2, 0, 5, 9}, {1, CATEGORY_AIRBORNE, 4, 3}, {3, 0, 0, 0},
                     {1, CATEGORY_ARMOR, 2, 5}, {1, CATEGORY_INFANTRY, 1, 3}, {1, CATEGORY_REPLACEMENT, 3, 1}};
  // Cells are tried in order: fleet, airborne, air, armour, infantry, replacements, and the first
  // cell with a pickable unit wins. Factors come from the row, except for the air cell (code 0),
  // which reads the picked unit's type.
  for (const cell& c : cells) {
    int x = -1, y = -1;
    us_box_cell(c.unit_class, c.category, x, y);
    if (!hex_in_grid(x, y) || (c.code == 5 && box_fleet_stays(x, y)) || !pick_box_unit(x, y)) continue;
    const stack_rec* top = hex_at(x, y).units;
    // pick_box_unit has just put the picked unit on top, so top is that unit.
    pick = {x, y, c.code, c.code == 0 && top->type ? top->type->factors : c.factors};
    return true;
  }
  return false;
}

// Gives the second target: France falls back on Britain and Britain on France, each only while
// still unconquered. Otherwise it returns 0 and no second search is made.
int box_target(int t) {
  bool france_down = nation_table[NATION_FRANCE].status == STATUS_CONQUERED;
  bool britain_down = nation_table[NATION_BRITAIN].status == STATUS_CONQUERED;
  if (t == NATION_FRANCE && !britain_down) return NATION_BRITAIN;
  if (t == NATION_BRITAIN && !france_down) return NATION_FRANCE;
  return 0;
}

// A unit leaving the box for a hex holding a fleet makes an ordinary
// redeployment, for any other hex a first deployment: the step holds each
// to its own list of hexes.
bool box_move_accepted(int x, int y, const box_pick& pick) {
  if (pick.code == US_BOX_FLEET) return true;
  const stack_rec* top = hex_at(x, y).units;
  if (top && top->kind == KIND_NAVAL) return us_box_sr_destination_ok(x, y);
  return initial_deployment_destination_ok(x, y) || west_front_destination_ok(x, y);
}

bool box_destination(int t, const box_pick& pick, int& dx, int& dy) {
  candidate_hex_list list;
  collect_objective_hexes(list, t);
  ai_order_hexes_by_threat(list, SIDE_ALLIES);
  sr_unit u{pick.x, pick.y, NATION_USA, t, pick.code, pick.factors, NATION_USA};
  // The list is read from index 1. The first hex in threat order that is owned by t, accepted by
  // the step and found suitable by the search wins.
  for (int i = 1; i < list.count; i++)
    if (hex_owner(hex_at(list.x[i], list.y[i])) == t && box_move_accepted(list.x[i], list.y[i], pick) &&
        ai_sr_hex_suitable(list.x[i], list.y[i], u, SIDE_ALLIES, SR_SEARCH_PLAIN, 0, SR_ROUTE_NONE)) {
      dx = list.x[i], dy = list.y[i];
      return true;
    }
  return false;
}

bool ai_sr_box_unit(const box_pick& pick, progress_guard& guard) {
  int t = us_box_first_target();
  stack_rec* top = hex_at(pick.x, pick.y).units;
  int dx = 0, dy = 0;
  bool found = box_destination(t, pick, dx, dy);
  if (!found && (t = box_target(t)) != 0) found = box_destination(t, pick, dx, dy);
  if (!found) {
    // ai_move_one_box_unit has already queued the pick click, so a second click on the same hex
    // puts the unit down, and turn_flags 1 keeps pick_box_unit from taking it again. Returning
    // false ends the driver.
    queue_hex_click(pick.x, pick.y);  // put the unit down again
    top->turn_flags = 1;
    replay_sr_clicks();
    return false;
  }
  queue_hex_click(dx, dy);
  // The goal and orders are set while the unit still tops the box hex, before the replay moves it.
  top->allied_goal = static_cast<std::int16_t>(t);
  free_unit_orders(top);
  ai_sr_mode = AI_SR_OVERLAND;
  // guard.before takes the unit and its hex ahead of the replay, and the guard's verdict
  // afterwards is this move's result.
  guard.before(top, pick.x, pick.y);
  replay_sr_clicks();
  return guard.replay_made_progress();
}

bool ai_move_one_box_unit(progress_guard& guard) {
  box_pick pick;
  if (!next_box_unit(pick)) return false;
  queue_hex_click(pick.x, pick.y);
  return ai_sr_box_unit(pick, guard);
}

}  // namespace

void ai_empty_off_map_boxes() {
  // The box's 1-factor air goes out as larger counters.
  int air_x = 0, air_y = 0;
  us_box_cell(BOX_AIR_CELL, 0, air_x, air_y);
  merge_all_air_units(NATION_USA, air_x, air_y);
  // A unit whose move the handler refused stops the driver instead of
  // being picked again for ever.
  // A move that does not count as deployed (a unit put down where it stood,
  // or moved within the box) must not keep the driver going either: no more
  // moves are tried than the box could hold units.
  progress_guard guard;
  // The loop ends at six units out, at a failed or fruitless move, or after 64 tries, whichever
  // comes first.
  constexpr int MOST_BOX_MOVES = 64;
  for (int moves = 0; moves < MOST_BOX_MOVES && us_units_deployed() < US_UNITS_OUT; ++moves)
    if (!ai_move_one_box_unit(guard)) break;
}

int us_box_first_target() {
  // Example: with France standing the target is France; with France conquered and Britain standing
  // it is Britain; with both conquered and equal Axis factors it is France, since only a strictly
  // greater British count picks Britain.
  const bool france_down = nation_table[NATION_FRANCE].status == STATUS_CONQUERED;
  const bool britain_down = nation_table[NATION_BRITAIN].status == STATUS_CONQUERED;
  if (!france_down) return NATION_FRANCE;
  if (!britain_down) return NATION_BRITAIN;
  // Both held by the Axis: the landing goes where the Axis stands stronger.
  return side_ground_factors_in_country(NATION_BRITAIN, SIDE_AXIS) >
                 side_ground_factors_in_country(NATION_FRANCE, SIDE_AXIS)
             ? NATION_BRITAIN
             : NATION_FRANCE;
}
