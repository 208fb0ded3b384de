// The picture step of the generator, split by topic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/picture_canvas.h"

// Writes one raw picture file, failing the build when its size is not the
// one the game reads.
void write_picture_file(const generator_context& ctx, const std::string& name, const std::vector<std::uint8_t>& bytes,
                        std::size_t expected_size);
// Joins pictures stored one after the other in one file.
std::vector<std::uint8_t> joined(const std::vector<std::vector<std::uint8_t>>& pictures);

void generate_palette_picture(const generator_context& ctx);
void generate_counter_pictures(const generator_context& ctx);  // counters, frames, marks, flags
void generate_map_pictures(const generator_context& ctx);      // detailed, whole and small maps, overlays
void generate_panel_pictures(const generator_context& ctx);    // set-up screen, game panel, buttons
void generate_calendar_pictures(const generator_context& ctx); // seasons, years, side digit, banners
void generate_notice_pictures(const generator_context& ctx);   // nation falls, game over
void generate_chart_pictures(const generator_context& ctx);    // the rules charts

// The nations' names as the world step wrote them ("names.txt"), nation n
// at index n - 1.
std::vector<std::string> read_nation_names(const generator_context& ctx);

// Shared drawings.
canvas flag_canvas(int major);  // 56 x 40, majors 1..6
