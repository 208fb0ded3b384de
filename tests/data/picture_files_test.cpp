// Every picture file the game reads is in the generated game directory
// with the size or shape the game's readers take, in the game's palette,
// and placed so that what the game draws over it lands where it should.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/pcx.h"
#include "platform/screen_pages.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"

namespace {

std::vector<std::uint8_t> read_file(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct sized_file {
  std::string name;
  std::size_t size;
};

std::vector<sized_file> raw_pictures() {
  std::vector<sized_file> files = {
      {"brhead.img", 900},   {"smbrhead.img", 56},    {"bfleet.img", 1800},   {"airbase.img", 2700},
      {"stack.img", 450},    {"selectr2.img", 1800},  {"mark.img", 90},       {"nums.map", 49},
      {"boxnums.img", 3330}, {"flags.img", 6720},     {"selector.img", 648},  {"scounts.img", 1568},
      {"swcounts.img", 1800}, {"fullmap.jsf", 2659260}, {"relifmap.jsf", 2659260}, {"storig.jsf", 107328},
      {"strelif.jsf", 107328}, {"smallmap.img", 6555}, {"relief.img", 6555},  {"washdc1.img", 1764},
      {"washdc2.img", 1764}, {"hex.map", 441},        {"1white.img", 4 * 1792}, {"2white.img", 4 * 1792},
      {"3white.img", 4 * 1792}, {"1green.img", 4 * 1792}, {"2green.img", 4 * 1792}, {"3green.img", 4 * 1792},
      {"1wvichy.img", 5 * 1792}, {"2wvichy.img", 4 * 1792}, {"1gvichy.img", 5 * 1792}, {"2gvichy.img", 4 * 1792},
      {"iw_buf.img", 23968}, {"scenpic.img", 4 * 13560}, {"checksel.img", 128}, {"checkse2.img", 128},
      {"leftar.img", 190},   {"rightar.img", 190},    {"lsbut.img", 18},      {"rsbut.img", 18},
      {"plusbut.img", 162},  {"minbut.img", 162},     {"one.img", 66},        {"two.img", 66},
  };
  for (const char* name : {"um", "lm", "ml", "mr", "ul", "ur", "m", "ll", "lr"}) files.push_back({std::string(name) + ".img", 162});
  for (int season = 1; season <= 4; ++season) files.push_back({"cal" + std::to_string(season) + ".img", 1645});
  for (int year = 1; year <= 8; ++year) files.push_back({"date" + std::to_string(year) + ".imm", 60});
  for (const char* name : {"axis", "axis2", "allies1", "allies2", "allies3", "allies4"}) files.push_back({std::string(name) + ".tur", 9240});
  for (int nation = 6; nation <= 41; ++nation) files.push_back({"neut" + std::to_string(nation) + ".tur", 9240});
  return files;
}

TEST(PictureFiles, EveryRawPictureHasItsExactSize) {
  for (const sized_file& file : raw_pictures()) {
    std::filesystem::path path = std::filesystem::path(generated_game_dir()) / file.name;
    ASSERT_TRUE(std::filesystem::exists(path)) << file.name;
    EXPECT_EQ(std::filesystem::file_size(path), file.size) << file.name;
  }
}

// Where the game shows each PCX picture (upper-left corner) and the box it
// must fill (width and height) or stay within (-1: only the screen).
struct pcx_place {
  std::string name;
  int x, y;
  int width, height;
};

std::vector<pcx_place> pcx_pictures() {
  std::vector<pcx_place> files = {
      {"palette.pcx", 0, 0, -1, -1},     {"intro.pcx", 81, 128, 445, 338},  {"inter3.pcx", 0, 364, 640, 116},
      {"ReInter.pcx", 494, 415, -1, -1}, {"gmantemp.pcx", 160, 120, -1, -1}, {"alistemp.pcx", 160, 120, -1, -1},
      {"vic_alli.pcx", 150, 100, -1, -1}, {"nazi.pcx", 150, 100, -1, -1},    {"wall.pcx", 150, 100, -1, -1},
  };
  for (int year = 1; year <= 8; ++year) files.push_back({"cal" + std::to_string(year) + ".pcx", 415, 162, -1, -1});
  for (const char* chart : {"table1", "table2", "table3", "table5", "table6", "table7", "table8", "table8a", "table9",
                            "table10", "table11"})
    files.push_back({std::string(chart) + ".tab", -1, -1, -1, -1});  // centred
  return files;
}

TEST(PictureFiles, PcxPicturesCarryTheGamePaletteAndFitWhereTheGameShowsThem) {
  std::vector<std::uint8_t> palette_file = read_file("palette.pcx");
  pcx_image game;
  ASSERT_TRUE(pcx_decode(palette_file.data(), palette_file.size(), &game));
  for (const pcx_place& place : pcx_pictures()) {
    SCOPED_TRACE(place.name);
    std::vector<std::uint8_t> bytes = read_file(place.name);
    pcx_image image;
    ASSERT_TRUE(pcx_decode(bytes.data(), bytes.size(), &image));
    EXPECT_EQ(image.colours, 16);
    // Shown without keeping the palette, a picture must not change the colours.
    EXPECT_TRUE(std::equal(image.palette, image.palette + 48, game.palette));
    if (place.width > 0) {
      EXPECT_EQ(image.width, place.width);
      EXPECT_EQ(image.height, place.height);
    }
    int x = place.x < 0 ? 320 - image.width / 2 : place.x;
    int y = place.y < 0 ? 240 - image.height / 2 : place.y;
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + image.width, 640);
    EXPECT_LE(y + image.height, 480);
  }
}

// The kit shows each picture file as the game asks for it.
TEST(PictureFiles, TheKitShowsEveryPcxPicture) {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(generated_game_dir());
  reset_kit();
  for (const pcx_place& place : pcx_pictures()) {
    std::uint8_t header[128];
    EXPECT_EQ(gfx_read_pcx_header(place.name.c_str(), header), 0) << place.name;
    gfx_move_to(std::max(place.x, 0), std::max(place.y, 0));
    EXPECT_EQ(gfx_show_pcx(place.name.c_str(), GFX_PCX_KEEP_PALETTE | GFX_PCX_AT_POSITION), 0) << place.name;
  }
  std::filesystem::current_path(previous);
}

// The year numerals are drawn in black over the season picture: every one
// of their pixels must fall on a light part of it, or the year is unreadable.
TEST(PictureFiles, YearNumeralsFallOnTheLightPlateOfEverySeason) {
  for (int season = 1; season <= 4; ++season)
    for (int year = 1; year <= 8; ++year) {
      SCOPED_TRACE("cal" + std::to_string(season) + " date" + std::to_string(year));
      reset_kit();
      std::vector<std::uint8_t> picture = read_file("cal" + std::to_string(season) + ".img");
      std::vector<std::uint8_t> numerals = read_file("date" + std::to_string(year) + ".imm");
      gfx_set_colour(0);
      gfx_fill_rect(424, 493, 368, 414);
      gfx_move_to(424, 414);
      gfx_put_packed_image(picture.data(), 35, 47);
      std::vector<int> before;
      for (int y = 392; y <= 406; ++y)
        for (int x = 454; x <= 485; ++x) before.push_back(page_pixel(x, y));
      gfx_move_to(454, 406);
      gfx_draw_bitmap(numerals.data(), 4, 15);
      int ink = 0, k = 0;
      for (int y = 392; y <= 406; ++y)
        for (int x = 454; x <= 485; ++x, ++k)
          if (page_pixel(x, y) != before[k]) {
            ++ink;
            EXPECT_NE(before[k], 0) << "numeral pixel on black at " << x << "," << y;
          }
      EXPECT_GT(ink, 30) << "the numerals leave a mark";
    }
}

// Each banner is six frames of a waving flag: no two neighbouring frames
// are the same picture.
TEST(PictureFiles, BannersMoveFromFrameToFrame) {
  for (const sized_file& file : raw_pictures()) {
    if (file.name.find(".tur") == std::string::npos) continue;
    std::vector<std::uint8_t> bytes = read_file(file.name);
    for (int frame = 0; frame < 6; ++frame) {
      auto a = bytes.begin() + 1540 * frame, b = bytes.begin() + 1540 * ((frame + 1) % 6);
      EXPECT_FALSE(std::equal(a, a + 1540, b)) << file.name << " frame " << frame;
    }
  }
}

}  // namespace
