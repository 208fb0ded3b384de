/*
 * Runs the game turn: it starts each game turn, settles which side moves first, opens each
 * player-turn with its warnings and declarations, and ends each player-turn. A game turn runs
 * start_game_turn, then start_player_turn and end_player_turn for the first side, then the same
 * pair for the second side, and then start_game_turn again unless a year start takes over. Global
 * state (turn_number, phasing_side, first_side, russian_winter, nation_table) carries the turn
 * between these calls, and fixed turn numbers trigger scenario events.
 */
#include "game/turn_flow.h"

#include <cstdio>

#include "game/ally_order.h"
#include "game/game_over.h"
#include "game/save_dialog.h"
#include "model/files/saved_games.h"
#include "model/rules/hex_lists.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/us_forces.h"
#include "model/rules/victory.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/ground/control_snapshot.h"
#include "operations/ground/fortress_groups.h"
#include "operations/ground/stranded_units.h"
#include "operations/naval/naval_movement_step.h"
#include "strategy/diplomacy/soviet_war_permission.h"
#include "strategy/production/force_pool_arrivals.h"
#include "strategy/production/year_start.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/setup/minor_ally_setup.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "strategy/supply/sevastopol_fortress.h"
#include "strategy/turn/phase_caption.h"
#include "strategy/turn/russian_winter.h"
#include "ui/screens/calendar_window.h"
#include "ui/screens/nation_banner.h"
#include "ui/screens/side_number.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {
// Turns 3, 7, 11 and so on are the turns where Russian Winter is decided.
bool winter_turn() { return turn_number % 4 == 3; }
const char* side_words(int side) { return side == SIDE_AXIS ? "The Axis" : "The Allies"; }

void show_text(const char* text) { show_message_box(text); }

template <typename... Args>
void show_format(const char* format, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  show_message_box(text);
}

// Axis major units standing in Soviet-owned hexes, East Europe's aside.
int count_axis_units_in_ussr() {
  int count = 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != NATION_USSR) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->nationality < NATION_COUNT && u->nationality != 10 &&
            nation_table[u->nationality].setup_order == ORDER_AXIS_MAJOR)
          count++;
    }
  return count;
}

void ask_postpone_russian_winter() {
  // The total is one plus four die rolls, and the question is asked only when fewer Axis major
  // units than that stand in Soviet hexes. For example, rolls of 2, 3, 4 and 5 give 15: with 14
  // units the U.S.S.R. may choose, with 15 the winter is announced at once.
  int total = 1;
  for (int i = 0; i < 4; i++) total += roll_die();
  if (count_axis_units_in_ussr() < total) {
    static const char* const question[] = {"Does the U.S.S.R. wish to postpone Russian Winter effects?"};
    // The computer never postpones the winter.
    if (computer_control & SIDE_ALLIES) queue_yes_no_key(0);
    // A yes sets russian_winter to 2 and skips the announcement; start_game_turn announces a
    // winter in state 2 on the next winter turn.
    if (ask_yes_no(question, 1)) {
      russian_winter = 2;
      return;
    }
  }
  announce_russian_winter();
}

void warn_capitals() {
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    if (nation_table[n].status != STATUS_CAPITAL_LOST) continue;
    // The phasing Axis is warned about nations from NATION_GERMANY up, and the phasing Allies
    // about nations up to NATION_USA.
    bool warn = (n >= NATION_GERMANY && phasing_side == SIDE_AXIS) || (n <= NATION_USA && phasing_side == SIDE_ALLIES);
    if (!warn) continue;
    play_sound("warning.raw");
    show_format("%s must recapture %s this turn or %s will fall", side_words(phasing_side), capital_name(n),
                nation_names[n]);
  }
}

void warn_minors() {
  for (int n = 7; n < NATION_COUNT; n++) {
    int conqueror = minor_conqueror[n];
    if (conqueror <= 0 || conqueror >= NATION_COUNT) continue;
    // A minor is reported only if its conqueror belongs to the phasing side and is not conquered
    // itself, and its recapture state is 2 or 3. The BRP figure shown is the minor's brp_base.
    if (nation_side(conqueror) != phasing_side || nation_conquered(conqueror)) continue;
    if (minor_recapture_state[n] != 2 && minor_recapture_state[n] != 3) continue;
    show_format("%s must recapture %s this turn or lose %d BRPs", side_words(phasing_side), nation_names[n],
                static_cast<int>(nation_table[n].brp_base));
  }
}

