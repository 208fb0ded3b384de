/*
 * Runs the two Africa supply steps between the fleet supply step and ground movement. Units marked
 * SUPPLY_AFRICA wait for the first allowance, from africa_limit_left, and those marked
 * SUPPLY_AFRICA_SECOND wait for a second allowance cut down by Allied fleets and air along a sea
 * lane. In an open step each waiting unit is outlined, a click toggles the outline of a hex's top
 * unit within the allowance, and Done supplies the units left without an outline. Control passes
 * start_africa_supply, continue_africa_supply, finish_africa_supply, then ground movement, with
 * the allowances kept in africa_supply_left and africa_supply_left_second.
 */
#include "strategy/supply/africa_supply.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/ground/unit_outlines.h"
#include "model/rules/north_africa.h"
#include "strategy/supply/supply.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

namespace {

struct hex_point {
  int x, y;
};
constexpr hex_point lane_fleet_hexes[] = {{36, 30}, {35, 33}, {35, 35}, {33, 37}};
constexpr hex_point lane_air_hexes[] = {{33, 32}, {33, 33}, {34, 32}, {34, 31}};
constexpr hex_point watch_hexes[] = {{26, 32}, {27, 32}, {28, 32}, {29, 31}, {33, 32}, {33, 33}, {34, 32}, {34, 31}};

int order_of(int n) { return n > 0 && n < NATION_COUNT ? nation_table[n].setup_order : 0; }

template <std::size_t N>
int factors_at(const hex_point (&hexes)[N], int kind, int order) {
  int sum = 0;
  for (const hex_point& p : hexes)
    for (const stack_rec* u = hex_at(p.x, p.y).units; u; u = u->next)
      if (u->kind == kind && order_of(u->controller) == order) sum += unit_factors(u);
  return sum;
}

template <typename Visit>
void each_unit_in(int state, Visit visit) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->supply == state) visit(*u, x, y);
}

int factors_waiting(int state) {
  int sum = 0;
  each_unit_in(state, [&](stack_rec& u, int, int) { sum += unit_factors(&u); });
  return sum;
}

void prompt_allowance(int left) {
  char text[100];
  std::snprintf(text, sizeof text, "Select up to %d factors' worth of purple-outlined units in Africa to put in supply",
                left);
  set_message_line(text);
}

// Outlines the units waiting for the allowance, the last of each hex on top.
void open_africa_step(int sub_mode, int state, int left) {
  clear_unit_outlines();
  set_mode(0, sub_mode);
  each_unit_in(state, [](stack_rec& u, int x, int y) {
    u.outline = 1;
    redraw_hex(x, y);
  });
  // The click handler looks only at a hex's top unit, so one waiting unit per hex, the last in its
  // list, is raised to be clickable.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      stack_rec* last = nullptr;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->supply == state) last = u;
      if (last) bring_unit_to_top(last, x, y);
    }
  prompt_allowance(left);
}

void choose_africa_unit(int x, int y, int state, std::int32_t& left) {
  stack_rec* top = hex_in_grid(x, y) ? hex_at(x, y).units : nullptr;
  if (!top || top->supply != state) {
    show_mess_message(3);
    return;
  }
  int factors = unit_factors(top);
  // An outlined unit is not yet chosen: choosing it takes its factors off the allowance, and a
  // second click gives them back. With 5 left, a 3-factor unit leaves 2 and a second click
  // restores 5; a 6-factor unit is refused.
  if (top->outline) {
    if (factors > left) {
      show_mess_message(4);
      return;
    }
    top->outline = 0;
    left -= factors;
  } else {
    top->outline = 1;
    left += factors;
  }
  redraw_hex(x, y);
  prompt_allowance(left);
}

bool more_to_choose(int left) {
  // With nothing left no question is asked; a yes keeps the player in the step, since the caller
  // then returns.
  if (left == 0) return false;
  static const char* const lines[] = {"You can supply more German factors in Africa; do you wish to?"};
  return ask_yes_no(lines, 1) != 0;
}

