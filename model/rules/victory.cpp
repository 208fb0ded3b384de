/*
 * Grades the game and decides when it ends. count_objectives credits every objective hex to a side
 * by its controller's alignment, and current_victory_level turns the two counts into a level 0..6
 * through per-scenario thresholds, while 1944 is graded by turn alone and the campaign by
 * conquests and turn. check_game_end hands over to end_game once game_end_reached holds.
 */
#include "model/rules/victory.h"

#include <algorithm>

#include "model/rules/turn_hand_on.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

const char victory_level_names[VICTORY_LEVELS][VICTORY_NAME_BYTES] = {
    "Allied Decisive", "Allied Tactical", "Allied Marginal", "Stalemate",
    "Axis Marginal",   "Axis Tactical",   "Axis Decisive",
};

int game_over_level = VICTORY_STALEMATE;

namespace {

// An Allied bridgehead carries nationality 0 (its side less one).
bool hex_has_allied_bridgehead(const hex_rec& h) {
  for (const stack_rec* u = h.units; u; u = u->next)
    if (u->nationality == 0) return true;
  return false;
}

// Both margins graded against each other: the winner's own margin alone
// sets the level.
int level_from_margins(int axis_margin, int allied_margin) {
  // Example for 1939: 26 Axis and 15 Allied objectives give margins 2 and 1, so the Axis wins at 3
  // + 2 = 5, Axis Tactical; a margin of 5 still yields only 6.
  if (axis_margin == allied_margin) return VICTORY_STALEMATE;
  if (allied_margin > axis_margin) return VICTORY_STALEMATE - std::min(allied_margin, 3);
  return VICTORY_STALEMATE + std::min(axis_margin, 3);
}

// Never negative, so when both sides stay at or under their thresholds the margins tie at 0, a
// stalemate.
int margin_over(int count, int threshold) { return count > threshold ? count - threshold : 0; }

}  // namespace

int count_objectives(int side) {
  int axis = 0, allies = 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (!(h.terrain_word & HEX_OBJECTIVE)) continue;
      int c = hex_controller(h);
      int order = nation_table[c].setup_order;
      // An objective held by an Axis major or Vichy counts for the Axis unless an Allied
      // bridgehead stands in it; one held by an Allied major counts for the Allies; any other
      // holder counts for neither side.
      if (order == ORDER_AXIS_MAJOR || c == NATION_VICHY) {
        if (hex_has_allied_bridgehead(h))
          allies++;
        else
          axis++;
      }
      if (order == ORDER_ALLIED_MAJOR) allies++;
    }
  return side == SIDE_AXIS ? axis : allies;
}

int victory_level_1939(int axis_count, int allied_count) {
  return level_from_margins(margin_over(axis_count, 24), margin_over(allied_count, 14));
}

int victory_level_1942(int axis_count, int allied_count) {
  return level_from_margins(margin_over(axis_count, 13), margin_over(allied_count, 25));
}

int victory_level_1944() {
  // Level 3 is never returned: turn 26 jumps from 2 straight to 4.
  if (turn_number <= 23) return 0;
  if (turn_number == 24) return 1;
  if (turn_number == 25) return 2;
  if (turn_number == 26) return 4;
  if (turn_number == 27) return 5;
  return 6;
}

int victory_level_campaign() {
  // Free Siberian Transfer costs the Allies a season; the turn itself is
  // left alone so that grading never changes the game.
  int turn = turn_number + (free_siberian_transfer ? 1 : 0);
  int allied_score = 0;
  // Example: Germany and Italy both fall on turn 22 with the transfer taken, so turn is 23 and the
  // Allies score 2.
  if (nation_conquered(NATION_GERMANY) && nation_conquered(NATION_ITALY)) allied_score = turn <= 21 ? 3 : turn <= 23 ? 2 : 1;
  int conquests = 0;
  // Nations 1 through 4, so the USA counts among the conquests.
  for (int n = NATION_FRANCE; n <= NATION_USSR; n++)
    if (nation_conquered(n)) conquests++;
  // Every Allied major conquered scores as highly as three of them.
  int axis_score = conquests >= 2 ? std::min(conquests, 3) : (axis_objective_mark ? 1 : 0);
  if (allied_score == axis_score) return VICTORY_STALEMATE;
  if (axis_score > allied_score) return VICTORY_STALEMATE + axis_score;
  return VICTORY_STALEMATE - allied_score;
}

int current_victory_level() {
  int axis_count = count_objectives(SIDE_AXIS);
  int allied_count = count_objectives(SIDE_ALLIES);
  // Only exactly 1 lowers the count, and 1944 never reads the counts, so this changes only the
  // 1939 grading.
  if (free_siberian_transfer == 1 && (scenario == SCENARIO_1939 || scenario == SCENARIO_1944)) allied_count--;
  switch (scenario) {
    case SCENARIO_1939:
      return victory_level_1939(axis_count, allied_count);
    case SCENARIO_1942:
      return victory_level_1942(axis_count, allied_count);
    case SCENARIO_1944:
      return victory_level_1944();
    default:
      return victory_level_campaign();
  }
}

void note_axis_objectives() {
  if (count_objectives(SIDE_AXIS) > 27) axis_objective_mark = 1;
}

int game_end_reached() {
  bool axis_fallen = nation_conquered(NATION_GERMANY) && nation_conquered(NATION_ITALY);
  bool allies_fallen = nation_conquered(NATION_FRANCE) && nation_conquered(NATION_BRITAIN) && nation_conquered(NATION_USSR);
  // Turn 28 ends the game even when last_turn is later.
  bool last_turn_over = phasing_side != first_side && (turn_number == last_turn || turn_number == 28);
  return axis_fallen || allies_fallen || last_turn_over ? 1 : 0;
}

int check_game_end() {
  // The flow of play grades the game, shows its end and leaves the program.
  if (game_end_reached()) hand_on.end_game();
  return 0;
}
