/*
 * Deploys a minor nation for the computer when it enters play, either by queuing one of the
 * nation's named set-up lists or, for some Axis minors on turn 9, by area placement over their
 * fronts. ai_deploy_minor shows a trace message, dispatches on the nation number to a helper that
 * chooses by side and by war or map tests, and then calls finish_setup in every case. Some helpers
 * set ai_placement_goal_axis before they place anything. Nations without a case of their own take
 * their "either" list.
 */
#include "ai_operations/setup/minor_deployments.h"

#include <vector>

#include "ai_operations/setup/area_placement.h"
#include "ai_operations/setup/scripted_setup.h"
#include "ai_operations/setup/setup_lists.h"
#include "ai_operations/setup/setup_placements.h"
#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/trace_messages.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

bool war(int a, int b) { return at_war_both_ways(a, b); }

// Lists are found by the "play" timing, the nation and the part name, and the one found is queued
// as it is.
void queue_play_list(int nation, const char* part) { queue_setup_list(find_setup_list("play", nation, part)); }

// Nations 8, 10, 12 and 16 join the Axis on turn 9 while the Axis moves:
// they deploy over their fronts instead of from their lists.
bool turn_9_path() { return turn_number == 9 && phasing_side != SIDE_ALLIES; }

// Nations 9 and 13 have one message whatever the side. Other nations 0..20 look theirs up by side,
// and an entry of 0 or a number outside 0..20 gives 0.
int trace_of(int nation, int side) {
  if (nation == 9) return 56;
  if (nation == 13) return 60;
  static const int allied[21] = {0, 0, 0, 0, 0, 0, 0, 41, 42, 0, 44, 45, 46, 0, 48, 0, 49, 50, 51, 52, 53};
  static const int axis[21] = {0, 0, 0, 0, 0, 0, 0, 54, 55, 0, 57, 58, 59, 0, 61, 0, 62, 63, 64, 65, 66};
  if (nation < 0 || nation > 20) return 0;
  return side == SIDE_AXIS ? axis[nation] : allied[nation];
}

// The Allied list is allied_a when nation 13 and Germany are at war both ways or when Axis ground
// factors stand in France.
void minor_7(int side) {
  if (side == SIDE_AXIS)
    queue_play_list(7, "axis");
  else if (war(13, NATION_GERMANY) || side_ground_factors_in_country(NATION_FRANCE, SIDE_AXIS) > 0)
    queue_play_list(7, "allied_a");
  else
    queue_play_list(7, "allied_b");
}

// The goal is set before either path, so the fixed list and the area placement run under the same
// goal.
void minor_8_axis() {
  ai_placement_goal_axis = 8;
  if (!turn_9_path()) {
    queue_play_list(8, "fixed");
    return;
  }
  // Four units of slot 0 go over the line in three passes, then one unit of slot 1 goes as air on
  // pass 3.
  place_lines_in_three_passes(8, {{0, 4}});
  slot_count air{1, 1};
  place_slot_in_area(8, ROLE_AIR, air, 3);
}

// The goal is set only on the fixed-list path; the turn 9 path leaves ai_placement_goal_axis as it
// stands.
void minor_10_axis() {
  if (!turn_9_path()) {
    ai_placement_goal_axis = 10;
    queue_play_list(10, "axis_fixed");
    return;
  }
  place_nation_10_on_its_front();
}

// The capital of nations 12 and 16, their two line slots with their counts,
// and their air slot.
struct minor_front {
  int capital_x, capital_y;
  int first_slot, first_count, line_slot, line_count, air_slot;
};

// When the capital stands empty, one unit of the first slot is queued for
// it: it is carried out with the first area placement that follows (or at
// the end), under the goal then in force, and takes one from that slot's
// count.
slot_count garrison_empty_capital(const minor_front& f) {
  // When the capital is held, the first slot keeps its full count.
  if (hex_has_ground_unit(f.capital_x, f.capital_y)) return {f.first_slot, f.first_count};
  queue_place_unit(f.first_slot, f.capital_x, f.capital_y);
  return {f.first_slot, f.first_count - 1};
}

