/*
 * Handles the Done of each nation-by-nation step. next_setup_nation first decides whether the
 * current nation may leave, using the USSR surrender question in construction and the placement
 * checks in set-up and ally set-up. It then does the nation's closing work, advances entry_index
 * and makes the next queued entry current. When the queue runs out it releases the work buffer and
 * ends the step by mode: a new game starts its first turn, an ally set-up opens the front options,
 * and construction goes on to the grant phase. The 1944 Italian fleet runs a nested event loop
 * until place_italian_fleet_click sets dialog_done.
 */
#include "strategy/setup/setup_phase.h"

#include <cstdio>

#include "model/files/scenario.h"
#include "model/rules/computer_player_calls.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/conquest/conquest.h"
#include "strategy/conquest/ussr_collapse.h"
#include "strategy/conquest/vichy_france.h"
#include "strategy/diplomacy/front_options.h"
#include "strategy/grants/grants.h"
#include "strategy/production/build_panel.h"
#include "strategy/production/force_pool_arrivals.h"
#include "strategy/setup/setup_queue.h"
#include "strategy/setup/setup_restrictions.h"
#include "strategy/setup/setup_room.h"
#include "ui/map/map_view.h"
#include "ui/screens/calendar_window.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/slider.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int ITALIAN_FLEET_SLOT = 12;
// Leftover naval factors become free fleet builds, one per 9 factors: 20 factors left give 2.
constexpr int FLEET_FACTORS = 9;

bool ally_setup() { return current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP; }

// The surrender question of the USSR's Done in construction: No keeps it
// building.
bool ussr_may_leave(const setup_work_rec& work) {
  // Only a USSR run by a person is asked; any other nation, or a computer-run Allied side, leaves
  // at once.
  if (work.nation != NATION_USSR || (computer_control & SIDE_ALLIES)) return true;
  int request = 1;
  // A result of 0 means no surrender is pending. Otherwise request holds the factor count shown in
  // the question.
  if (check_ussr_surrender(&request) == 0) return true;
  char text[120];
  std::snprintf(text, sizeof text,
                "The USSR will surrender unless it builds %d ground/air factors, Are you sure you wish to surrender?",
                request);
  const char* const lines[] = {text};
  // Yes lets the USSR leave and surrender; No keeps it at its construction.
  return ask_yes_no(lines, 1) != 0;
}

// Only minors get the capital check. In an ally set-up every minor but Vichy is checked; elsewhere
// every minor that is not a minor ally is checked.
bool capital_check_applies(const setup_work_rec& work) {
  if (work.nation <= LAST_MAJOR) return false;
  if (ally_setup()) return work.nation != NATION_VICHY;
  return work.handled->status != STATUS_MINOR_ALLY;
}

bool setup_may_leave(const setup_work_rec& work) {
  const nation_rec& n = *work.handled;
  // When the set-up restrictions fail, the nation stays current with no further check.
  if (current_mode == MODE_SETUP && check_setup_restrictions(work.nation)) return false;
  const bool capital_bare = capital_check_applies(work) && !capital_has_ground_unit(work.nation);
  // Factors no counter left in the pool can take cannot be placed; they
  // must not hold the set-up for ever.
  const bool air_left = n.air_to_place > 0 && largest_pool_air(work.nation, n.air_to_place) != NO_POOL_SLOT;
  const bool naval_left = n.naval_to_place > 0 && largest_pool_fleet(work.nation, n.naval_to_place) != NO_POOL_SLOT;
  const bool factors_left = current_mode == MODE_SETUP && (air_left || naval_left);
  const bool units_left = pool_has_ground_unit(n) || factors_left;
  // Leaving is allowed only with a garrisoned capital and nothing placeable left in the pool.
  if (!capital_bare && !units_left) return true;
  if (side_is_computer(work.side)) {
    // The computer's set-up is held as a person's is while its own country
    // has room for what it left; nobody answers a box for it, so the line
    // says why, and it is asked to place again.
    if (current_mode == MODE_SETUP && setup_room_left(work.nation)) {
      set_message_line("You must setup all of this nations units");
      return false;
    }
    // What found no legal hex stays in the force pool rather than the
    // set-up waiting for it.
    set_message_line("Units that found no room stay in the force pool");
    return true;
  }
  // The capital reason is named first, because both conditions may hold at once.
  show_message_box(capital_bare ? "You must place a ground unit in the capital of the country"
                                 : "You must setup all of this nations units");
  return false;
}

