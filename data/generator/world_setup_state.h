// Who owns and holds each hex as a scenario's set-up begins, and what the
// set-up rules let a nation place there: shared by the checks of the
// computer's scripted set-ups and of the hex lists its area placements read.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generator/world_hex_lists.h"
#include "generator/world_lines.h"
#include "generator/world_map.h"
#include "generator/world_scenarios.h"

namespace world_data {

struct opening_state {
  int owner[MAP_COLUMNS][MAP_ROWS];
  int controller[MAP_COLUMNS][MAP_ROWS];
};

opening_state make_opening_state(const authored_map& map, const std::vector<control_bitmap>& bitmaps,
                                 const std::string& key);

// The territory rules of a set-up placement; empty when the hex is legal.
std::string setup_hex_refusal(const authored_map& map, const opening_state& s, const std::string& key, int nation,
                              int x, int y, int kind);

// What the set-up has put in a hex so far.
struct hex_load {
  int ground = 0;
  bool foreign_ground = false;  // a ground unit of other than British nationality
  int air = 0;
  int naval = 0;
  bool air_base = false;
};
using hex_loads = std::map<std::pair<int, int>, hex_load>;

int air_capacity(const authored_map& map, int x, int y, const hex_load& load);
int ground_limit(const authored_map& map, int x, int y, const hex_load& load);

// In 1942 the computer places what a nation's partial set-up lists leave in
// its pool over the hexes of its area placements' objectives: the ground
// units where they may stack, the air factors where there is air room. The
// hexes it fills stay filled for the nations set up after it.
void check_area_placement_room(const authored_map& map, const opening_state& state, const scenario_source& s,
                               int nation, int ground_left, int air_left, hex_loads& loads,
                               const std::vector<hex_list_file>& hex_lists);

}  // namespace world_data
