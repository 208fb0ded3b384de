// The map clicks of attrition combat, by the step the front is in.
#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/computer_player_calls.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/land_neighbours.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "operations/combat/attrition.h"
#include "operations/combat/attrition_fronts.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/ground/displacement.h"
#include "operations/ground/hex_capture.h"
#include "strategy/conquest/conquest.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"

namespace {

constexpr int LUXEMBOURG_X = 16, LUXEMBOURG_Y = 14;  // Luxembourg: its taker conquers it
constexpr int LUXEMBOURG_NATION = 21;

bool is_ground(const stack_rec* u) { return u && u->kind == KIND_GROUND; }
bool marked(int x, int y) { return (hex_at(x, y).marks & HEX_MARK_STEP) != 0; }

// A neighbour across a land or crossing hexside holds units, lies on the
// option's front and is held by the option nation's enemy.
bool faces_option_enemy(int x, int y) {
  return some_neighbour(x, y, true, [](int nx, int ny) { return hex_at(nx, ny).units && enemy_hex_on_option_front(nx, ny); });
}

// Step 1: the attacker frees units he needs for his offensive, or commits more.
void adjust_commitment(movement_work_rec& work, int x, int y) {
  stack_rec* u = hex_at(x, y).units;
  if (u && u->outline == 1) {
    if (!adjacent_to_offensive_enemy(x, y)) return;
    u->outline = 0;
    work.attack_factors -= unit_factors(u);
    redraw_hex(x, y);
    return;
  }
  const int minor = combat_subturn_minor();
  if (!u || (minor ? u->controller != minor : nation_side(u->controller) != phasing_side)) {
    show_mess_message(50);
    return;
  }
  if (!is_ground(u) || u->used || u->outline || !faces_option_enemy(x, y)) return;
  u->outline = 1;
  work.attack_factors += unit_factors(u);
  redraw_hex(x, y);
}

// The clicked hex is one the defender may lose on this front: the enemy
// holds it, a ground unit stands in it and the counter on top is not the
// attacker's. A player turns the stack with the right button to bring the
// counter he means to the top.
bool defender_hex(int x, int y) {
  const stack_rec* top = hex_at(x, y).units;
  return top && setup_order_of(top->nationality) != phasing_side && enemy_hex_on_option_front(x, y) &&
         hex_has_ground_unit(x, y);
}

// Why a click of the defender's loss step or the attacker's hex step is
// refused, for the error line.
const char* refusal_off_front(int stage) {
  return stage == 2 ? "Choose a ground unit of the defender in a marked hex of this front"
                    : "Choose an enemy-held hex of this front";
}

// Step 2: the defender eliminates the top unit of the hex, which must be a
// ground unit: one under an air unit or air base is brought up first with
// the right button.
void eliminate_defender_unit(movement_work_rec& work, int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  if (!is_ground(top)) {
    show_error_line("Select a ground unit for attrition resolution");
    return;
  }
  eliminate_unit(hex_at(x, y).units, top);
  if (!hex_has_ground_unit(x, y)) hex_at(x, y).owner_word |= HEX_ATTACKED;
  redraw_hex(x, y);
  --work.units_to_lose;
  attrition_step();
}

// A committed, supplied ground unit at war with the nation stands next to
// the hex.
bool enemy_marked_ground_adjacent(int nation, int x, int y) {
  return some_neighbour(x, y, true, [nation](int nx, int ny) {
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->outline && is_ground(u) && u->supply != SUPPLY_OUT && at_war_both_ways(u->controller, nation)) return true;
    return false;
  });
}

bool hex_never_taken(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  const unsigned land = hex_landform(h);
  return foreign_minor_unit_adjacent(hex_owner(h), x, y) || (h.terrain_word & (HEX_CAPITAL | HEX_OBJECTIVE)) ||
         land == LAND_FORTRESS || land == LAND_ISLAND_FORT || hex_has_bridgehead(x, y);
}

// Step 3: the attacker names a hex the defender must leave.
void take_hex(movement_work_rec& work, int x, int y) {
  const int holder = hex_controller(hex_at(x, y));
  if (hex_at(x, y).owner_word & HEX_ATTACKED) {
    show_error_line("This hex was empty before attrition and is ineligble for attrition hex selection");
    return;
  }
  if (!adjacent_to_committed_attacker(holder, x, y, false)) {
    set_message_line("Select an enemy-occupied hex that is adjacent to a red-outlined unit, or press Done");
    return;
  }
  if (!enemy_marked_ground_adjacent(holder, x, y)) {
    set_message_line("You must have a unit in supply that is adjacent to the enemy occupied hex");
    return;
  }
  if (hex_never_taken(x, y) || work.hexes_lost <= 0) {
    show_error_message(97);
    return;
  }
  hex_at(x, y).marks |= HEX_MARK_STEP;
  redraw_hex(x, y);
  --work.hexes_lost;
  work.attrition_stage = 4;
  ai_dispatch_pending = 1;
  set_message_line("Defender: Select a marked ground unit to retreat");
}

