/*
 * Gives the computer's answers at each stage of attrition combat, whichever side it plays.
 * ai_attrition_step reads the stage from the movement work record and calls the matching answer.
 * The attacker ends stage 1, chooses the target hex and advances. The defender gives up losses and
 * retreats. Each answer queues hex clicks and replays them. A snapshot of the attrition state
 * taken before and after tells whether the game took the click; when it did not, Done is queued so
 * the game's default applies. The defender searches its objectives from the lowest precedence, the
 * attacker from the highest.
 */
#include "ai_operations/combat/attrition_answers.h"

#include "ai_operations/combat/advance_after_combat.h"
#include "ai_operations/combat/combat_losses.h"
#include "ai_operations/combat/front_tests.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/turn/replay.h"
#include "ai_operations/turn/trace_messages.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/map/hex_neighbours.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/side_tests.h"
#include "model/state/attrition_option.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "operations/combat/attrition.h"
#include "operations/combat/attrition_fronts.h"
#include "operations/ground/displacement.h"
#include "strategy/conquest/conquest.h"
#include "strategy/production/construction.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

// The Luxembourg hex is offered first and given up if its ground units cost at most 9 in total.
constexpr int LUXEMBOURG_X = 16, LUXEMBOURG_Y = 14;
constexpr int LUXEMBOURG_VALUE = 9;
// The number of loss_preference_fixed entries tried at each strictness.
constexpr int FIXED_LOSS_ENTRIES = 10;
// The supply estimate that means no supply path; target_toward_supply gives up on it.
constexpr int NO_SUPPLY_ESTIMATE = 100;

bool marked(int x, int y) { return hex_at(x, y).marks != 0; }
int defending_side() { return enemy_side(phasing_side); }

bool hex_barred_from_attrition(const hex_rec& h, int x, int y) {
  const unsigned land = hex_landform(h);
  return (h.terrain_word & (HEX_CAPITAL | HEX_OBJECTIVE)) || land == LAND_FORTRESS || land == LAND_ISLAND_FORT ||
         hex_has_bridgehead(x, y);
}

// The state an answer's replay is judged by: a click that changed none of
// it was refused.
struct attrition_state {
  // Any field that differs between two snapshots counts as progress.
  int stage = 0, units = 0, hexes = 0, option = 0;
  const stack_rec* selected = nullptr;
  int marked_units = 0;
  bool operator==(const attrition_state&) const = default;
};

attrition_state read_state() {
  attrition_state s;
  const movement_work_rec* w = movement_work();
  if (!w) return s;
  s.stage = w->attrition_stage;
  s.units = w->units_to_lose;
  s.hexes = w->hexes_lost;
  s.option = w->option_index;
  s.selected = w->selected_unit;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (marked(x, y)) s.marked_units += unit_list_length(hex_at(x, y).units) + 100;
  return s;
}

// Replays the queued clicks; false when the game refused them all.
bool replay_made_progress() {
  const attrition_state before = read_state();
  replay_queued_input_now();
  return !(read_state() == before);
}

// Ends the sub-step with Done when a chosen click was refused, so that the
// game's own default takes over instead of the same click again.
void replay_or_close() {
  if (!replay_made_progress()) queue_done_key();
}

int unit_category(const stack_rec& u) { return u.type ? u.type->category : 0; }

// ---- The defender's losses ----

bool friendly_major_unit_adjacent(int side, int x, int y) {
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!hexside_passable(x, y, d, true) || !neighbour_on_map(x, y, d, nx, ny)) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->kind == KIND_GROUND && u->controller >= FIRST_MAJOR && u->controller <= LAST_MAJOR &&
          nation_side(u->controller) == side)
        return true;
  }
  return false;
}

// A hex may be given up whole only when it is a valid attrition target and holds no more ground
// units than must be lost. Its ground units' total build cost must be within the limit. A ground
// unit of a major on the holder's side must also touch it across a passable hexside.
bool hex_ok_to_give_up(int x, int y, int limit) {
  const movement_work_rec* w = movement_work();
  if (!w || !attrition_target_ok(x, y) || ground_unit_count(x, y) > w->units_to_lose) return false;
  int value = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND) value += unit_build_cost(u);
  return value <= limit && friendly_major_unit_adjacent(nation_side(hex_controller(hex_at(x, y))), x, y);
}

