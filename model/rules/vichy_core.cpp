/*
 * Tests whether a hex lies in Vichy France's fixed core.
 */
#include "model/rules/vichy_core.h"

bool is_vichy_core_hex(int x, int y) {
  return ((x == 13 || x == 14) && y >= 18 && y <= 21) || ((x == 11 || x == 12) && y >= 17 && y <= 20) ||
         (x == 10 && y == 19);
}
