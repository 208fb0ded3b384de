/*
 * Keeps per-side, per-objective counts of attack weighings and their verdicts, with index 0 for
 * best attacks and 1 for normal attacks. It records the figures of the first normal weighing once.
 * Calls with a side other than Allies or Axis, or an objective outside the table, are ignored.
 */
#include "ai_planner/objectives/offensive_tests.h"

#include "model/state/game_state.h"

const char* const offensive_verdict_names[OFFENSIVE_VERDICTS] = {
    "taken", "level", "area", "stalemate", "weak", "air", "closed", "spending", "posture", "budget"};

offensive_test_rec offensive_tests[2][NATION_COUNT];

void note_offensive_test(int side, int objective, bool best, offensive_verdict verdict, int enemy_ground, int level,
                         int assigned) {
  if (side != SIDE_ALLIES && side != SIDE_AXIS) return;
  if (objective < 0 || objective >= NATION_COUNT) return;
  offensive_test_rec& r = offensive_tests[side - 1][objective];
  const int p = best ? 0 : 1;
  ++r.tests[p];
  ++r.verdicts[p][verdict];
  // A nonzero first_turn marks the figures as taken. A weighing on turn 0 therefore leaves
  // first_turn at 0, and the next normal weighing overwrites its figures.
  if (best || r.first_turn) return;
  r.first_turn = turn_number;
  r.first_enemy_ground = enemy_ground;
  r.first_level = level;
  r.first_assigned = assigned;
}
