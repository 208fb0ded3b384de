// The combat results table of ground combat and the two tables of
// attrition combat, with the die rolls that read them.
#pragma once

#include <cstdint>

// Results of the combat results table.
enum : int {
  CRT_ATTACKER_ELIMINATED = 1,
  CRT_DEFENDER_ELIMINATED = 2,
  CRT_EXCHANGE = 3,
  CRT_COUNTERATTACK = 4,      // the other side rolls at reversed odds
  CRT_COUNTERATTACK_1_1 = 5,  // the other side rolls at 1-1
  CRT_COUNTERATTACK_1_2 = 6,
  CRT_COUNTERATTACK_1_3 = 7,
};

constexpr int CRT_COLUMNS = 8;
constexpr int ATTRITION_BANDS = 7;
// Row by row: die 1..6, then the column (odds 1-4 .. 5-1) or the band of
// attacking factors (1-10, 11-20, .. 61 and more).
extern const std::uint8_t combat_results_table[6 * CRT_COLUMNS];
extern const std::uint8_t attrition_hexes_table[6 * ATTRITION_BANDS];
extern const std::uint8_t attrition_units_table[6 * ATTRITION_BANDS];

// One die on the column 0..7.
int roll_combat_result(int column);
// One die for an attrition combat of that many attacking factors: the hexes
// and ground units the defender loses, with the notice of them. No factors:
// nothing lost, no die, no notice.
void roll_attrition(int factors, int& hexes, int& units);
