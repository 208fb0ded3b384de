// Reading the generated world files back, field by field, independently of
// the generator's own code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> read_game_file(const std::string& name);
std::vector<std::string> read_game_lines(const std::string& name);

// One hex record of "binmap.bin".
struct map_hex {
  int letter, number;
  int owner, controller;
  bool special;
  int ocean1, ocean2, water;
  int land, crossing, fronts, river;
  bool capital, objective, port, city, dual_city, dual_port;
  int landform;
  int snapshot;
};

map_hex read_map_hex(const std::vector<std::uint8_t>& binmap, int x, int y);
bool map_neighbour(int x, int y, int direction, int& nx, int& ny);
