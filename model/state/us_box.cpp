/*
 * Maps a unit class, and for ground units their category, to a cell of the US Box grid, and tests
 * whether a hex belongs to the box by its owner.
 */
#include "model/state/us_box.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"

void us_box_cell(int unit_class, int category, int& x, int& y) {
  switch (unit_class) {
    case 1:
      switch (category) {
        // Example: a class-1 armor unit gets cell (1, 0).
        case CATEGORY_INFANTRY: x = 0, y = 0; break;
        case CATEGORY_ARMOR: x = 1, y = 0; break;
        case CATEGORY_REPLACEMENT: x = 1, y = 1; break;
        case CATEGORY_AIRBORNE: x = 0, y = 1; break;
        default: break;
      }
      break;
    // Fleets and air units take their cell whatever category is passed.
    case 2: x = 0, y = 2; break;
    case 3: x = 1, y = 2; break;
    default: break;
  }
}

// hex_in_grid is tested first, so hex_at is never reached for a hex off the grid.
bool hex_in_us_box(int x, int y) { return hex_in_grid(x, y) && hex_owner(hex_at(x, y)) == NATION_USA; }
