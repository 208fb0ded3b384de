// The enemy strength a computer-run side finds at each of its ranked
// objectives, and the force levels it needs there: best attack (BA),
// normal attack (NA), normal defence (ND) and minimum defence (MD).
#pragma once

#include <cstdint>

struct enemy_force_rec {
  std::int32_t ground = 0;  // G: infantry, armour, replacements (and airborne when defending)
  std::int32_t air = 0;     // A
};

enum : int { LEVEL_BA = 0, LEVEL_NA = 1, LEVEL_ND = 2, LEVEL_MD = 3 };
enum : int { LEVEL_INFANTRY = 0, LEVEL_ARMOR = 1, LEVEL_AIR = 2 };

// Four blocks BA, NA, ND, MD of five counts: infantry, armour, air and two
// reserved counts.
struct force_level_rec {
  std::int32_t counts[4][5] = {};
};

constexpr int FORCE_ENTRIES = 43;

void axis_tally_enemy_at_objective(int objective, int& ground, int& air);
void allied_compute_force_levels(const enemy_force_rec enemy[FORCE_ENTRIES], force_level_rec levels[FORCE_ENTRIES]);
void axis_compute_force_levels(const enemy_force_rec enemy[FORCE_ENTRIES], force_level_rec levels[FORCE_ENTRIES]);
// What a side's planning starts from: the enemy at each of its objectives,
// the fleets by sea and the force levels each objective then needs.
void measure_side_forces(int side, enemy_force_rec enemy[FORCE_ENTRIES], force_level_rec levels[FORCE_ENTRIES]);

// The attack formulas; a count the table leaves alone is not written.
void best_attack_levels(int ground, int air, int& infantry, int& armor, int& air_level);
void normal_attack_levels(int ground, int air, int& infantry, int& armor, int& air_level);
