// The construction step of a player turn: the majors of the phasing side
// and their minor allies build one after another.
#pragma once

// Opens the construction step at the end of combat.
void start_build_phase();
// Queues the major, then its activated minor allies, each when it has
// something to build (a pool list headed by a ground unit, or air or naval
// factors to place). Nothing for a major not on `side` or conquered.
void list_builders(int nation, int side);
