// Placing an air-base counter of a major (or of Vichy France) on the map.
#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/ground/reorganisation_frame.h"
#include "operations/ground/unit_reorganisation.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

namespace {

// The USA may not place air bases before this turn.
constexpr int US_AIR_BASE_TURN = 12;
constexpr int LIST_TEXT_BYTES = 80;
constexpr int MAX_AIRBASE_NATIONS = 4;


// Air bases may be placed during set-up, construction and SR, and in the ground/air step of
// movement.
bool phase_allows_airbases() {
  return current_mode == MODE_SETUP || current_mode == MODE_CONSTRUCTION || current_mode == MODE_SR ||
         (current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_GROUND_AIR);
}

// The nation being set up, 0 outside a set-up.
int nation_being_set_up() {
  const setup_work_rec* work = setup_work();
  return work ? work->nation : 0;
}

// In the diplomacy ally set-up step, every nation except Vichy counts as a minor. In set-up, a
// nation above LAST_MAJOR counts as one unless it is Vichy while Vichy is not conquered.
bool minor_setting_up() {
  const int nation = nation_being_set_up();
  if (current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP) return nation != NATION_VICHY;
  if (current_mode != MODE_SETUP || nation <= LAST_MAJOR) return false;
  return nation != NATION_VICHY || nation_conquered(NATION_VICHY);
}

// A nation needs counters left in its air_bases list and must not be conquered. On the Axis turn
// this means Vichy once France is conquered, or an Axis major in the USSR..Italy code range. On
// the Allied turn it means an Allied major from France to the USSR, with the USA only from
// US_AIR_BASE_TURN.
bool may_place_airbase(int nation) {
  const nation_rec& n = nation_table[nation];
  if (!n.air_bases || nation_conquered(nation)) return false;
  if (phasing_side == SIDE_AXIS) {
    if (nation == NATION_VICHY) return nation_conquered(NATION_FRANCE);
    return nation >= NATION_USSR && nation <= NATION_ITALY && n.setup_order == ORDER_AXIS_MAJOR;
  }
  if (nation == NATION_USA && turn_number < US_AIR_BASE_TURN) return false;
  return nation >= NATION_FRANCE && nation <= NATION_USSR && n.setup_order == ORDER_ALLIED_MAJOR;
}

void refuse_no_airbase_left(int nation, bool as_box) {
  char text[96];
  std::snprintf(text, sizeof text, "%.15s has no airbase left to place", nation_names[nation]);
  if (as_box)
    show_message_box(text);
  else
    show_error_line(text);
}

void start_placing(int nation) {
  // The nation is kept in pick_x, and place_airbase_click reads it back from there.
  pick_x = nation;
  char prompt[96];
  std::snprintf(prompt, sizeof prompt, "%.15s: Select hex to place airbase in", nation_names[nation]);
  start_reorganisation(SUB_DIALOG_PLACE_AIRBASE, prompt);
}

}  // namespace

// Maps a 1-based list choice back to a nation by counting eligible nations in code order, the same
// order begin_place_airbase lists them in. For example, choice 2 gives the second eligible nation.
int airbase_nation_of_choice(int index) {
  int seen = 0;
  for (int nation = 1; nation < NATION_COUNT; nation++)
    if (may_place_airbase(nation) && ++seen == index) return nation;
  return 0;
}

void begin_place_airbase() {
  if (!phase_allows_airbases()) {
    show_error_line("You cannot Place Airbases during this phase");
    return;
  }
  if (minor_setting_up()) {
    set_message_line("Minor countries cannot place airbases.");
    return;
  }
  // During a nation's own set-up no list is shown, and that nation places its base directly.
  if (current_mode == MODE_SETUP && nation_being_set_up()) {
    const int nation = nation_being_set_up();
    if (!nation_table[nation].air_bases) return refuse_no_airbase_left(nation, false);
    return start_placing(nation);
  }
  char texts[MAX_AIRBASE_NATIONS][LIST_TEXT_BYTES];
  const char* entries[MAX_AIRBASE_NATIONS];
  int count = 0;
  for (int nation = 1; nation < NATION_COUNT && count < MAX_AIRBASE_NATIONS; nation++) {
    if (!may_place_airbase(nation)) continue;
    std::snprintf(texts[count], LIST_TEXT_BYTES, "%.15s, Airbases: %d\n", nation_names[nation],
                  unit_list_length(nation_table[nation].air_bases));
    entries[count] = texts[count];
    count++;
  }
  // When no nation qualifies, the box names Germany or Britain depending on the side moving.
  if (count == 0) return refuse_no_airbase_left(phasing_side == SIDE_AXIS ? NATION_GERMANY : NATION_BRITAIN, true);
  std::int16_t first = 0, last = 0;
  const int choice = choose_from_list("Place an airbase for which nation?", entries, count, &first, &last);
  // A choice of 0 or less cancels the placement.
  const int nation = choice > 0 ? airbase_nation_of_choice(choice) : 0;
  if (nation) start_placing(nation);
}

void place_airbase_click(int x, int y) {
  const int nation = pick_x;
  if (nation < 1 || nation >= NATION_COUNT) return end_place_airbase();
  if (!hex_friendly_to_nation(nation, x, y)) {
    char text[96];
    std::snprintf(text, sizeof text, "Select a hex controlled by %.15s, or press Done to abort", nation_names[nation]);
    show_error_line(text);
    return;
  }
  if (hex_has_air_base(x, y, 0)) {
    show_error_line("An airbase is already present there; Select another hex or press Done");
    return;
  }
  if (!extra_hex_rule_ok(x, y, nation)) {
    show_error_line("Russo-Allied Cooperation prevents the placement of this airbase.");
    return;
  }
  // The base comes from the head of the nation's air_bases list, and an empty list ends the step.
  stack_rec* base = pop_unit(nation_table[nation].air_bases);
  if (!base) return end_place_airbase();
  base->origin_x = static_cast<std::uint8_t>(x);
  base->origin_y = static_cast<std::uint8_t>(y);
  base->movement_used = 1;
  push_unit(hex_at(x, y).units, base);
  redraw_hex(x, y);
  // Each accepted click places one base and ends the step. A refused hex leaves the step running.
  end_place_airbase();
}

void end_place_airbase() { finish_reorganisation(); }
