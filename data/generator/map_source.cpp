/*
 * Reads the game's binmap.bin into a world_map, keeping two four-byte words from each 22-byte hex
 * record, and reads place and sea names from text files under the data directory; bad input ends
 * the run through generator_fail. It also maps between hexes and pixels: detailed_hex_corner
 * places a hex's box, and one strip rule with different sizes turns detailed-map pixels or
 * whole-map grid points back into hexes.
 */
#include "generator/map_source.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/map/hex_geometry.h"
#include "platform/byte_io.h"

namespace {

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) generator_fail("cannot read " + path);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Strip rule of the map clicks: band height, strip height, half width,
// slope and row step differ between the detailed and the whole map.
hex_position pixel_to_hex(int px, int py, int band, int strip, int half, double slope, int step) {
  int row = py / band;
  int r = py - band * row;
  // Only the first strip pixels of a band are shared with the row above. There, a slanted edge
  // decides between this row and the one above; its direction alternates with the half-width
  // column h. Integer division truncates toward zero, so (py - step) / band stays 0 in the top
  // band.
  if (r < strip) {
    int h = px / half;
    int cx = half * h;
    bool lower;
    if ((row + h) % 2 == 0)
      lower = px >= r * -slope + half + cx;
    else
      lower = !(px >= r * slope + cx);
    row = lower ? (py + step) / band : (py - step) / band;
  }
  // Odd rows are shifted right by half. For detailed pixel (918, 642): row 642 / 47 = 13, r = 31
  // is past the strip, and the column is (918 - 27) / 54 = 16.
  int x = row % 2 == 0 ? px / (2 * half) : (px - half) / (2 * half);
  return {x, row};
}

}  // namespace

world_map parse_world_map(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < static_cast<std::size_t>(map_columns) * map_rows * 22)
    generator_fail("binmap.bin is shorter than 51 x 40 hexes");
  world_map map;
  byte_reader in(bytes);
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y) {
      // Records run column by column with x outermost. Each one is 10 skipped bytes, the owner,
      // the terrain and 4 skipped bytes; any bytes after the last record are ignored.
      in.skip(10);
      map.hexes[x][y].owner_word = in.u32();
      map.hexes[x][y].terrain_word = in.u32();
      in.skip(4);
    }
  return map;
}

world_map read_world_map(const generator_context& ctx) {
  return parse_world_map(read_file((std::filesystem::path(ctx.game_dir) / "binmap.bin").string()));
}

hex_position detailed_hex_corner(int x, int y) { return {54 * x + (y % 2 ? 27 : 0), 47 * y}; }

hex_position detailed_pixel_to_hex(int px, int py) { return pixel_to_hex(px, py, 47, 16, 27, 1.69, 17); }

hex_position whole_map_grid_to_hex(int gx, int gy) { return pixel_to_hex(gx, gy, 8, 2, 6, 1.5, 5); }

hex_position neighbour_across(int x, int y, int side) {
  // Sides here count from 0 and hex_neighbour's directions from 1, hence side + 1. The result is x
  // and y as hex_neighbour leaves them.
  hex_neighbour(x, y, side + 1);
  return {x, y};
}

namespace {

// Calls `take` with the fields of every line that is not blank or a
// comment, and the line's number for messages.
template <typename Take>
void read_source_lines(const std::string& path, Take take) {
  std::ifstream in(path);
  if (!in) generator_fail("cannot read " + path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Skipped lines are still counted, so messages give a line's real number in the file.
    if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream fields(line);
    take(fields, number);
  }
}

void check_label(const std::string& path, int number, bool ok, const map_label& label) {
  if (!ok || label.name.empty() || label.x < 0 || label.x >= map_columns || label.y < 0 || label.y >= map_rows)
    generator_fail(path + ":" + std::to_string(number) + ": not a name on the map");
}

}  // namespace

std::vector<map_label> read_map_labels(const generator_context& ctx) {
  std::vector<map_label> labels;
  std::string places = (std::filesystem::path(ctx.source_dir) / "world" / "places.txt").string();
  read_source_lines(places, [&](std::istringstream& fields, int number) {
    map_label label;
    std::string flags;
    bool ok = static_cast<bool>(fields >> label.x >> label.y >> flags);
    std::getline(fields >> std::ws, label.name);
    while (!label.name.empty() && (label.name.back() == '\r' || label.name.back() == ' ')) label.name.pop_back();
    // A name is major, and so placed first by draw_labels, when its flags contain C or O.
    label.major = flags.find_first_of("CO") != std::string::npos;
    check_label(places, number, ok, label);
    labels.push_back(label);
  });
  std::string seas = (std::filesystem::path(ctx.source_dir) / "pictures" / "map_labels.txt").string();
  read_source_lines(seas, [&](std::istringstream& fields, int number) {
    map_label label;
    std::string kind;
    bool ok = static_cast<bool>(fields >> kind >> label.x >> label.y) && kind == "sea";
    std::getline(fields >> std::ws, label.name);
    label.sea = true;
    check_label(seas, number, ok, label);
    labels.push_back(label);
  });
  return labels;
}
