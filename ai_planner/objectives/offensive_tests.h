// What the computer's acceptance of an attack decided, objective by
// objective, for the strength report of games the computer plays against
// itself: how often each posture was weighed, taken, and what refused it,
// with the figures of the first weighing (the opening's tallies).
#pragma once

#include "model/state/codes.h"

// Why an attack was refused; OFFENSIVE_TAKEN when it was accepted.
enum offensive_verdict : int {
  OFFENSIVE_TAKEN = 0,
  REFUSED_LEVEL,          // the forces assigned fall short of the posture's level
  REFUSED_AREA_FORCE,     // area pass: no infantry level or too small an enemy
  REFUSED_STALEMATE,      // the normal and minimum defence levels are equal
  REFUSED_WEAK_ENEMY,     // Allied normal attack: no infantry level or too little to fight
  REFUSED_AIR_MARGIN,     // the ground forces do not outweigh the air margin
  REFUSED_CLOSED,         // the USSR takes part against a defender closed to it
  REFUSED_SPENDING,       // a major taking part has no spending limit left
  REFUSED_POSTURE,        // the objective already holds an attack posture
  REFUSED_BUDGET,         // a major's offensive or declaration costs more than its budget
  OFFENSIVE_VERDICTS
};
extern const char* const offensive_verdict_names[OFFENSIVE_VERDICTS];

struct offensive_test_rec {
  int tests[2] = {};  // [0] best attack, [1] normal attack
  int verdicts[2][OFFENSIVE_VERDICTS] = {};
  // The first normal-attack weighing: enemy ground, the level needed and
  // the factors assigned; first_turn 0 until weighed.
  int first_turn = 0, first_enemy_ground = 0, first_level = 0, first_assigned = 0;
};

// [side - 1][objective], kept for the whole run of the program.
extern offensive_test_rec offensive_tests[2][NATION_COUNT];

void note_offensive_test(int side, int objective, bool best, offensive_verdict verdict, int enemy_ground, int level,
                         int assigned);
