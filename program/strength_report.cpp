/*
 * Gathers the strength report's figures in file-local state while a computer game runs, and prints
 * them at its end. note_falls records the turn each nation fell. sample_strength raises a peak for
 * each of four counts of held hexes. note_objectives_held keeps each side's objective count.
 * print_strength_report reads all of these, together with the planner's offensive test tallies.
 * Each noting call does nothing until the map or nation table it reads exists.
 */
#include "program/strength_report.h"

#include <algorithm>
#include <cstdio>

#include "ai_planner/objectives/offensive_tests.h"
#include "model/rules/objective_names.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/victory.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

// The turn each nation fell; -1 for those fallen when the game opened,
// which the report leaves out.
int fell_on[NATION_COUNT] = {};
// False until note_falls first runs, so falls seen on that first call get -1 instead of a turn.
bool sampled = false;

// The four counts of hexes the report follows, by their peaks.
enum { SOVIET_BY_AXIS, FRENCH_BY_ALLIES, ITALIAN_BY_ALLIES, GERMAN_BY_ALLIES, HELD_COUNTS };
// Peaks only rise: each sample keeps the larger of the old peak and the current count.
int peak[HELD_COUNTS] = {};

// The objectives each side held as the game ended; -1 before.
int objectives_held[3] = {-1, -1, -1};

// Gives the count a hex feeds, or -1. A USSR-owned hex counts only under Axis control, and the
// other three only under Allied control; Vichy-owned hexes count as French.
int held_count_of(const hex_rec& h) {
  const int owner = hex_owner(h);
  const int side = nation_side(hex_controller(h));
  if (owner == NATION_USSR) return side == SIDE_AXIS ? SOVIET_BY_AXIS : -1;
  if (side != SIDE_ALLIES) return -1;
  if (owner == NATION_FRANCE || owner == NATION_VICHY) return FRENCH_BY_ALLIES;
  if (owner == NATION_ITALY) return ITALIAN_BY_ALLIES;
  if (owner == NATION_GERMANY) return GERMAN_BY_ALLIES;
  return -1;
}

void sample_hexes() {
  int held[HELD_COUNTS] = {};
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (const int c = held_count_of(hex_at(x, y)); c >= 0) ++held[c];
  for (int c = 0; c < HELD_COUNTS; ++c) peak[c] = std::max(peak[c], held[c]);
}

// Lists only objectives tested at least once; index 0 holds the best attack and index 1 the normal
// one. Verdict 0 (taken) is left out of the refusals, which print "-" when there are none.
void print_offensives(int side) {
  for (int o = 0; o < NATION_COUNT; ++o) {
    const offensive_test_rec& r = offensive_tests[side - 1][o];
    if (!r.tests[0] && !r.tests[1]) continue;
    std::printf("report offensive side=%d objective=%d best=%d/%d normal=%d/%d refused=", side, o,
                r.verdicts[0][OFFENSIVE_TAKEN], r.tests[0], r.verdicts[1][OFFENSIVE_TAKEN], r.tests[1]);
    bool any = false;
    for (int v = 1; v < OFFENSIVE_VERDICTS; ++v)
      if (r.verdicts[1][v]) std::printf(any ? ",%s:%d" : "%s:%d", offensive_verdict_names[v], r.verdicts[1][v]), any = true;
    std::printf("%s first=%d:%d:%d:%d name=%.*s\n", any ? "" : "-", r.first_turn, r.first_enemy_ground,
                r.first_level, r.first_assigned, AI_NAME_LENGTH, ai_names[o]);
  }
}

}  // namespace

void note_falls() {
  if (!nation_table) return;
  for (int n = 1; n < NATION_COUNT; ++n)
    if (!fell_on[n] && nation_conquered(n)) fell_on[n] = sampled ? turn_number : -1;
  sampled = true;
}

void note_objectives_held() {
  if (!hex_map || !nation_table) return;
  for (int side : {SIDE_ALLIES, SIDE_AXIS}) objectives_held[side] = count_objectives(side);
}

void sample_strength() {
  if (hex_map) sample_hexes();
}

void print_strength_report() {
  for (int n = 1; n < NATION_COUNT; ++n)
    if (fell_on[n] > 0) std::printf("report fell nation=%d turn=%d name=%.*s\n", n, fell_on[n], NATION_NAME_BYTES, nation_names[n]);
  std::printf("report peaks soviet_by_axis=%d french_by_allies=%d italian_by_allies=%d german_by_allies=%d\n",
              peak[SOVIET_BY_AXIS], peak[FRENCH_BY_ALLIES], peak[ITALIAN_BY_ALLIES], peak[GERMAN_BY_ALLIES]);
  print_offensives(SIDE_ALLIES);
  print_offensives(SIDE_AXIS);
  // Still -1 when note_objectives_held never ran with both the map and the nation table, so the
  // line is left out.
  if (objectives_held[SIDE_AXIS] >= 0)
    std::printf("report objectives axis=%d allies=%d\n", objectives_held[SIDE_AXIS], objectives_held[SIDE_ALLIES]);
}
