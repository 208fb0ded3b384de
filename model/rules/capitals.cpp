/*
 * Looks up a nation's capital hex in a fixed table indexed by nation number, where entry 0 and
 * every nation without a capital hold (-1, -1).
 */
#include "model/rules/capitals.h"

namespace {

struct capital_entry {
  signed char x, y;
};

// Indexed by nation 0..42; (-1, -1) where a nation has no capital.
constexpr capital_entry capitals[43] = {
    {-1, -1},                                                                // 0
    {13, 14}, {12, 10}, {0, 0},   {34, 7},  {20, 11}, {18, 24},              // 1..6
    {15, 12}, {26, 24}, {20, 8},  {26, 3},  {26, 29}, {23, 18}, {15, 10},    // 7..13
    {20, 2},  {25, 12}, {28, 22}, {6, 21},  {24, 4},  {33, 26}, {23, 21},    // 14..20
    {16, 14}, {9, 7},   {-1, -1}, {2, 21},  {-1, -1}, {-1, -1}, {-1, -1},    // 21..27
    {-1, -1}, {-1, -1}, {32, 38}, {36, 36}, {37, 36}, {36, 33}, {-1, -1},    // 28..34
    {-1, -1}, {15, 10}, {-1, -1}, {-1, -1}, {-1, -1}, {12, 17}, {-1, -1},    // 35..41
    {-1, -1},                                                                // 42
};

}  // namespace

void capital_hex(int nation, int& x, int& y) {
  // The range check comes before indexing, so any number outside 1..42 yields (-1, -1) instead of
  // reading past the 43-entry table.
  if (nation < 1 || nation > 42) {
    x = y = -1;
    return;
  }
  x = capitals[nation].x;
  y = capitals[nation].y;
}
