// The map pictures agree with the world's map: each hex's terrain is drawn
// where the game's geometry puts that hex, and the fixed-hex overlays hide
// the fortress rings and the Vichy line exactly where the game puts them.
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/byte_io.h"
#include "platform/gfx.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"

namespace {

std::vector<std::uint8_t> read_file(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Landform of every hex, from "binmap.bin" (owner word at byte 10, terrain
// word at byte 14), with the US Box's cells (owned by the United States in
// the map's corner) as a kind of their own.
constexpr int us_box = 100;

struct landforms {
  std::array<std::array<int, 40>, 51> form{};
  bool loaded = false;
};

landforms read_landforms() {
  landforms out;
  std::vector<std::uint8_t> bytes = read_file("binmap.bin");
  if (bytes.size() != 44880) return out;
  byte_reader in(bytes);
  for (int x = 0; x < 51; ++x)
    for (int y = 0; y < 40; ++y) {
      in.seek(static_cast<std::size_t>((x * 40 + y) * 22 + 10));
      int owner = static_cast<int>(in.u32() & 63);
      out.form[x][y] = owner == 3 && x <= 4 && y <= 4 ? us_box : static_cast<int>(in.u32() >> 28);
    }
  out.loaded = true;
  return out;
}

int planar_pixel(const std::vector<std::uint8_t>& bytes, int row_bytes, int x, int y) {
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane)
    if (bytes[static_cast<std::size_t>(y) * row_bytes + (x / 8) * 4 + plane] & (0x80 >> (x % 8))) colour |= 1 << plane;
  return colour;
}

// Which colour the hexes of one kind show at one point of each hex: a
// single colour per kind, and different kinds in different colours.
void expect_one_colour_per_kind(const std::map<int, std::set<int>>& colours_by_kind) {
  std::set<int> seen;
  for (const auto& [kind, colours] : colours_by_kind) {
    EXPECT_EQ(colours.size(), 1u) << "landform kind " << kind;
    for (int c : colours) EXPECT_TRUE(seen.insert(c).second) << "kind " << kind << " shares colour " << c;
  }
}

// Open sea, clear land (fortresses are clear land with a ring), the US Box
// and the ground off the map must look different everywhere.
int kind_of(int form) { return form == 6 ? 1 : form; }
bool checked(int form) { return form == 0 || form == 1 || form == 6 || form == 9 || form == us_box; }

TEST(MapPictures, DetailedMapsShowEachHexWhereTheMapGeometryPutsIt) {
  landforms map = read_landforms();
  if (!map.loaded) GTEST_SKIP() << "no binmap.bin in the game directory";
  for (const char* name : {"fullmap.jsf", "relifmap.jsf"}) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> picture = read_file(name);
    ASSERT_EQ(picture.size(), 2659260u);
    std::map<int, std::set<int>> colours;
    for (int x = 0; x < 50; ++x)
      for (int y = 0; y < 40; ++y)
        if (checked(map.form[x][y]))
          // Inside the hex near its left edge, clear of what is drawn in its middle.
          colours[kind_of(map.form[x][y])].insert(planar_pixel(picture, 1380, 54 * x + (y % 2 ? 27 : 0) + 6, 47 * y + 24));
    expect_one_colour_per_kind(colours);
  }
}

TEST(MapPictures, WholeMapsShowEachHexInItsCell) {
  landforms map = read_landforms();
  if (!map.loaded) GTEST_SKIP() << "no binmap.bin in the game directory";
  for (const char* name : {"storig.jsf", "strelif.jsf"}) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> picture = read_file(name);
    ASSERT_EQ(picture.size(), 107328u);
    std::map<int, std::set<int>> colours;
    for (int x = 0; x < 51; ++x)
      for (int y = 0; y < 40; ++y)
        if (checked(map.form[x][y]))
          colours[kind_of(map.form[x][y])].insert(planar_pixel(picture, 312, 12 * x + (y % 2 ? 6 : 0) + 9, 8 * y + 16));
    expect_one_colour_per_kind(colours);
  }
}

// Where the game puts each fixed-hex overlay: the hex, the file and
// picture, and the lower-left corner relative to (box corner + (19, 50)).
struct overlay_use {
  int x, y;
  const char* file;
  int picture;
  int dx, dy;
};

