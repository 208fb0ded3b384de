/*
 * Answers two hex questions for the redeployment code: how many naval factors the fleets in a hex
 * hold, and whether a hex is in a fixed table of British replacement places.
 */
#include "ai_operations/redeployment/sr_hexes.h"

#include "model/map/stacking.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "model/state/us_box.h"

int hex_naval_factors(int x, int y) {
  if (!hex_in_grid(x, y) || (x == MURMANSK_BOX_X && y == MURMANSK_BOX_Y) || hex_in_us_box(x, y)) return 0;
  int factors = 0;
  // Fleets of every nation count alike, and a fleet without a type record adds nothing.
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->type) factors += u->type->naval_factors;
  return factors;
}

bool british_replacement_hex(int x, int y) {
  static const int hexes[][2] = {{11, 11}, {13, 1}, {13, 9},  {10, 10}, {12, 5},  {12, 11},
                                 {10, 11}, {13, 10}, {14, 10}, {13, 2},  {13, 6}, {12, 6}};
  for (const auto& h : hexes)
    if (h[0] == x && h[1] == y) return true;
  return false;
}