bool allied_with_any(int nation, int a, int b, int c) {
  return relation_state(nation, a) == REL_ALLIED || relation_state(nation, b) == REL_ALLIED ||
         relation_state(nation, c) == REL_ALLIED;
}

int brps_unless_conquered(int nation) { return nation_conquered(nation) ? 0 : nation_table[nation].brps; }

void charge_sw_losses() {
  for (int n = FIRST_MAJOR; n <= NATION_GERMANY; n++) {
    // The U.S. is charged only once it is allied with Britain. sw_brp_losses holds nation n at
    // index n - 1. BRPs cannot go below 0: 20 BRPs with a loss of 30 leave 0.
    if (n == NATION_USA && relation_state(NATION_USA, NATION_BRITAIN) != REL_ALLIED) continue;
    if (nation_conquered(n)) continue;
    int loss = sw_brp_losses[n - 1];
    if (loss <= 0) continue;
    show_format("%s losses %d brps due to Strategic Warfare", nation_names[n], loss);
    int left = nation_table[n].brps - loss;
    nation_table[n].brps = static_cast<std::int16_t>(left < 0 ? 0 : left);
  }
}

void deliver_due_arrivals() {
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++)
    for (int set = 0; set < BUILD_SETS; set++) {
      if (schedule_table[n].sets[set].arrival_turn != turn_number) continue;
      deliver_arrivals(n, set);
      // A conquered nation still gets its arrivals delivered, only without the message.
      if (!nation_conquered(n)) show_format("%s has new units in force pool", nation_names[n]);
    }
}

// Each hex flagged HEX_SPECIAL_AREA becomes East Europe's as both owner and controller, and its
// stranded units are removed. end_player_turn calls this at the end of the Axis player-turn of
// turn 2.
void hand_east_europe_over() {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      hex_rec& h = hex_at(x, y);
      if (!(h.owner_word & HEX_SPECIAL_AREA)) continue;
      set_hex_owner(h, NATION_EAST_EUROPE);
      set_hex_controller(h, NATION_EAST_EUROPE);
      remove_stranded_units_in_hex(x, y);
    }
}

// The minor allies' movement sub-turns run one after the other; each ends
// here. Returns true while the player turn goes on.
bool next_minor_sub_turn() {
  movement_work_rec* work = movement_work();
  if (!work || !work->minor_subturns) return false;
  work->subturn_index++;
  // After the last minor nation, the buffer is released, the indicator returns to the phasing
  // side, and play moves on to the unit-destruction part of diplomacy. Otherwise the next minor
  // nation starts its own naval movement.
  if (work->subturn_index >= work->subturn_count) {
    set_work_buffer(WORKBUF_NONE);
    set_turn_indicator(phasing_side);
    if (scenario == SCENARIO_1942 && turn_number == 12 && phasing_side == SIDE_ALLIES) {
      show_text("The U.S. pays 35 brps to enter the war");
      nation_table[NATION_USA].brps = static_cast<std::int16_t>(nation_table[NATION_USA].brps - US_ENTRY_COST);
    }
    set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_UNIT_DESTRUCTION);
    prompt_unit_destruction();
  } else {
    set_turn_indicator(work->subturn_nations[work->subturn_index]);
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
    start_naval_movement();
  }
  return true;
}

}  // namespace

const char* capital_name(int nation) {
  switch (nation) {
    case NATION_FRANCE: return "Paris";
    case NATION_BRITAIN: return "London";
    case NATION_USSR: return "Moscow";
    case NATION_GERMANY: return "Berlin";
    case NATION_ITALY: return "Rome";
    default: return "Poughkeepsie";
  }
}

// A hex counts as a base if it has any of these terrain flags or holds an air-base unit. On every
// call, each airborne ground unit gets airborne_mark 0 on a base and 1 elsewhere.
void mark_airborne_bases() {
  constexpr std::uint32_t base_flags = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      bool based = (h.terrain_word & base_flags) != 0;
      // The whole stack is checked for an air base before any unit is marked, so an air base
      // listed after the airborne unit still counts.
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->kind == KIND_AIR_BASE) based = true;
      for (stack_rec* u = h.units; u; u = u->next)
        if (u->type && u->kind == KIND_GROUND && u->type->category == CATEGORY_AIRBORNE) u->airborne_mark = based ? 0 : 1;
    }
}

