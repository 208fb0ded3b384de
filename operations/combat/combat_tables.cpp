/*
 * Holds the three die tables and reads them. Each row is one die face, and each column is either
 * an odds column or a band of ten attacking factors. A roll clamps both the die and the column
 * into range before indexing. For example, a die of 2 on the 1-1 column (index 3) reads row 1,
 * entry 3: code 4, a counter-attack.
 */
#include "operations/combat/combat_tables.h"

#include <cstdio>

#include "model/state/random.h"
#include "ui/toolkit/dialogs.h"

// clang-format off
const std::uint8_t combat_results_table[6 * CRT_COLUMNS] = {
//  1-4 1-3 1-2 1-1 2-1 3-1 4-1 5-1
    3,  3,  3,  3,  3,  3,  3,  3,
    1,  3,  3,  4,  6,  6,  7,  2,
    1,  1,  4,  4,  6,  7,  2,  2,
    1,  1,  1,  3,  5,  2,  2,  2,
    1,  1,  1,  1,  2,  2,  2,  2,
    1,  1,  1,  2,  2,  2,  2,  2,
};

const std::uint8_t attrition_hexes_table[6 * ATTRITION_BANDS] = {
    0, 1, 2, 3, 4, 4, 4,
    0, 0, 1, 2, 3, 3, 3,
    0, 1, 0, 1, 2, 2, 2,
    0, 0, 1, 1, 1, 2, 2,
    0, 0, 0, 0, 1, 1, 2,
    0, 0, 0, 0, 0, 1, 2,
};

const std::uint8_t attrition_units_table[6 * ATTRITION_BANDS] = {
    1, 2, 3, 4, 5, 6, 7,
    1, 2, 3, 4, 5, 6, 7,
    0, 1, 3, 4, 5, 6, 7,
    0, 1, 2, 3, 4, 5, 6,
    0, 1, 2, 3, 3, 4, 5,
    0, 0, 1, 2, 3, 4, 4,
};
// clang-format on

namespace {

// A die outside 1..6 would read past the tables; it counts as the nearest face.
int die_row() {
  int d = roll_die();
  if (d < 1) d = 1;
  if (d > 6) d = 6;
  return d - 1;
}

}  // namespace

int roll_combat_result(int column) {
  if (column < 0) column = 0;
  if (column >= CRT_COLUMNS) column = CRT_COLUMNS - 1;
  return combat_results_table[die_row() * CRT_COLUMNS + column];
}

void roll_attrition(int factors, int& hexes, int& units) {
  hexes = units = 0;
  if (factors <= 0) return;
  // Bands are ten factors wide: 25 factors give (25-1)/10 = band 2, and 75 give 7, capped at the
  // last band, 6. A die of 3 on band 2 then reads 0 hexes and 3 units.
  int band = (factors - 1) / 10;
  if (band > ATTRITION_BANDS - 1) band = ATTRITION_BANDS - 1;
  int row = die_row();
  hexes = attrition_hexes_table[row * ATTRITION_BANDS + band];
  units = attrition_units_table[row * ATTRITION_BANDS + band];
  char text[80];
  std::snprintf(text, sizeof text, "Attrition: Defender loses %d ground unit(s) %d hex(es)", units, hexes);
  show_message_box(text);
}
