// The cells of the build panel: a 30 x 30 counter picture with its count,
// its price in construction, or the air or naval factors left to place.
// `index` is the 0-based cell; only the four cells from unit_list_scroll on
// are drawn.
#pragma once

#include <cstdint>

void draw_cell_picture(int index, const std::uint8_t* picture);
void draw_unit_count_cell(int index, const std::uint8_t* picture, int count);
void draw_unit_cost_cell(int index, const std::uint8_t* picture, int count, int cost);
void draw_air_factor_cell(int index, const std::uint8_t* picture, int factors_left);
void draw_fleet_factor_cell(int index, const std::uint8_t* picture, int factors_left);