void minor_12_or_16_axis(int nation) {
  ai_placement_goal_axis = nation;
  if (!turn_9_path()) {
    if (nation == 16 && war(16, NATION_USSR))
      queue_play_list(16, "axis_fixed_a");
    else
      queue_play_list(nation, "fixed");
    return;
  }
  // For Hungary, an empty capital at (23, 18) takes one unit of slot 5, and its count of 1 falls
  // to 0, so slot 5 places nothing over the line.
  static const minor_front hungary{23, 18, 5, 1, 6, 6, 7}, rumania{28, 22, 2, 2, 3, 6, 4};
  const minor_front& f = nation == 12 ? hungary : rumania;
  // Once Germany and the USSR are at war, the goal becomes NATION_EAST_EUROPE in place of the
  // nation itself.
  if (war(NATION_GERMANY, NATION_USSR)) ai_placement_goal_axis = NATION_EAST_EUROPE;
  const slot_count first = garrison_empty_capital(f);
  // Hungary's line units go where its goal sends them; Rumania's stay home.
  const int objective = nation == 12 ? ai_placement_goal_axis : nation;
  std::vector<slot_count> lines{first, {f.line_slot, f.line_count}};
  place_lines_in_three_passes(objective, lines);
  // Hungary's goal goes back to 12 before its air is placed. Rumania's goal stays as set above.
  if (nation == 12) ai_placement_goal_axis = 12;
  slot_count air{f.air_slot, 1};
  place_slot_in_area(nation, ROLE_AIR, air, 3);
}

// The Allied list depends on Axis major ground factors in the box given by the four numbers.
void minor_19(int side) {
  if (side == SIDE_AXIS)
    queue_play_list(19, "axis");
  else if (alignment_ground_factors_in_box(35, 45, 22, 37, ORDER_AXIS_MAJOR) > 0)
    queue_play_list(19, "allied_a");
  else
    queue_play_list(19, "allied_b");
}

}  // namespace

// Builds the list name from three tests: who controls hex (4, 26), and whether enemy ground
// factors stand in country 24 or in France. For example, an enemy-major controller with enemy
// units in France only gives "N17_G&F". The country 24 test comes before France.
const char* minor_17_list(int side) {
  const int enemy = side == SIDE_AXIS ? SIDE_ALLIES : SIDE_AXIS;
  const int enemy_major = side == SIDE_AXIS ? ORDER_ALLIED_MAJOR : ORDER_AXIS_MAJOR;
  const int gibraltar = hex_controller(hex_at(4, 26));
  // The bound check keeps nation_table from being read for a controller code of NATION_COUNT or
  // more.
  const bool g = gibraltar < NATION_COUNT && nation_table[gibraltar].setup_order == enemy_major;
  const bool p = side_ground_factors_in_country(24, enemy) > 0;
  const bool f = side_ground_factors_in_country(NATION_FRANCE, enemy) > 0;
  if (g) return p ? "N17_G&P" : f ? "N17_G&F" : "N17_G";
  return p ? "N17_notG&P" : f ? "N17_notG&F" : "N17_notG";
}

void ai_deploy_minor(int nation, int side) {
  show_ai_message(trace_of(nation, side));
  switch (nation) {
    case 7: minor_7(side); break;
    case 8:
      if (side == SIDE_AXIS) minor_8_axis();
      else queue_play_list(8, "fixed");
      break;
    case 10:
      if (side == SIDE_AXIS) minor_10_axis();
      else queue_play_list(10, "allied");
      break;
    case 12:
    case 16:
      if (side == SIDE_AXIS) minor_12_or_16_axis(nation);
      else queue_play_list(nation, nation == 12 ? "fixed" : "fixed_b");
      break;
    // Scans every set-up list and queues each "play" list of nation 17 with the chosen name, so
    // more than one can be queued, or none.
    case 17: {
      const char* name = minor_17_list(side);
      for (const setup_list& l : setup_lists())
        if (l.when == "play" && l.nation == 17 && l.name == name) queue_setup_list(&l);
      break;
    }
    case 19: minor_19(side); break;
    default: queue_play_list(nation, "either"); break;
  }
  // Runs after every case, including those that only queued a list.
  finish_setup();
}