// Plain style (1) and relief style (2) as the map draws them when the
// fortress has fallen or Vichy France does not exist.
const overlay_use plain_overlays[] = {
    {16, 13, "1white.img", 1, -21, 16}, {29, 3, "1white.img", 2, -20, 12},  {17, 14, "1white.img", 3, -20, 16},
    {15, 15, "1white.img", 4, -20, 16}, {17, 15, "2white.img", 1, -20, 11}, {17, 12, "2white.img", 3, -20, 11},
    {32, 21, "2white.img", 4, -20, 11}, {16, 15, "3white.img", 2, -20, 12}, {16, 16, "3white.img", 3, -20, 12},
    {12, 18, "3white.img", 2, -19, 11}, {11, 18, "1wvichy.img", 3, -21, 15}, {10, 19, "1wvichy.img", 4, -21, 15},
    {13, 18, "2wvichy.img", 1, -18, 10}, {12, 17, "1wvichy.img", 1, -21, 15}, {11, 17, "1wvichy.img", 2, -21, 15},
    {14, 18, "2wvichy.img", 4, -21, 10},
};
const overlay_use relief_overlays[] = {
    {16, 13, "1green.img", 1, -20, 12}, {29, 3, "1green.img", 2, -20, 12},  {17, 14, "1green.img", 3, -20, 12},
    {15, 15, "1green.img", 4, -20, 12}, {17, 15, "2green.img", 1, -20, 11}, {17, 12, "2green.img", 3, -20, 11},
    {32, 21, "2green.img", 4, -20, 11}, {16, 15, "3green.img", 1, -20, 12}, {16, 16, "3green.img", 2, -19, 10},
    {12, 18, "3green.img", 1, -19, 11}, {11, 18, "1gvichy.img", 3, -21, 15}, {10, 19, "1gvichy.img", 4, -21, 15},
    {13, 18, "2gvichy.img", 2, -21, 14}, {12, 17, "1gvichy.img", 1, -21, 15}, {11, 17, "1gvichy.img", 2, -21, 15},
    {14, 18, "2gvichy.img", 4, -21, 15},
};

// For each overlay's hex: puts the picture's area around it on the page,
// then every overlay as the map drawing does (those off the page are
// clipped away), and counts the dark-red pixels (fortress rings and the
// Vichy line) left in and around the hex.
template <std::size_t n>
void check_overlays(const char* map_file, const overlay_use (&uses)[n]) {
  landforms map = read_landforms();
  if (!map.loaded) GTEST_SKIP() << "no binmap.bin in the game directory";
  std::vector<std::uint8_t> picture = read_file(map_file);
  for (const overlay_use& checked_use : uses) {
    SCOPED_TRACE("hex " + std::to_string(checked_use.x) + "," + std::to_string(checked_use.y));
    // Page (0, 0) is this picture pixel; the hex's box corner lands at (200, 200).
    int left = 54 * checked_use.x + (checked_use.y % 2 ? 27 : 0) - 200, top = 47 * checked_use.y - 200;
    auto dark_red_around_hex = [] {
      int count = 0;
      for (int y = 200 - 8; y <= 200 + 70; ++y)
        for (int x = 200 - 8; x <= 200 + 62; ++x) count += page_pixel(x, y) == 1;
      return count;
    };
    reset_kit();
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        if (left + x < 0 || top + y < 0 || left + x >= 2760 || top + y >= 1927) continue;
        gfx_set_colour(planar_pixel(picture, 1380, left + x, top + y));
        gfx_plot_pixel(x, y);
      }
    if (map.form[checked_use.x][checked_use.y] == 6) {
      EXPECT_GT(dark_red_around_hex(), 0) << "the fortress ring is drawn";
    }
    for (const overlay_use& use : uses) {
      std::vector<std::uint8_t> file = read_file(use.file);
      ASSERT_GE(file.size(), static_cast<std::size_t>(use.picture) * 1792) << use.file;
      int hx = 54 * use.x + (use.y % 2 ? 27 : 0) - left, hy = 47 * use.y - top;
      gfx_move_to(hx + 19 + use.dx, hy + 50 + use.dy);
      gfx_put_packed_image_clipped(file.data() + 1792 * (use.picture - 1), 28, 64);
    }
    EXPECT_EQ(dark_red_around_hex(), 0) << "the ring and the line are hidden";
  }
}

TEST(MapPictures, PlainOverlaysHideFortressRingsAndTheVichyLine) { check_overlays("fullmap.jsf", plain_overlays); }
TEST(MapPictures, ReliefOverlaysHideFortressRingsAndTheVichyLine) { check_overlays("relifmap.jsf", relief_overlays); }

// The zoom window paints everything outside the hex grey through this mask;
// its column 0 is one pixel left of the hex box, so the hex's 54 columns
// are columns 1..54 across its middle. The rows of the place name under
// the hex (48 down) stay open across the box.
TEST(MapPictures, ZoomMaskLeavesTheHexAndItsNameRowsOpen) {
  std::vector<std::uint8_t> mask = read_file("hex.map");
  ASSERT_EQ(mask.size(), 441u);
  auto open_columns = [&](int row_from_top) {
    std::vector<int> open;
    int stored = 62 - row_from_top;  // bottom row first
    for (int col = 0; col < 56; ++col)
      if (!(mask[static_cast<std::size_t>(stored * 7 + col / 8)] & (0x80 >> (col % 8)))) open.push_back(col);
    return open;
  };
  for (int row : {20, 31, 45}) {
    std::vector<int> open = open_columns(row);
    ASSERT_EQ(open.size(), 54u) << "row " << row;
    EXPECT_EQ(open.front(), 1);
    EXPECT_EQ(open.back(), 54);
  }
  std::vector<int> top = open_columns(0);
  EXPECT_LE(top.size(), 6u) << "the hex narrows to its point at the top";
  for (int col : top) EXPECT_NEAR(col, 28, 3);
  for (int row : {48, 55, 62}) EXPECT_EQ(open_columns(row).size(), 56u) << "row " << row;
}

}  // namespace
