// A nation's setup order (ORDER_*: which side it sets up with, major or
// minor), asked of nation numbers that may lie outside the table.
#pragma once

#include "model/state/nations.h"

// 0 for a number outside the nation table.
inline int setup_order_of(int nation) {
  return nation >= 0 && nation < NATION_COUNT ? nation_table[nation].setup_order : 0;
}