// The minor-country rules for a unit entering the hex; the refusal shown.
bool minor_may_enter(const stack_rec* u, int x, int y, const char* ally_refusal) {
  const int n = u->nationality;
  if (n <= LAST_MAJOR || n >= NATION_COUNT) return true;
  if (nation_table[n].status == STATUS_MINOR_ALLY) {
    if (minor_ally_hex_allowed(x, y, n)) return true;
    show_error_line(ally_refusal);
    return false;
  }
  if (hex_owner(hex_at(x, y)) == n) return true;
  show_error_line("Minor country units cannot leave their country");
  return false;
}

int retreat_refusal(const stack_rec* u, int sx, int sy, int x, int y) {
  const int c = u->controller;
  const int holder = hex_controller(hex_at(x, y));
  const int d = hex_direction(sx, sy, x, y);
  if (!d) return 98;
  if (!cooperation_hex_allowed(x, y, c)) {
    show_error_line("Anglo-French cooperation prohibits this attrition retreat.");
    return -1;
  }
  if (!hex_friendly_to_nation(c, x, y) && !at_war_both_ways(c, holder)) {
    show_error_line("You may only retreat into a friendly or enemy hex");
    return -1;
  }
  if (!hexside_passable(sx, sy, d, true)) return 98;
  if (hex_has_enemy_unit(c, x, y)) return 99;
  if (marked(x, y)) return 100;
  if (!minor_may_enter(u, x, y, "This minor allied unit cannot advance into this hex")) return -1;
  if (setup_order_of(c) > 2 && holder != c) return 101;
  if (!(at_war_both_ways(c, holder) || relation_nibble(c, holder) == REL_ALLIED || holder == c)) return 102;
  return 0;
}

void after_retreat_click(movement_work_rec& work) {
  ai_dispatch_pending = 1;  // a computer-run defender retreats the next unit
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (marked(x, y) && hex_at(x, y).units) return;
  work.attrition_stage = work.hexes_lost > 0 ? 3 : 5;
  ai_dispatch_pending = 1;
  // A computer-run attacker advances first and ends the step with its own
  // Done; closing the step here would leave the emptied hexes to nobody.
  if (work.attrition_stage == 5 && side_is_computer(phasing_side)) return;
  attrition_step();
  set_message_line("Attacker: Select one or two adjacent red-outlined units to advance");
}

// Step 4: the defender moves his units out of the marked hexes.
void retreat_click(movement_work_rec& work, int x, int y) {
  stack_rec* selected = work.selected_unit;
  if (!selected) {
    stack_rec* top = hex_at(x, y).units;
    if (!top || !marked(x, y)) {
      show_mess_message(52);
      return;
    }
    if (top->kind == KIND_GROUND) {
      top->outline = 1;
      work.selected_unit = top;
      work.start_x = x;
      work.start_y = y;
      redraw_hex(x, y);
      ai_dispatch_pending = 1;
      show_mess_message(51);
      return;
    }
    displace_units_of_kind(top->kind, x, y);
    redraw_hex(x, y);
    after_retreat_click(work);
    return;
  }
  const int sx = work.start_x, sy = work.start_y;
  if (x == sx && y == sy) {
    selected->outline = 0;
    work.selected_unit = nullptr;
    redraw_hex(x, y);
    set_message_line("Choose a marked hex to retreat from.");
    return;
  }
  if (int rule = retreat_refusal(selected, sx, sy, x, y)) {
    if (rule > 0) show_error_message(rule);
    return;
  }
  const bool into_enemy = at_war_both_ways(selected->controller, hex_controller(hex_at(x, y)));
  move_unit_to_hex(selected, sx, sy, x, y);
  selected->outline = 0;
  work.selected_unit = nullptr;
  if (into_enemy) take_hex_control(selected->controller, x, y, &work);
  redraw_hex(sx, sy);
  redraw_hex(x, y);
  after_retreat_click(work);
}

// The taker of the capital at (16, 14) conquers its nation; a unit that
// advanced without being picked first does so only when that changes who
// holds it.
void advance_into_luxembourg(int controller, bool picked_first, movement_work_rec& work) {
  nation_rec& n = nation_table[LUXEMBOURG_NATION];
  if (!picked_first && n.occupier == controller) return;
  update_minor_recapture(LUXEMBOURG_NATION, controller);
  n.occupier = static_cast<std::uint8_t>(controller);
  if (!picked_first) work.capital_captured_by[LUXEMBOURG_NATION] = static_cast<std::uint8_t>(controller);
}

