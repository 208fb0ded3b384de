/*
 * Builds and releases the global hex map for tests. make_test_map fills every hex with one
 * landform, and put_test_unit pushes units whose counter types are owned by test_types.
 * free_test_map frees the game data first and only then drops those types.
 */
#include "tests/support/test_map.h"

#include <memory>
#include <vector>

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/toolkit/screen_teardown.h"

namespace {
std::vector<std::unique_ptr<counter_type_rec>> test_types;
}

void make_test_map(unsigned landform) {
  free_test_map();
  allocate_hex_map();
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) hex_map[x][y].terrain_word = landform << HEX_LANDFORM_SHIFT;
}

void free_test_map() {
  free_game_and_screen_data();
  test_types.clear();
}

stack_rec* put_test_unit(int x, int y, std::uint8_t kind, int nationality, int factors, int category) {
  auto type = std::make_unique<counter_type_rec>();
  type->factors = static_cast<std::int16_t>(factors);
  type->category = static_cast<std::int16_t>(category);
  type->naval_factors = static_cast<std::uint8_t>(factors);
  stack_rec* unit = alloc_stack();
  unit->kind = kind;
  // Controller starts equal to nationality, so the unit belongs to the side of the nation that
  // owns it.
  unit->nationality = unit->controller = static_cast<std::uint8_t>(nationality);
  unit->type = type.get();
  test_types.push_back(std::move(type));
  // Linking to the old head makes the new unit the top of the hex's stack.
  unit->next = hex_map[x][y].units;
  hex_map[x][y].units = unit;
  return unit;
}
