/*
 * Maps each (mode, sub-mode) pair to what a map click and the Done button do, using two static
 * tables searched in order. The four row builders fix the button rule for each kind of click
 * handler: at() runs its handler on the left button, with_button and with_selection pass every
 * button to the handler, and none() gives the left button nothing to do. find_row returns the
 * first row whose mode matches and whose sub-mode range holds the pair, so a catch-all row only
 * gets the sub-modes left over by the rows above it.
 */
#include "game/step_dispatch.h"

#include <iterator>

#include "game/ally_order.h"
#include "game/turn_flow.h"
#include "model/rules/mode_machine.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "operations/air/air_missions.h"
#include "operations/air/airdrops.h"
#include "operations/air/forced_rebase.h"
#include "operations/combat/attrition.h"
#include "operations/combat/combat_sequence.h"
#include "operations/combat/exploitation.h"
#include "operations/combat/ground_combat.h"
#include "operations/ground/ground_movement.h"
#include "operations/ground/overstacking.h"
#include "operations/ground/unit_reorganisation.h"
#include "operations/naval/interception.h"
#include "operations/naval/naval_movement.h"
#include "strategy/conquest/italian_surrender.h"
#include "strategy/diplomacy/declarations.h"
#include "strategy/diplomacy/front_option_costs.h"
#include "strategy/grants/grants.h"
#include "strategy/grants/murmansk_box.h"
#include "strategy/production/construction.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/setup/setup_phase.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "strategy/supply/supply.h"
#include "strategy/turn/end_of_turn.h"
#include "strategy/turn/urals_hex_pick.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int ANY = ANY_SUB_MODE;
constexpr click_buttons LEFT = click_buttons::left_runs;
constexpr click_buttons ANY_BUTTON = click_buttons::any_button;
constexpr click_buttons LEFT_ONLY = click_buttons::left_only;

// The odds flag is set only by the ground-combat rows (combat sub-modes 10 and 18).
step_click_row at(int mode, int first, int last, void (*fn)(int, int), bool odds = false) {
  return {mode, first, last, LEFT, fn, nullptr, nullptr, odds};
}
step_click_row with_button(int mode, int first, int last, void (*fn)(int, int, int)) {
  return {mode, first, last, ANY_BUTTON, nullptr, fn, nullptr, false};
}
// Each with_selection row runs build_hex_click, the only handler that receives
// dispatch_hex_click's selection.
step_click_row with_selection(int mode, int first, int last) {
  return {mode, first, last, ANY_BUTTON, nullptr, nullptr, build_hex_click, false};
}
// A row with no handler still claims its pair. For example, (MODE_DIPLOMACY, 3) passes the rows
// for sub-modes 1, 2 and 4 and stops at this catch-all, so a left click does nothing and any other
// button selects the hex.
step_click_row none(int mode, int first, int last) {
  return {mode, first, last, LEFT_ONLY, nullptr, nullptr, nullptr, false};
}