void start_first_turn() {
  reset_sr_allowances();
  // The 1942 scenario opening on turn 12 and the 1944 scenario opening on turn 20 begin with the
  // year-start strategic-warfare allocation and return without starting the game turn here.
  if ((scenario == SCENARIO_1942 && turn_number == 12) || (scenario == SCENARIO_1944 && turn_number == 20)) {
    set_mode(MODE_YEAR_START, SUB_YEAR_SW_ALLOCATION);
    open_sw_purchase();
    return;
  }
  set_mode(MODE_TURN_START, 0);
  start_game_turn();
}

void start_game_turn() {
  clear_destruction_list();
  restore_minor_control();
  if (turn_number == 16) load_ops_hex_lists();
  if (nation_table[NATION_FRANCE].setup_order == ORDER_CONQUERED_IN_ALLIED_TURN) vichy_age++;
  if (russian_winter == 1) russian_winter = 3;
  // At this point phasing_side still holds the side that moved last, because decide_first_side
  // runs only further down.
  if (turn_number == 12 && phasing_side == SIDE_ALLIES)
    nation_table[NATION_USA].brps = static_cast<std::int16_t>(nation_table[NATION_USA].brps - US_ENTRY_COST);
  if (winter_turn()) {
    // On a winter turn, the postponement is offered only if no winter is decided yet, the U.S.S.R.
    // and Germany are at war both ways, and the scenario is 1939 or Campaign. A winter postponed
    // earlier (state 2) is announced now.
    if (russian_winter == 0 && at_war_both_ways(NATION_USSR, NATION_GERMANY) &&
        (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN))
      ask_postpone_russian_winter();
    else if (russian_winter == 2)
      announce_russian_winter();
  }
  decide_first_side();
  set_turn_indicator(phasing_side);
  set_mode(MODE_DIPLOMACY, 0);
  start_player_turn();
}

void decide_first_side() {
  if (first_side == 0 && (turn_number == 2 || turn_number == 12)) {
    first_side = phasing_side = SIDE_AXIS;
    play_sound("turn1.raw");
    show_text("Axis goes first");
    return;
  }
  zero_conquered_brps();
  show_nation_banner(SIDE_BANNER);
  // The Axis total is Germany, plus Italy except in 1944. The Allied total is Britain, plus France
  // except in 1942 and 1944, plus the U.S.S.R. and the U.S. each only when allied with another
  // Allied major. A conquered nation adds 0.
  int axis = brps_unless_conquered(NATION_GERMANY);
  int allies = brps_unless_conquered(NATION_BRITAIN);
  if (scenario != SCENARIO_1944) {
    axis += brps_unless_conquered(NATION_ITALY);
    if (scenario != SCENARIO_1942) allies += brps_unless_conquered(NATION_FRANCE);
  }
  if (allied_with_any(NATION_USSR, NATION_BRITAIN, NATION_FRANCE, NATION_USA)) allies += brps_unless_conquered(NATION_USSR);
  if (allied_with_any(NATION_USA, NATION_BRITAIN, NATION_FRANCE, NATION_USSR)) allies += brps_unless_conquered(NATION_USA);
  // The larger total goes first. On a tie, the side that was not phasing goes first: 120 against
  // 120 with the Axis last to move gives the Allies.
  int side;
  if (axis != allies)
    side = axis > allies ? SIDE_AXIS : SIDE_ALLIES;
  else
    side = phasing_side == SIDE_AXIS ? SIDE_ALLIES : SIDE_AXIS;
  first_side = phasing_side = side;
  static const char* const axis_first[] = {"Axis goes first"};
  static const char* const allies_first[] = {"Allies go first"};
  show_short_message_box(side == SIDE_AXIS ? axis_first : allies_first, 1);
}

void start_player_turn() {
  mark_airborne_bases();
  check_sevastopol_fortress();
  warn_capitals();
  warn_minors();
  // The 1944 scenario skips war declarations and goes straight to minor-ally setup, without the
  // side number or the control snapshot.
  if (scenario == SCENARIO_1944) {
    set_work_buffer(WORKBUF_NONE);
    set_mode(0, SUB_DIPLOMACY_ALLY_SETUP);
    setup_new_minor_allies();
    return;
  }
  draw_side_number();
  set_mode(0, SUB_DIPLOMACY_DECLARE_WAR);
  snapshot_hex_control();
  mark_airborne_bases();
  start_declarations();
}

