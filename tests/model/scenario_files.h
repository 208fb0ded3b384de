// Scenario files built in a test, value by value.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

using type_count = std::pair<int, int>;  // counter type 1..17, number of units

struct further_set {
  int turn = 0;
  std::vector<type_count> units;
  int air = 0, naval = 0;
};

struct nation_block {
  int nation = 0;
  int class_number = 1;
  std::vector<type_count> pool;
  int setup_air = 0, setup_naval = 0;
  std::vector<type_count> first_set;
  int first_air = 0, first_naval = 0;
  std::vector<further_set> further;
  std::vector<int> setup_list;  // "num nation setup" values, read and not used
};

struct scenario_contents {
  int turn = 2, last = 28;
  std::vector<std::pair<int, int>> setup = {{15, 1}, {1, 1}, {2, 1}, {5, 2}};
  std::vector<int> brps = {10, 20, 30, 40, 50, 60};  // nations 1..B
  std::vector<int> growth = {5, 5, 5, 5, 5, 5};
  std::vector<std::pair<int, std::vector<int>>> wars = {{5, {15}}};
  std::vector<nation_block> blocks;
};

// The 16-bit values of a scenario file in their order.
std::vector<std::int16_t> scenario_values(const scenario_contents& contents);
std::vector<std::uint8_t> scenario_bytes(const std::vector<std::int16_t>& values);