bool hex_to_give_up_for_objective(int objective, int looked_at, int& x, int& y) {
  candidate_hex_list list;
  collect_objective_hexes(list, objective);
  // The allowance falls with list position. With precedence 5, the first four hexes are looked at
  // with limits 4, 3, 2 and 1.
  for (int i = 0; i < list.count && i < looked_at; ++i)
    if (hex_on_map(list.x[i], list.y[i]) && hex_ok_to_give_up(list.x[i], list.y[i], looked_at - i)) {
      x = list.x[i];
      y = list.y[i];
      return true;
    }
  return false;
}

bool choose_hex_to_give_up(int& x, int& y) {
  if (hex_ok_to_give_up(LUXEMBOURG_X, LUXEMBOURG_Y, LUXEMBOURG_VALUE)) {
    x = LUXEMBOURG_X;
    y = LUXEMBOURG_Y;
    return true;
  }
  const int side = defending_side();
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  // Only the defender's objectives 1, 2, 5 and 6 that are not conquered are searched, in
  // precedence order.
  for (int p = 1; p <= count; ++p) {
    const int o = positions[p];
    if (o != 1 && o != 2 && o != 5 && o != 6) continue;
    if (nation_conquered(o)) continue;
    const int precedence = priority_table(side)[o].precedence;
    if (hex_to_give_up_for_objective(o, precedence - 1, x, y)) return true;
  }
  return false;
}

// The unit's nationality must not have the phasing side's setup order. Its hex must lie on the
// option's front and be held by a nation at war with the option's nation.
bool attrition_loss_unit_ok(const stack_rec& u, int x, int y) {
  const attrition_option_rec* o = current_attrition_option();
  if (!o || setup_order_of(u.nationality) == phasing_side) return false;
  const hex_rec& h = hex_at(x, y);
  return (hex_land_fronts(h) & front_index_to_bit(o->front)) && at_war_both_ways(hex_controller(h), o->nation);
}

// Strictness 2 skips front hexes held by a single ground unit. Strictness 1 skips non-replacement
// units in front hexes barred from attrition. Strictness 0 skips nothing.
bool skipped_at_strictness(const stack_rec& u, int x, int y, int strictness) {
  const bool front = hex_faces_enemy_major(defending_side(), x, y);
  if (strictness == 2) return front && count_ground_units(x, y) == 1;
  if (strictness == 1)
    return unit_category(u) != CATEGORY_REPLACEMENT && front && hex_barred_from_attrition(hex_at(x, y), x, y);
  return false;
}

stack_rec* find_attrition_loss_in_objective(int objective, int category, int factors, int strictness, int& x, int& y) {
  candidate_hex_list list;
  collect_objective_hexes(list, objective);
  // Hexes are walked from the end of the list, so lower-ranked hexes pay first. Category and
  // factors must both match exactly.
  for (int i = list.count - 1; i >= 0; --i) {
    const int hx = list.x[i], hy = list.y[i];
    if (!hex_on_map(hx, hy)) continue;
    for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
      if (u->kind != KIND_GROUND || unit_category(*u) != category || !attrition_loss_unit_ok(*u, hx, hy)) continue;
      if (skipped_at_strictness(*u, hx, hy, strictness) || unit_factors(u) != factors) continue;
      x = hx;
      y = hy;
      return u;
    }
  }
  return nullptr;
}

// When whole hexes must be lost, one hex is chosen and its stack rotated until a ground unit is on
// top. The cap of 64 turns stops a stack with no ground unit. Otherwise the fixed loss preferences
// are tried, all ten at each strictness from 2 down to 0.
bool queue_defender_loss() {
  const movement_work_rec* w = movement_work();
  int x = 0, y = 0;
  if (w && w->hexes_lost != 0 && choose_hex_to_give_up(x, y)) {
    for (int turns = 0; turns < 64 && hex_at(x, y).units && hex_at(x, y).units->kind != KIND_GROUND; ++turns)
      rotate_stack(x, y);
    queue_hex_click(x, y);
    return true;
  }
  for (int strictness = 2; strictness >= 0; --strictness)
    for (int i = 0; i < FIXED_LOSS_ENTRIES; ++i) {
      int factors = 0;
      const int category = loss_preference_fixed(i, factors);
      if (find_attrition_loss_unit(category, x, y, factors, defending_side(), strictness)) {
        queue_hex_click(x, y);
        return true;
      }
    }
  return false;
}