// A pair matches the first row that holds it; rows for "other" sub-modes
// follow the rows they leave out.
step_click_row click_rows[] = {
    with_selection(MODE_SETUP, ANY, ANY),
    at(MODE_SW_LOSSES, ANY, ANY, sw_air_loss_click),
    with_button(MODE_DIPLOMACY, 1, 1, declare_war_click),
    with_selection(MODE_DIPLOMACY, 2, 2),
    at(MODE_DIPLOMACY, 4, 4, destroy_unit_click),
    none(MODE_DIPLOMACY, ANY, ANY),
    with_button(MODE_MOVEMENT, 1, 1, naval_move_click),
    with_button(MODE_MOVEMENT, 2, 2, interception_click),
    at(MODE_MOVEMENT, 4, 4, ground_air_move_click),
    at(MODE_MOVEMENT, 5, 5, fleet_supply_click),
    at(MODE_MOVEMENT, 6, 6, africa_supply_click),
    at(MODE_MOVEMENT, 7, 7, africa_supply_click_second),
    at(MODE_MOVEMENT, 8, 8, murmansk_box_place_click),
    at(MODE_COMBAT, 1, 1, air_mission_click),
    at(MODE_COMBAT, 4, 5, air_mission_click),
    at(MODE_COMBAT, 12, 14, air_mission_click),
    at(MODE_COMBAT, 2, 2, airdrop_click),
    at(MODE_COMBAT, 9, 9, airdrop_click),
    at(MODE_COMBAT, 17, 17, airdrop_click),
    at(MODE_COMBAT, 3, 3, ground_air_move_click),
    at(MODE_COMBAT, 8, 8, ground_air_move_click),
    at(MODE_COMBAT, 11, 11, ground_air_move_click),
    at(MODE_COMBAT, 10, 10, ground_combat_click, true),
    at(MODE_COMBAT, 18, 18, ground_combat_click, true),
    at(MODE_COMBAT, 19, 20, attrition_click),
    with_button(MODE_COMBAT, 21, 21, interception_click),
    at(MODE_CONSTRUCTION, 2, 2, grant_escort_click),
    with_selection(MODE_CONSTRUCTION, ANY, ANY),
    at(MODE_SR, 1, 2, sr_hex_click),
    none(MODE_YEAR_START, ANY, ANY),
    at(MODE_SUPPLY, ANY, ANY, fleet_supply_click),
    at(MODE_UNIT_DIALOG, 1, 1, break_up_air_click),
    at(MODE_UNIT_DIALOG, 2, 2, combine_air_click),
    at(MODE_UNIT_DIALOG, 3, 3, place_airbase_click),
    at(MODE_UNIT_DIALOG, 4, 4, combine_naval_click),
    at(MODE_UNIT_DIALOG, 5, 5, remove_bridgehead_click),
    {MODE_GAME_OVER, ANY, ANY, ANY_BUTTON, nullptr, [](int x, int y, int) { select_hex(x, y); }, nullptr, false},
    at(MODE_ELIMINATE, ANY, ANY, overstack_elimination_click),
    at(MODE_URALS_HEX, ANY, ANY, pick_urals_hex_click),
    at(MODE_ITALIAN_FLEET_PORT, ANY, ANY, place_italian_fleet_click),
    at(MODE_PLACE_SEIZED_FLEET, ANY, ANY, seize_italian_fleet_click),
    at(MODE_SUEZ_FLEET, ANY, ANY, pick_suez_fleet_click),
    at(MODE_FORCED_REBASE, ANY, ANY, forced_rebase_click),
    at(MODE_PLACE_BOX_FLEETS, ANY, ANY, place_murmansk_fleet_click),
    at(MODE_PLACE_BOX_AIR, ANY, ANY, place_murmansk_air_click),
};


// Searched with the same first-match rule as click_rows. A pair with no row, such as
// (MODE_MOVEMENT, 3) or (MODE_COMBAT, 6), makes finish_step return without running anything. Only
// (MODE_DIPLOMACY, 3) has a second routine: it clears the hex marks before offering the next front
// options.
step_done_row done_rows[] = {
    {MODE_SETUP, ANY, ANY, next_setup_nation, nullptr},
    {MODE_DIPLOMACY, 1, 1, finish_declarations, nullptr},
    {MODE_DIPLOMACY, 2, 2, next_setup_nation, nullptr},
    {MODE_DIPLOMACY, 3, 3, clear_hex_marks, next_front_options},
    {MODE_DIPLOMACY, 4, 4, finish_unit_destruction, nullptr},
    {MODE_MOVEMENT, 1, 1, finish_naval_movement, nullptr},
    {MODE_MOVEMENT, 2, 2, resolve_interceptions, nullptr},
    {MODE_MOVEMENT, 4, 4, finish_ground_movement, nullptr},
    {MODE_MOVEMENT, 5, 5, end_fleet_supply_step, nullptr},
    {MODE_MOVEMENT, 6, 6, continue_africa_supply, nullptr},
    {MODE_MOVEMENT, 7, 7, finish_africa_supply, nullptr},
    {MODE_MOVEMENT, 8, 8, finish_murmansk_movement, nullptr},
    {MODE_COMBAT, 1, 1, finish_offensive_missions, nullptr},
    {MODE_COMBAT, 2, 2, finish_airdrop_step, nullptr},
    {MODE_COMBAT, 9, 9, finish_airdrop_step, nullptr},
    {MODE_COMBAT, 17, 17, finish_airdrop_step, nullptr},
    {MODE_COMBAT, 3, 3, finish_sea_transport_moves, nullptr},
    {MODE_COMBAT, 8, 8, finish_sea_transport_moves, nullptr},
    {MODE_COMBAT, 4, 4, finish_das_step, nullptr},
    {MODE_COMBAT, 5, 5, finish_das_interception, nullptr},
    {MODE_COMBAT, 10, 10, combat_resolution_step, nullptr},
    {MODE_COMBAT, 11, 11, finish_exploitation_movement, nullptr},
    {MODE_COMBAT, 12, 12, finish_exploitation_das, nullptr},
    {MODE_COMBAT, 13, 13, finish_exploitation_interception, nullptr},
    {MODE_COMBAT, 14, 14, finish_exploitation_intercept_das, nullptr},
    {MODE_COMBAT, 18, 18, finish_exploitation_combat, nullptr},
    {MODE_COMBAT, 19, 20, attrition_step, nullptr},
    {MODE_COMBAT, 21, 21, resolve_interceptions, nullptr},
    {MODE_CONSTRUCTION, 1, 1, next_setup_nation, nullptr},
    {MODE_CONSTRUCTION, 2, 2, grant_step_done, nullptr},
    {MODE_SR, 1, 2, finish_redeployment, nullptr},
    {MODE_YEAR_START, 1, 1, murmansk_sw_movement, nullptr},
    {MODE_SUPPLY, ANY, ANY, end_supply_phase, nullptr},
    {MODE_UNIT_DIALOG, 1, 1, end_break_up_air, nullptr},
    {MODE_UNIT_DIALOG, 2, 2, end_combine_air, nullptr},
    {MODE_UNIT_DIALOG, 3, 3, end_place_airbase, nullptr},
    {MODE_UNIT_DIALOG, 4, 4, end_combine_naval, nullptr},
    {MODE_UNIT_DIALOG, 5, 5, end_remove_bridgehead, nullptr},
    {MODE_FORCED_REBASE, ANY, ANY, finish_forced_rebase, nullptr},
};