// After Germany's 1944 set-up the Axis places the Italian fleet it holds.
void place_italian_fleet() {
  // A queued OK key dismisses the box for a computer-run Axis, since nobody would answer it.
  if (computer_control & SIDE_AXIS) queue_ok_key();
  show_message_box("Select a German-controlled Mediterranean port to place a 6-factor Italian fleet in");
  push_mode(MODE_ITALIAN_FLEET_PORT, 0);
  while (!dialog_done) run_event_loop();
  dialog_done = 0;
  // Answering the port used up the call that asks the computer to play, and
  // the set-up goes on with the next nation.
  ai_dispatch_pending = 1;
}

void finish_new_game_setup() {
  show_message_box("Setup is now complete, and play will commence");
  computer_player.apply_level_handicap();
  computer_player.update_spending_limits();
  set_mode(MODE_SW_LOSSES, 0);
  if (scenario == SCENARIO_1942 || scenario == SCENARIO_1944) {
    // In the 1942 and 1944 scenarios every front_line entry is cleared before the map is redrawn.
    for (hexside_line_entry& entry : front_line) entry = hexside_line_entry{};
    redraw_window(WIN_MAP);
  }
  hand_on.start_first_turn();
}

void finish_ally_setup() {
  set_mode(0, SUB_DIPLOMACY_FRONT_OPTIONS);
  set_turn_indicator(phasing_side);
  open_front_options();
}

void finish_construction() {
  set_turn_indicator(phasing_side);
  const nation_rec& france = nation_table[NATION_FRANCE];
  if (france.setup_order != ORDER_ALLIED_MAJOR && (vichy_state == 0 || vichy_state == 999) &&
      nation_table[NATION_VICHY].status != STATUS_CONQUERED)
    offer_vichy_attempts();
  check_ussr_surrender_at_build();
  start_grant_phase();
}

}  // namespace

void next_setup_nation() {
  // This is set before any return, so the computer is asked to play even when the nation stays
  // current.
  ai_dispatch_pending = 1;
  prompt_for_unit_type();
  setup_work_rec* work = setup_work();
  if (!work) return;
  const int mode = current_mode;
  const bool ally = ally_setup();
  // handled is null until an entry has been made current; the leave checks and the index step then
  // do not apply, and the current entry_index is used.
  if (work->handled) {
    if (mode == MODE_CONSTRUCTION && !ussr_may_leave(*work)) return;
    if ((mode == MODE_SETUP || ally) && !setup_may_leave(*work)) return;
    if (mode == MODE_SETUP && work->nation == NATION_GERMANY && scenario == SCENARIO_1944) place_italian_fleet();
    remove_slider(WIN_HEX_INFO);
    if (mode == MODE_SETUP) {
      // Arrivals are delivered and free fleet builds recorded only in the set-up of a new game,
      // and the builds only for majors.
      deliver_arrivals(work->nation, 0);
      if (work->nation <= LAST_MAJOR) fleet_builds_free[work->nation] = work->handled->naval_to_place / FLEET_FACTORS;
    }
    work->entry_index++;
  }
  if (work->entry_index < work->entry_count) {
    make_setup_entry_current(work->entry_index);
    if (mode == MODE_CONSTRUCTION) complete_fleet_construction(work->nation);
  } else {
    // The work buffer is released before the finishing steps, which start from no buffer.
    set_work_buffer(WORKBUF_NONE);
    if (mode == MODE_SETUP)
      finish_new_game_setup();
    else if (ally)
      finish_ally_setup();
    else if (mode == MODE_CONSTRUCTION)
      finish_construction();
  }
  redraw_window(WIN_HEX_INFO);
}

void place_italian_fleet_click(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  hex_rec& h = hex_at(x, y);
  bool mediterranean = ((hex_water_fronts(h) | hex_land_fronts(h)) & FRONT_MED) != 0;
  // A wrong hex leaves the mode pushed, so the player can click again.
  if (hex_controller(h) != NATION_GERMANY || !(h.terrain_word & HEX_PORT) || !mediterranean) {
    set_message_line("You must Select a German-controlled Meditterranean port");
    return;
  }
  stack_rec* fleet = make_stack(NATION_ITALY, NATION_ITALY, ITALIAN_FLEET_SLOT, 1);
  // When make_stack returns no stack, nothing is placed, but the hex is redrawn and the mode still
  // ends.
  if (fleet) {
    fleet->controller = NATION_GERMANY;
    push_unit(h.units, fleet);
  }
  redraw_hex(x, y);
  pop_mode();
  dialog_done = 1;
}