// Nothing in the objectives' hexes fits: of the ground units the game
// takes along the front (in the enemy hexes next to committed attackers),
// the smallest pays, one unit a call.
bool queue_smallest_front_loss() {
  const int side = defending_side();
  auto along_the_front = [side](const stack_rec& u, int x, int y) {
    return u.kind == KIND_GROUND && nation_side(u.controller) == side && setup_order_of(u.nationality) != phasing_side &&
           enemy_hex_on_option_front(x, y) && adjacent_to_committed_attacker(hex_controller(hex_at(x, y)), x, y, true);
  };
  int x = 0, y = 0;
  if (!best_covering_unit(1, along_the_front, x, y)) return false;
  set_message_line("No preferred attrition loss: the smallest unit along the front is given up");
  queue_hex_click(x, y);
  return true;
}

// A queued loss is replayed at once, and Done follows if the game refuses it.
void ai_attrition_defender_losses() {
  if (queue_defender_loss() || queue_smallest_front_loss()) {
    replay_or_close();
    return;
  }
  // No unit along the front: Done lets the game close the choice.
  queue_done_key();
}

// ---- The attacker's hexes ----

bool hex_has_unsupplied_unit(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    const int order = setup_order_of(u->controller);
    if (u->supply == SUPPLY_OUT && order != ORDER_ALLIED_MINOR && order != ORDER_AXIS_MINOR) return true;
  }
  return false;
}

// A target next to an out-of-supply unit at (x, y): a land neighbour no
// farther from supply, or an armoured hex beyond it.
bool target_toward_supply(int x, int y, int& tx, int& ty) {
  const int c = hex_controller(hex_at(x, y));
  const int s = supply_distance_estimate(c, c, x, y);
  if (s == NO_SUPPLY_ESTIMATE) return false;
  for (int d = 1; d <= 6; ++d) {
    int mx, my;
    if (!hexside_passable(x, y, d, false) || !neighbour_on_map(x, y, d, mx, my)) continue;
    if (supply_distance_estimate(c, c, mx, my) > s) continue;
    if (attrition_target_ok(mx, my)) {
      tx = mx;
      ty = my;
      return true;
    }
    for (int e = 1; e <= 6; ++e) {
      int kx, ky;
      if (!hexside_passable(mx, my, e, false) || !neighbour_on_map(mx, my, e, kx, ky)) continue;
      if (attrition_target_ok(kx, ky) && hex_has_armor(kx, ky)) {
        tx = kx;
        ty = ky;
        return true;
      }
    }
  }
  return false;
}

// The attacker looks for its targets over the hexes of its objectives, the
// highest precedence first, until `found` (x, y) answers true.
template <typename Found>
bool some_attacker_objective_hex(Found found) {
  int positions[43];
  const int count = objectives_by_precedence(phasing_side, positions);
  for (int p = 1; p <= count; ++p) {
    if (!positions[p]) continue;
    candidate_hex_list list;
    ai_objective_hex_list(list, positions[p]);
    for (int i = 0; i < list.count; ++i)
      if (found(list.x[i], list.y[i])) return true;
  }
  return false;
}

bool find_unsupplied_attrition_target(int& tx, int& ty) {
  return some_attacker_objective_hex([&](int x, int y) {
    if (!hex_on_map(x, y) || nation_side(hex_controller(hex_at(x, y))) != phasing_side) return false;
    return hex_has_unsupplied_unit(x, y) && target_toward_supply(x, y, tx, ty);
  });
}

