// The computer player's priority tables: one priority_rec per objective
// 0..42 and side. The ranked entries hold the precedences 1..count, each
// once; the top priority's precedence is the count. Entry 0 is never
// ranked: its factors are the stray units that serve no objective.
#pragma once

#include <cstdint>

enum : std::int32_t { PRIORITY_DEFEND = 0, PRIORITY_CONQUER = 1 };
enum : std::int32_t {
  POSTURE_NONE = 0,
  POSTURE_MINIMUM_DEFENSE = 1,
  POSTURE_NORMAL_DEFENSE = 2,
  POSTURE_NORMAL_ATTACK = 3,
  POSTURE_BEST_ATTACK = 4
};

struct priority_rec {
  std::int32_t precedence = 0;  // 0 = not a priority, higher = more important
  std::int32_t kind = PRIORITY_DEFEND;
  std::int32_t first_sweep = 0;  // served in the first allocation sweep
  std::int32_t infantry_factors = 0;
  std::int32_t armor_factors = 0;
  std::int32_t air_factors = 0;
  std::int32_t naval_factors = 0;
  std::int32_t airborne_factors = 0;
  std::int32_t replacement_factors = 0;
  std::int32_t posture = POSTURE_NONE;
};

constexpr int PRIORITY_ENTRIES = 43;

extern priority_rec allied_priorities[PRIORITY_ENTRIES];
extern priority_rec axis_priorities[PRIORITY_ENTRIES];
extern std::int32_t allied_priority_count;
extern std::int32_t axis_priority_count;

// The table and count of a side (SIDE_ALLIES, or anything else for the Axis).
priority_rec* priority_table(int side);
std::int32_t& priority_count(int side);

// The operations on one side's table (SIDE_ALLIES, or anything else for the
// Axis); o and a are objectives 1..42.
void add_priority_at_top(int side, int o);
void move_priority_to_top(int side, int o);
void add_priority_at_bottom(int side, int o);
void drop_priority_to_bottom(int side, int o);
void remove_priority(int side, int o);
void place_priority_above(int side, int o, int a);
void insert_priority_below(int side, int o, int a);
void swap_priority_ranks(int side, int o, int p);
// Unranks every objective; the count is left to the preset that follows.
void clear_priority_ranks(int side);