// The chosen units (no outline) of the state are supplied; the others wait.
void supply_chosen(int state) {
  each_unit_in(state, [](stack_rec& u, int x, int y) {
    if (u.outline) return;
    u.supply = SUPPLY_IN;
    redraw_hex(x, y);
  });
}

void begin_ground_movement(const char* prompt) {
  clear_unit_outlines();
  set_mode(0, SUB_MOVE_GROUND_AIR);
  set_message_line(prompt);
}

}  // namespace

int first_africa_allowance() {
  africa_supply_left = africa_limit_left();
  // Strictly more: with an allowance of 4, waiting units of 4 factors need no step, while 5
  // factors need one.
  return factors_waiting(SUPPLY_AFRICA) > africa_supply_left ? 1 : 0;
}

int second_africa_allowance() {
  africa_supply_left_second = AFRICA_SUPPLY_LIMIT;
  int allied_fleets = factors_at(lane_fleet_hexes, KIND_NAVAL, ORDER_ALLIED_MAJOR);
  // Nothing is taken off while no Allied air stands on any watch hex and the Allied fleets on the
  // lane are no stronger than the Axis ones.
  if (factors_at(watch_hexes, KIND_AIR, ORDER_ALLIED_MAJOR) == 0 &&
      allied_fleets <= factors_at(lane_fleet_hexes, KIND_NAVAL, ORDER_AXIS_MAJOR))
    return 0;
  // Only air on the four lane hexes, which are also the last four watch hexes, reduces the
  // allowance: 3 Allied fleet factors and 4 air factors take 7 off AFRICA_SUPPLY_LIMIT, and a
  // result of 0 or less closes the lane.
  africa_supply_left_second -= allied_fleets + factors_at(lane_air_hexes, KIND_AIR, ORDER_ALLIED_MAJOR);
  if (africa_supply_left_second <= 0) return 2;
  return factors_waiting(SUPPLY_AFRICA_SECOND) > africa_supply_left_second ? 1 : 0;
}

void start_africa_supply() {
  bool malta_allied = order_of(hex_controller(hex_at(MALTA_X, MALTA_Y))) == ORDER_ALLIED_MAJOR;
  // The step opens only on an Axis turn with Malta held by an Allied major and more factors
  // waiting than the allowance; otherwise the allowance is zeroed and each SUPPLY_AFRICA unit
  // without an outline is supplied at once.
  if (phasing_side == SIDE_AXIS && malta_allied && first_africa_allowance()) {
    open_africa_step(SUB_MOVE_AFRICA_SUPPLY_FIRST, SUPPLY_AFRICA, africa_supply_left);
    return;
  }
  africa_supply_left = 0;
  continue_africa_supply();
}

void africa_supply_click(int x, int y) { choose_africa_unit(x, y, SUPPLY_AFRICA, africa_supply_left); }

void africa_supply_click_second(int x, int y) {
  choose_africa_unit(x, y, SUPPLY_AFRICA_SECOND, africa_supply_left_second);
}

void continue_africa_supply() {
  if (current_sub_mode == SUB_MOVE_AFRICA_SUPPLY_FIRST && more_to_choose(africa_supply_left)) return;
  supply_chosen(SUPPLY_AFRICA);
  switch (second_africa_allowance()) {
    // A closed lane goes straight to ground movement: the SUPPLY_AFRICA_SECOND units are not
    // supplied and keep that state.
    case 2: begin_ground_movement("Select Ground/Air Unit to Move/Stage"); break;
    case 1: open_africa_step(SUB_MOVE_AFRICA_SUPPLY_SECOND, SUPPLY_AFRICA_SECOND, africa_supply_left_second); break;
    default:
      africa_supply_left_second = 0;
      finish_africa_supply();
      break;
  }
}

void finish_africa_supply() {
  if (current_sub_mode == SUB_MOVE_AFRICA_SUPPLY_SECOND && more_to_choose(africa_supply_left_second)) return;
  supply_chosen(SUPPLY_AFRICA_SECOND);
  begin_ground_movement("Select and move/stage ground/air unit(s)");
  reset_movement_selection();
}