void start_declarations() {
  if (!set_work_buffer(WORKBUF_DECLARATION)) fatal_error(51);
  set_message_line("Select the flag of a nation that wishes to declare war");
  redraw_window(WIN_HEX_INFO);
}

// This is the Done routine for declarations (MODE_DIPLOMACY, sub-mode 1); it releases the work
// buffer before minor-ally setup begins.
void finish_declarations() {
  set_work_buffer(WORKBUF_NONE);
  set_mode(0, SUB_DIPLOMACY_ALLY_SETUP);
  setup_new_minor_allies();
}

void us_enters_war() {
  place_us_forces();
  play_sound("us.raw");
  show_text("The United States Declares War on the Axis");
  nation_rec& usa = nation_table[NATION_USA];
  usa.air_to_place = 0;
  usa.naval_to_place = 0;
  usa.setup_order = ORDER_ALLIED_MAJOR;
  // The copy runs both ways, but the passes where k is NATION_BRITAIN or NATION_USA swap self
  // entries and cross entries. That is why the alliance with Britain and the U.S. self entry are
  // set explicitly after the loop.
  for (int k = 0; k < NATION_COUNT; k++) {
    usa.relation[k] = nation_table[NATION_BRITAIN].relation[k];
    nation_table[k].relation[NATION_USA] = nation_table[k].relation[NATION_BRITAIN];
  }
  usa.relation[NATION_GERMANY] = REL_AT_WAR;
  nation_table[NATION_GERMANY].relation[NATION_USA] = REL_AT_WAR;
  usa.relation[NATION_BRITAIN] = REL_ALLIED;
  nation_table[NATION_BRITAIN].relation[NATION_USA] = REL_ALLIED;
  usa.relation[NATION_USA] = nation_table[NATION_BRITAIN].relation[NATION_BRITAIN];
}

void end_player_turn() {
  snapshot_hex_control();
  mark_airborne_bases();
  // While minor sub-turns are running, each call ends only a sub-turn, and none of the end-of-turn
  // work below runs.
  if (next_minor_sub_turn()) return;
  if (turn_number == 2 && phasing_side == SIDE_AXIS) {
    hand_east_europe_over();
    check_soviet_dow_permission(0);
  }
  show_phase_name("END PLAYER-TURN");
  // Right after a load the save question is skipped once and the flag is cleared, so the next
  // player-turn asks again.
  if (!game_just_loaded) {
    static const char* const question[] = {"Do you wish to save the game?"};
    if (ask_yes_no(question, 1)) save_game();
  } else {
    game_just_loaded = 0;
  }
  last_phasing_side = phasing_side;
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) nation_table[n].brps_spent = 0;
  if (scenario == SCENARIO_CAMPAIGN && turn_number == 19 && phasing_side != first_side) note_axis_objectives();
  // When the first side ends, play passes to the other side within the same game turn; only the
  // second side's end closes the game turn.
  if (phasing_side == first_side) {
    phasing_side = phasing_side == SIDE_AXIS ? SIDE_ALLIES : SIDE_AXIS;
    set_mode(MODE_DIPLOMACY, 0);
    set_turn_indicator(phasing_side);
    start_player_turn();
    draw_side_number();
    return;
  }
  end_turn_reset();
  mark_airborne_bases();
  turn_number++;
  redraw_window(WIN_CALENDAR);
  if (turn_number == 12) us_enters_war();
  // This fires once: the flag is set from turn 10 on, while the U.S.S.R. and Germany are not at
  // war both ways.
  if (turn_number >= 10 && ussr_may_dow_germany == 0 && !at_war_both_ways(NATION_USSR, NATION_GERMANY)) {
    ussr_may_dow_germany = 1;
    show_text("Russia may declare war on Germany");
    play_sound("russia.raw");
  }
  deliver_due_arrivals();
  // Year-start turns run run_year_start and return without calling start_game_turn here. On turn
  // 20 the fortress group is fortified after the year start.
  if (turn_number % 4 == 0 || turn_number == 28) {
    run_year_start();
    if (turn_number == 20) fortify_group_b();
    return;
  }
  // Strategic warfare is resolved once, on turn 25. From then on its BRP losses are charged on
  // every turn that is not a year start.
  if (turn_number == 25) resolve_strategic_warfare();
  if (turn_number > 24 && turn_number != 28) charge_sw_losses();
  start_game_turn();
  draw_side_number();
}
