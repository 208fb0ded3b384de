// Checks of the whole world before anything is written: each failure stops
// the build naming the hex (or file) and the rule it breaks.
#pragma once

#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/world_catalogue.h"
#include "generator/world_hex_lists.h"
#include "generator/world_lines.h"
#include "generator/world_map.h"
#include "generator/world_scenarios.h"

// The world generator's own names, kept apart from the picture step's.
namespace world_data {

void check_world(const generator_context& ctx, const authored_map& map, const catalogue_source& catalogue,
                 const std::vector<scenario_source>& scenarios, const std::vector<control_bitmap>& bitmaps,
                 const std::vector<hex_list_file>& hex_lists);

// Records one problem; check_world stops the build after all checks ran.
void report_world_problem(const std::string& problem);

// The map checks (roles, hexsides, control, fronts, sea routes).
void check_map(const generator_context& ctx, const authored_map& map);
// The computer's scripted set-ups against the scenarios' opening state.
void check_computer_setups(const generator_context& ctx, const authored_map& map, const catalogue_source& catalogue,
                           const std::vector<scenario_source>& scenarios, const std::vector<control_bitmap>& bitmaps,
                           const std::vector<hex_list_file>& hex_lists);
// Every neighbour of a list's first hex that the game's movers look for
// stands in the lists read with it.
void check_hex_list_heads(const authored_map& map, const std::vector<hex_list_file>& lists);
// The hex lists against the fronts of the 1942 and 1944 opening states.
void check_hex_list_fronts(const authored_map& map, const std::vector<scenario_source>& scenarios,
                           const std::vector<control_bitmap>& bitmaps, const std::vector<hex_list_file>& hex_lists);

}  // namespace world_data