void advance_unit(movement_work_rec& work, stack_rec* u, int sx, int sy, int x, int y, bool picked_first) {
  if (at_war_both_ways(u->controller, hex_controller(hex_at(x, y)))) take_hex_control(u->controller, x, y, &work);
  u->outline = 0;
  u->used = USE_USED;
  move_unit_to_hex(u, sx, sy, x, y);
  if (x == LUXEMBOURG_X && y == LUXEMBOURG_Y) advance_into_luxembourg(u->controller, picked_first, work);
  redraw_hex(sx, sy);
  redraw_hex(x, y);
}

int advance_refusal(const stack_rec* u, int x, int y) {
  if (stacking_state(u->controller, x, y) != 0) return 104;
  if (u->supply == SUPPLY_OUT) return 105;
  if (!cooperation_hex_allowed(x, y, u->controller) || !extra_hex_rule_ok(x, y, u->controller)) return 106;
  return 0;
}

// Step 5, a unit clicked first: it advances into its one emptied
// neighbour, or waits for the player to pick among several.
void pick_advancing_unit(movement_work_rec& work, int x, int y) {
  stack_rec* u = hex_at(x, y).units;
  if (!u || u->outline != 1) {
    show_error_line("Choose a marked unit");
    return;
  }
  int count = 0, mx = 0, my = 0;
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, false)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny) || !marked(nx, ny)) continue;
    ++count;
    mx = nx;
    my = ny;
  }
  if (count == 0) {
    show_error_message(103);
    return;
  }
  if (count > 1) {
    work.selected_unit = u;
    work.start_x = x;
    work.start_y = y;
    set_message_line("Select which adjacent marked hex you want the unit to advance to");
    return;
  }
  if (hex_at(x, y).marks) return;
  if (int rule = advance_refusal(u, mx, my)) {
    show_error_message(rule);
    return;
  }
  advance_unit(work, u, x, y, mx, my, false);
}

// Step 5, the hex chosen for the unit picked before.
void advance_picked_unit(movement_work_rec& work, int x, int y) {
  stack_rec* u = work.selected_unit;
  const int sx = work.start_x, sy = work.start_y;
  if (!marked(x, y) || !hex_direction(sx, sy, x, y)) {
    set_message_line("Select which adjacent marked hex you want the unit to advance to");
    return;
  }
  if (!minor_may_enter(u, x, y, "This minor allied unit cannot advance into this hex")) return;
  if (u->supply == SUPPLY_OUT) {
    show_error_message(105);
    return;
  }
  if (stacking_state(u->controller, x, y) != 0) {
    show_error_message(104);
    set_message_line("No advance allowed. Stacking Limits");
    return;
  }
  if (setup_order_of(u->nationality) == 0 && hex_owner(hex_at(x, y)) != u->nationality) {
    show_error_message(107);
    return;
  }
  work.selected_unit = nullptr;
  advance_unit(work, u, sx, sy, x, y, true);
  set_message_line("Attacker: Select one or two adjacent red-outlined units to advance");
}

}  // namespace

void attrition_click(int x, int y) {
  movement_work_rec* work = movement_work();
  if (!work || !current_attrition_option()) return;
  const int stage = work->attrition_stage;
  if (x == END_CHOICE_X && (stage == 2 || stage == 3)) {
    work->hexes_lost = 0;
    attrition_step();
    return;
  }
  if (!hex_in_grid(x, y)) return;
  switch (stage) {
    case 1: adjust_commitment(*work, x, y); return;
    case 2:
    case 3:
      if (stage == 3 && marked(x, y)) {
        hex_at(x, y).marks &= static_cast<std::uint8_t>(~HEX_MARK_STEP);
        ++work->hexes_lost;
        redraw_hex(x, y);
        set_message_line_count("Attacker: Select up to %d adjacent hex(es) that the defender must retreat from",
                               work->hexes_lost);
        return;
      }
      if (!defender_hex(x, y)) {
        if (!side_is_computer(attrition_side_to_act())) show_error_line(refusal_off_front(stage));
        return;
      }
      if (stage == 2)
        eliminate_defender_unit(*work, x, y);
      else
        take_hex(*work, x, y);
      return;
    case 4: retreat_click(*work, x, y); return;
    case 5:
      if (work->selected_unit)
        advance_picked_unit(*work, x, y);
      else
        pick_advancing_unit(*work, x, y);
      return;
    default: return;
  }
}

void mark_defender_choices() {
  clear_defender_choices();
  int first_x = 0, first_y = 0;
  if (find_attrition_target(first_x, first_y)) show_hex(first_x, first_y);
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (defender_hex(x, y)) {
        hex_at(x, y).marks |= HEX_MARK_SECOND;
        redraw_hex(x, y);
      }
}

void clear_defender_choices() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_at(x, y).marks & HEX_MARK_SECOND) {
        hex_at(x, y).marks &= static_cast<std::uint8_t>(~HEX_MARK_SECOND);
        redraw_hex(x, y);
      }
}