// A linear scan in table order. A row whose first_sub_mode is ANY matches every sub-mode of its
// mode without reading last_sub_mode, so it would hide any narrower row of the same mode placed
// below it. For example, (MODE_CONSTRUCTION, 2) stops at the grant_escort_click row, while
// (MODE_CONSTRUCTION, 1) goes past it to the with_selection catch-all.
template <typename row_t, std::size_t n>
row_t* find_row(row_t (&rows)[n], int mode, int sub_mode) {
  for (row_t& row : rows) {
    if (row.mode != mode) continue;
    if (row.first_sub_mode == ANY || (sub_mode >= row.first_sub_mode && sub_mode <= row.last_sub_mode))
      return &row;
  }
  return nullptr;
}

}  // namespace

// These return non-const pointers into the static tables, so a change made through one affects
// every later dispatch of that pair.
step_click_row* find_step_click_row(int mode, int sub_mode) { return find_row(click_rows, mode, sub_mode); }
step_done_row* find_step_done_row(int mode, int sub_mode) { return find_row(done_rows, mode, sub_mode); }

void finish_step(int mode, int sub_mode) {
  const step_done_row* row = find_step_done_row(mode, sub_mode);
  // routine is called without a null check, so every row of done_rows must set it; then is
  // optional.
  if (!row) return;
  row->routine();
  if (row->then) row->then();
}

void dispatch_hex_click(int selection, int x, int y, int button) {
  const step_click_row* row = find_step_click_row(current_mode, current_sub_mode);
  if (!row) return;
  // An any_button row hands the whole click over, so select_hex is never called here. Both
  // pointers are tried, but each row in this table sets at most one of them.
  if (row->buttons == click_buttons::any_button) {
    if (row->with_selection) row->with_selection(selection, x, y, button);
    if (row->with_button) row->with_button(x, y, button);
  } else if (button != 1) {
    select_hex(x, y);
  } else if (row->at_hex) {
    row->at_hex(x, y);
  }
  if (row->redraws_odds) redraw_window(WIN_ODDS);
}

// This acts only in the two attrition sub-modes of combat. It calls attrition_click, which is also
// the map-click handler of combat sub-modes 19 and 20, with END_CHOICE_X as x and 0 as y instead
// of a real hex.
void dispatch_end_choice() {
  if (current_mode == MODE_COMBAT &&
      (current_sub_mode == SUB_COMBAT_ATTRITION || current_sub_mode == SUB_COMBAT_ATTRITION_LATE))
    attrition_click(END_CHOICE_X, 0);
}
