/*
 * Stamps every unit on the map with its current column and row as its origin, stored as bytes.
 */
#include "strategy/setup/unit_origins.h"

#include <cstdint>

#include "model/state/hex_map.h"
#include "model/state/units.h"

void record_unit_origins() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        u->origin_x = static_cast<std::uint8_t>(x);
        u->origin_y = static_cast<std::uint8_t>(y);
      }
}
