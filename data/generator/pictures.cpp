/*
 * Runs the generator's picture step. generate_pictures writes the 16-colour palette picture, then
 * the counter, map, panel, calendar, notice and chart pictures in that order. When the
 * MORVANE_SHEETS environment variable names a non-empty folder, it also writes picture sheets
 * there. The helpers here check a raw picture's size before writing it, join pictures stored back
 * to back, and read the nations' names.
 */
#include "generator/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "generator/picture_files.h"
#include "generator/picture_sheets.h"

void write_picture_file(const generator_context& ctx, const std::string& name, const std::vector<std::uint8_t>& bytes,
                        std::size_t expected_size) {
  // A wrong size stops the build through generator_fail before anything is written under that
  // name.
  if (bytes.size() != expected_size)
    generator_fail(name + " came out " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(expected_size));
  write_game_file(ctx, name, bytes);
}

std::vector<std::uint8_t> joined(const std::vector<std::vector<std::uint8_t>>& pictures) {
  std::vector<std::uint8_t> out;
  for (const auto& p : pictures) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::string> read_nation_names(const generator_context& ctx) {
  std::vector<std::string> names;
  std::ifstream in(std::filesystem::path(ctx.game_dir) / "names.txt");
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    names.push_back(line);
  }
  return names;
}

// The palette file only sets the colours: its picture is one black row.
void generate_palette_picture(const generator_context& ctx) {
  write_game_file(ctx, "palette.pcx", pcx_file(canvas(16, 1, colour_black)));
}

void generate_pictures(const generator_context& ctx) {
  generate_palette_picture(ctx);
  generate_counter_pictures(ctx);
  generate_map_pictures(ctx);
  generate_panel_pictures(ctx);
  generate_calendar_pictures(ctx);
  generate_notice_pictures(ctx);
  generate_chart_pictures(ctx);
  if (const char* folder = std::getenv("MORVANE_SHEETS"); folder && *folder) write_picture_sheets(ctx, folder);
}
