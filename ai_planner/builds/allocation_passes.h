// The passes of a build-phase allocation: each walks the side's ranked
// objectives from the top, serving the priorities of its sweep, and brings
// each towards its force levels with units on the map and, in the purchase
// passes, with earmarked pool counters.
#pragma once

struct allocation_state;
struct force_level_rec;

struct allocation_run {
  int side;
  allocation_state& books;
  const force_level_rec* levels;
  const int* positions;  // 1..count, the top first; 0 where none
  int count;
};

void assign_minimum_defense(const allocation_run& run, int sweep);
void assign_units_on_hand(const allocation_run& run, int sweep);
void buy_minimum_defense(const allocation_run& run, int sweep);
void buy_normal_attack(const allocation_run& run, int sweep);
void buy_best_attack(const allocation_run& run, int sweep);
void buy_normal_defense(const allocation_run& run, int sweep);
