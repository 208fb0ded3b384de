/*
 * Hands control of a nation's units to another nation by rewriting the controller byte of matching
 * map units and of every unit in the nation's force-pool lists.
 */
#include "model/state/unit_control.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

void set_units_controller(int nation, int controller) {
  auto mark = [&](stack_rec* unit) { unit->controller = static_cast<std::uint8_t>(controller); };
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* unit = hex_map[x][y].units; unit; unit = unit->next)
        if (unit->nationality == nation && unit->kind != KIND_BRIDGEHEAD) mark(unit);
  // Pool units are marked without the nationality and bridgehead tests applied on the map.
  for (stack_rec* list : nation_table[nation].pool)
    for (stack_rec* unit = list; unit; unit = unit->next) mark(unit);
}