// The neighbour's own hexside flag of the direction is read, as in the
// front-line test; the hex `except` does not count.
bool hex_faces_enemy_major_except(int side, int x, int y, int ex, int ey) {
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!neighbour_on_map(x, y, d, nx, ny) || (nx == ex && ny == ey)) continue;
    const hex_rec& h = hex_at(nx, ny);
    const int c = hex_controller(h);
    // Bit d - 1 of the neighbour's own land sides is tested, with the same direction index rather
    // than the opposite one. Controllers above the last major and controller 0 never count.
    if (!(hex_land_sides(h) & (1u << (d - 1))) || c > LAST_MAJOR) continue;
    if (nation_side(c) == enemy_side(side) && c != 0) return true;
  }
  return false;
}

// The attackers beside the target, counted by neighbour, decide whether
// the pass accepts it.
bool support_accepts(int pass, int tx, int ty) {
  if (pass >= 4) return true;
  const int held_by = nation_side(hex_controller(hex_at(tx, ty)));
  int single_neighbours = 0;
  bool lone_attacker_free = false;
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!neighbour_on_map(tx, ty, d, nx, ny)) continue;
    const hex_rec& n = hex_at(nx, ny);
    if (!(hex_land_sides(n) & (1u << (d - 1))) || nation_side(hex_controller(n)) == held_by) continue;
    if ((n.terrain_word & HEX_CAPITAL) || hex_landform(n) == LAND_FORTRESS) continue;
    int outlined = 0;
    for (const stack_rec* u = n.units; u; u = u->next)
      if (u->outline) ++outlined;
    if (outlined >= 2) return true;
    if (outlined == 1) {
      ++single_neighbours;
      if (!hex_faces_enemy_major_except(enemy_side(held_by), nx, ny, tx, ty)) lone_attacker_free = true;
    }
  }
  if (pass == 2) return single_neighbours > 1;
  if (pass == 3) return lone_attacker_free;
  return false;
}

bool find_attrition_target_by_pass(int pass, int& tx, int& ty) {
  return some_attacker_objective_hex([&](int x, int y) {
    if (!hex_on_map(x, y) || !attrition_target_ok(x, y)) {
      idle_tick();
      return false;
    }
    if (!support_accepts(pass, x, y)) return false;
    tx = x;
    ty = y;
    return true;
  });
}

// A target next to the attacker's unsupplied units comes first. Then passes 1 to 4 loosen the
// support needed. With no target, Done ends the choice.
void ai_choose_attrition_hex() {
  int x = 0, y = 0;
  bool found = find_unsupplied_attrition_target(x, y);
  for (int pass = 1; pass <= 4 && !found; ++pass) found = find_attrition_target_by_pass(pass, x, y);
  if (!found) {
    queue_done_key();
    return;
  }
  queue_hex_click(x, y);
  replay_or_close();
}

// ---- The retreat ----

bool mostly_water_hex(int x, int y) {
  int land = 0;
  for (unsigned sides = hex_land_sides(hex_at(x, y)); sides; sides >>= 1) land += sides & 1;
  return land < 3;
}

// Passes loosen in turn. Pass 1 needs a hex with no ground unit and mostly land, pass 2 room
// within stacking and mostly land, pass 3 room within stacking, and pass 4 anything.
bool retreat_pass_allows(int pass, int nation, int mx, int my) {
  switch (pass) {
    case 1: return !hex_has_ground_unit(mx, my) && !mostly_water_hex(mx, my);
    case 2: return stacking_state(nation, mx, my) == 0 && !mostly_water_hex(mx, my);
    case 3: return stacking_state(nation, mx, my) == 0;
    default: return true;
  }
}

// The cooperation and extra hex rules are checked only for the Axis. The hex must be friendly, or
// held by a nation at war both ways, and then empty. Minor nations are kept to their allowed or
// own hexes. Marked hexes and impassable hexsides are refused.
bool retreat_allowed(int nation, int x, int y, int d, int mx, int my) {
  if (phasing_side == SIDE_AXIS && (!cooperation_hex_allowed(mx, my, nation) || !extra_hex_rule_ok(mx, my, nation)))
    return false;
  const hex_rec& m = hex_at(mx, my);
  const bool friendly = hex_friendly_to_nation(nation, mx, my);
  if (!friendly && !at_war_both_ways(nation, hex_controller(m))) return false;
  if (nation > LAST_MAJOR && nation < NATION_COUNT) {
    if (nation_table[nation].status == STATUS_MINOR_ALLY ? !minor_ally_hex_allowed(mx, my, nation)
                                                         : hex_owner(m) != nation)
      return false;
  }
  if (m.marks || !hexside_passable(x, y, d, true)) return false;
  return friendly || !m.units;
}

