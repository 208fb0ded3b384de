// An in-memory hex map for tests that need the map without the data files.
#pragma once

#include <cstdint>

struct stack_rec;
struct counter_type_rec;

// Allocates the 51 x 40 hexes, every one with the given landform, no owner
// and no units (any earlier test map is released first).
void make_test_map(unsigned landform);
// Releases the test map with every unit standing on it, and all other game
// data with what the screen holds (free_game_and_screen_data).
void free_test_map();
// A unit of the kind with a counter type owned by the test (kept until
// free_test_map); pushed on top of hex (x, y).
stack_rec* put_test_unit(int x, int y, std::uint8_t kind, int nationality, int factors, int category = 1);
