// The generator: writes every file the game reads into the game directory,
// from the readable sources of the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct generator_context {
  std::string source_dir;  // the data folder
  std::string game_dir;    // where the game's files go
};

// Stops the generator with a message naming the source and the rule broken.
[[noreturn]] void generator_fail(const std::string& message);

// Writes one file of the game directory, failing the build if it cannot.
void write_game_file(const generator_context& ctx, const std::string& name,
                     const std::vector<std::uint8_t>& bytes);
void write_game_file(const generator_context& ctx, const std::string& name, const std::string& text);

// Each step writes its own group of files; they run in this order, so a
// later step may read what an earlier one wrote.
void generate_world(const generator_context& ctx);     // map, catalogue, scenarios, lines, names
void generate_texts(const generator_context& ctx);     // message files, phase names, sound settings
void generate_fonts(const generator_context& ctx);     // bitmap fonts
void generate_pictures(const generator_context& ctx);  // palette, counters, maps, panels, charts
void generate_sounds(const generator_context& ctx);    // samples and the intro

// A picture of the map (owners, seas, landforms, hexsides, places) for
// people checking the geography: "morvane_gen --map-picture DATA-DIR OUT.png".
void draw_world_picture(const generator_context& ctx, const std::string& png_path);
