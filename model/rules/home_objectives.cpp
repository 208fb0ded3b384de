/*
 * Sets both goals of each unit on every hex of the map, including row and column 0, to the owner
 * of the hex it stands on.
 */
#include "model/rules/home_objectives.h"

#include "model/state/hex_map.h"
#include "model/state/units.h"

void stamp_units_with_home_objective() {
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      auto owner = static_cast<std::int16_t>(hex_owner(hex_map[x][y]));
      for (stack_rec* unit = hex_map[x][y].units; unit; unit = unit->next) unit->allied_goal = unit->axis_goal = owner;
    }
  }
}