// The click on a marked hex acts on its top unit, and the attacker's own
// units stay where they are: the first unit of the marked hexes that has to
// leave is brought to the top and its hex clicked.
bool select_first_retreating_hex(int& x, int& y) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) {
      if (!marked(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (must_leave(u)) {
          bring_unit_to_top(u, hx, hy);
          x = hx;
          y = hy;
          queue_hex_click(x, y);
          return true;
        }
    }
  return false;
}

// Nothing the defender may move is left in the marked hexes, or its click
// changed nothing: its Done ends the retreat rather than the same click
// again.
void end_retreat() {
  set_message_line("No unit is left that can retreat from the marked hexes");
  queue_done_key();
}

void ai_attrition_retreat(int x, int y) {
  const stack_rec* top = hex_at(x, y).units;
  int rx = 0, ry = 0;
  if (top && retreat_hex_choice(top->nationality, x, y, rx, ry))
    queue_hex_click(rx, ry);
  else
    queue_done_key();
}

// ---- The advance ----

stack_rec* pick_attrition_advancer(int nx, int ny, int tx, int ty, int pass, progress_guard& guard) {
  const hex_rec& n = hex_at(nx, ny);
  if (pass <= 2 && ((n.terrain_word & HEX_CAPITAL) || hex_landform(n) == LAND_FORTRESS)) return nullptr;
  const int ground = count_ground_units(nx, ny);
  if (ground == 0 || (ground == 1 && (pass == 1 || (pass == 2 && enemy_major_unit_adjacent(nx, ny))))) return nullptr;
  for (stack_rec* u = n.units; u; u = u->next) {
    if (u->kind != KIND_GROUND || !u->outline || u->supply == SUPPLY_OUT || guard.tried(u)) continue;
    if (!anglo_french_cooperation_ok(tx, ty, u->controller) || !extra_hex_rule_ok(tx, ty, u->controller)) continue;
    bring_unit_to_top(u, nx, ny);
    return unit_fits_advance_hex(nx, ny) ? u : nullptr;
  }
  return nullptr;
}

// One unit of (nx, ny) moves into (tx, ty); the hex is clicked again when
// the unit could go into more than one.
bool advance_once(int nx, int ny, int tx, int ty, int pass, progress_guard& guard) {
  stack_rec* u = pick_attrition_advancer(nx, ny, tx, ty, pass, guard);
  if (!u) return false;
  guard.before(u, nx, ny);
  queue_hex_click(nx, ny);
  replay_queued_input_now();
  const movement_work_rec* w = movement_work();
  if (w && w->selected_unit == u) {
    queue_hex_click(tx, ty);
    replay_queued_input_now();
  }
  return guard.replay_made_progress();
}

// An empty hex is tested with controller 0.
bool under_limit(int x, int y) {
  const stack_rec* top = hex_at(x, y).units;
  return stacking_state(top ? top->controller : 0, x, y) == 0;
}

// Units may advance from the neighbour in direction d: across a land
// hexside or a crossing, from a hex not itself taken.
bool advance_source(int tx, int ty, int d, int& nx, int& ny) {
  return neighbour_on_map(tx, ty, d, nx, ny) && hexside_passable(tx, ty, d, true) && !marked(nx, ny);
}

// Pass 1 keeps advancing from each direction until the target is full or a move is refused. Passes
// 2 and 3 try once per direction and stop as soon as the marked target holds units.
void advance_into(int tx, int ty, progress_guard& guard) {
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!advance_source(tx, ty, d, nx, ny)) continue;
    while (under_limit(tx, ty) && advance_once(nx, ny, tx, ty, 1, guard)) {
    }
  }
  for (int pass = 2; pass <= 3; ++pass) {
    if (marked(tx, ty) && hex_at(tx, ty).units) return;
    for (int d = 1; d <= 6; ++d) {
      int nx, ny;
      if (advance_source(tx, ty, d, nx, ny) && under_limit(tx, ty)) advance_once(nx, ny, tx, ty, pass, guard);
    }
  }
}

