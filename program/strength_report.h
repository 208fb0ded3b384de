// The figures a computer game prints for the strength report (--report):
// the turn each nation fell (those fallen as the game opens left out), the most Soviet hexes the Axis held and the
// most French, Italian and German hexes the Allies held at the end of any
// player turn, and the computer's acceptance tests per objective:
//   report fell nation=15 turn=3 name=Poland
//   report peaks soviet_by_axis=31 french_by_allies=53 italian_by_allies=0 german_by_allies=0
//   report offensive side=2 objective=1 best=0/14 normal=2/14 refused=level:11,budget:1
//          first=1:81:146:74 name=France
//   report objectives axis=25 allies=14
// (refused: the normal attack's refusals by reason; first: the turn, enemy
// ground, normal attack level and factors assigned at its first weighing;
// name: the objective's name; objectives: the objective hexes each side
// holds as the game ends, which grade a 1939 or 1942 game).
#pragma once

// Notes the nations fallen since the last call; the first call, as the
// game opens, notes those fallen before it.
void note_falls();
// Samples the hexes held; called as each player turn begins and once at
// the game's end.
void sample_strength();
// Notes the objectives each side holds, as the game ends.
void note_objectives_held();
void print_strength_report();