void ai_attrition_advance() {
  // One guard serves all marked hexes, so a unit tried for one hex is not tried for another.
  progress_guard guard;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (marked(x, y)) advance_into(x, y, guard);
  queue_done_key();
}

}  // namespace

// The defender gives up units from its lowest priorities first.
bool find_attrition_loss_unit(int category, int& x, int& y, int factors, int side, int strictness) {
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  for (int p = count; p >= 1; --p) {
    if (!positions[p]) continue;
    if (stack_rec* u = find_attrition_loss_in_objective(positions[p], category, factors, strictness, x, y)) {
      // Brought to the top so the click on its hex takes this unit.
      bring_unit_to_top(u, x, y);
      return true;
    }
  }
  return false;
}

// A target must be unmarked and hold units, lie on the option's front and be at war with its
// nation, and not be flagged for attack. It must also touch a marked enemy ground unit and a
// committed attacker. Finally, no foreign minor unit may stand beside it, and it must not be
// barred from attrition.
bool attrition_target_ok(int x, int y) {
  const attrition_option_rec* o = current_attrition_option();
  if (!o || !hex_on_map(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  if (h.marks || hex_unit_count(x, y) == 0) return false;
  if (!(hex_land_fronts(h) & front_index_to_bit(o->front)) || !at_war_both_ways(hex_controller(h), o->nation))
    return false;
  if (h.owner_word & HEX_ATTACKED) return false;
  const int holder = h.units->controller;
  if (!enemy_marked_ground_adjacent(holder, x, y, 1) || !adjacent_to_committed_attacker(holder, x, y, false))
    return false;
  return !foreign_minor_unit_adjacent(hex_owner(h), x, y) && !hex_barred_from_attrition(h, x, y);
}

// The first neighbour in direction order that passes the current pass's test and the retreat rules
// is taken, trying pass 1 before looser passes.
bool retreat_hex_choice(int nation, int x, int y, int& rx, int& ry) {
  for (int pass = 1; pass <= 4; ++pass)
    for (int d = 1; d <= 6; ++d) {
      int mx, my;
      if (!neighbour_on_map(x, y, d, mx, my) || !retreat_pass_allows(pass, nation, mx, my)) continue;
      if (!retreat_allowed(nation, x, y, d, mx, my)) continue;
      rx = mx;
      ry = my;
      return true;
    }
  return false;
}

void ai_attrition_step() {
  const movement_work_rec* w = movement_work();
  // Nothing is answered while clicks are still queued, so there is one answer per pending input.
  if (!w || input_queue) return;
  const bool attacker = side_is_computer(phasing_side), defender = side_is_computer(non_phasing_side());
  if (!current_attrition_option()) {
    if (attacker) queue_ai_done();  // every front is resolved
    return;
  }
  switch (w->attrition_stage) {
    case 1:
      if (attacker) queue_ai_done();
      return;
    case 2:
      if (defender) ai_attrition_defender_losses();
      return;
    case 3:
      if (attacker) ai_choose_attrition_hex();
      return;
    case 4:
      if (defender) {
        int x = 0, y = 0;
        // The retreat hex is chosen only once the game holds a selected unit after the click on
        // the marked hex.
        if (!select_first_retreating_hex(x, y) || !replay_made_progress()) {
          end_retreat();
          return;
        }
        // A top unit that is not a ground unit was displaced by the click:
        // the next call selects again.
        ai_dispatch_pending = 1;
        if (!movement_work() || !movement_work()->selected_unit) return;
        ai_attrition_retreat(x, y);
        replay_or_close();
      }
      return;
    case 5:
      if (attacker) ai_attrition_advance();
      return;
    default: return;
  }
}

void ai_accept_attrition_fronts() {
  show_ai_message(115);
  queue_ok_key();
}
