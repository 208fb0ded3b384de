/*
 * Checks how the game's data files are read into global tables and released again.
 * load_counter_catalogue reads counter.bin into per-class templates, builds the bridgehead,
 * builder and fleet-build pools, and loads the picture files. load_hex_map reads binmap.bin into
 * hex_map, and smaller readers cover the objective names, special hex pictures and strategic
 * warfare counters. Bad or short input must stop with a numbered fatal error or a message naming
 * the file. free_game_data must leave every table null, and each test calls it before the next
 * load.
 */
#include "model/files/game_data.h"
#include "model/rules/objective_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/model_files.h"

using ::testing::HasSubstr;

namespace {

// Every test runs in its own empty scratch directory and releases all loaded data afterwards,
// because the loaders fill global tables.
class GameData : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = enter_empty_scratch_dir();
    // The numbered fatal error file and the picture files are written first, so a test only has to
    // write the catalogue or map it checks.
    write_numbered_critfail();
    write_picture_files();
  }
  void TearDown() override {
    // map_style is global and PicturesReadOnDemand changes it, so it is reset here with the loaded
    // tables.
    free_game_data();
    map_style = 0;
    leave_scratch_dir(dir);
  }
  std::string dir;
};

// Three counter classes: the first has seven entries of kinds 1, 0, 2, 3, 4, 5 and 7 in that
// order, the second none, and the third one. The kind comes first and the later numbers fill the
// type, as the assertions read back: {1, 3, 4, CATEGORY_INFANTRY} becomes a ground counter with
// factors 3 and movement 4.
const std::vector<std::vector<catalogue_entry>> every_kind = {
    {{1, 3, 4, CATEGORY_INFANTRY}, {0}, {2, 9}, {3, 5, 4, 0}, {4}, {5}, {7}},
    {},  // an empty class
    {{1, 1, 3, CATEGORY_REPLACEMENT}},
};

TEST_F(GameData, CatalogueReadsEveryKindOfEntry) {
  write_test_file("counter.bin", counter_file(every_kind));
  load_counter_catalogue();
  // ASSERT stops the test here, because the loop below indexes all seven entries of the first
  // class.
  ASSERT_EQ(counter_type_counts[0], 7);
  EXPECT_EQ(counter_type_counts[1], 0);
  EXPECT_EQ(counter_type_counts[2], 1);
  const counter_template_rec* c1 = counter_templates[0];
  for (int i = 0; i < 7; ++i) {
    // slot is the entry's position within its class, and class_index counts from zero, so the
    // file's class 1 is index 0.
    EXPECT_EQ(c1[i].slot, i);
    EXPECT_EQ(c1[i].class_index, 0);
  }
  ASSERT_NE(c1[0].type, nullptr);
  EXPECT_EQ(c1[0].kind, KIND_GROUND);
  EXPECT_EQ(c1[0].type->factors, 3);
  EXPECT_EQ(c1[0].type->movement, 4);
  EXPECT_EQ(c1[0].type->category, CATEGORY_INFANTRY);
  EXPECT_EQ(c1[1].kind, 0);
  EXPECT_EQ(c1[1].type, nullptr);  // kind 0: one byte, no type
  ASSERT_NE(c1[2].type, nullptr);
  EXPECT_EQ(c1[2].type->naval_factors, 9);
  EXPECT_EQ(c1[3].type->factors, 5);
  EXPECT_NE(c1[4].type, nullptr);
  EXPECT_NE(c1[5].type, nullptr);
  // Kind 7, like kind 0, gets a template without a type.
  EXPECT_EQ(c1[6].kind, 7);
  EXPECT_EQ(c1[6].type, nullptr);
  // Every entry with a type carries a 450-byte picture. The first class's pictures are all 0x11
  // and the third's 0x13, so a picture read from the wrong place would show here.
  for (int i : {0, 2, 3, 4, 5}) {
    ASSERT_NE(c1[i].type->picture, nullptr);
    EXPECT_EQ(c1[i].type->picture[0], 0x11);
    EXPECT_EQ(c1[i].type->picture[449], 0x11);
  }
  EXPECT_EQ(counter_templates[2][0].type->picture[0], 0x13);
  EXPECT_EQ(counter_templates[2][0].type->category, CATEGORY_REPLACEMENT);
}

TEST_F(GameData, CatalogueMakesThePooledCountersAndReadsThePictures) {
  write_test_file("counter.bin", counter_file(every_kind));
  load_counter_catalogue();
  for (int side = 0; side < 2; ++side) {
    // Each side's pool holds BRIDGEHEADS_PER_SIDE counters of that nationality, sharing a picture
    // whose first byte is side + 1.
    EXPECT_EQ(unit_list_length(bridgehead_pool[side]), BRIDGEHEADS_PER_SIDE);
    for (stack_rec* u = bridgehead_pool[side]; u; u = u->next) {
      EXPECT_EQ(u->kind, KIND_BRIDGEHEAD);
      EXPECT_EQ(u->nationality, side);
      EXPECT_EQ(u->type->picture[0], side + 1);
    }
    EXPECT_EQ(bridgehead_images[side][27], side + 1);
  }
  // Every builder counter starts on the free list at stage 0. The fleet-build records start free
  // too, in the same number, with none in use.
  EXPECT_EQ(unit_list_length(builder_free_list), BUILDER_COUNTERS);
  EXPECT_EQ(builder_free_list->type, builder_stage_types[0]);
  for (int stage = 0; stage < BUILDER_STAGES; ++stage) {
    EXPECT_EQ(builder_stage_types[stage]->stage, stage);
    EXPECT_EQ(builder_stage_types[stage]->picture[0], stage + 1);
  }
  int free_builds = 0;
  for (fleet_build_rec* r = fleet_build_free_list; r; r = r->next) ++free_builds;
  EXPECT_EQ(free_builds, BUILDER_COUNTERS);
  EXPECT_EQ(fleet_build_list, nullptr);
  // The picture files hold numbered pictures, each filled with its number counting from 1, so
  // movement digit [6] reads 7 and box number [9] reads 10.
  EXPECT_EQ(movement_digit_images[6][6], 7);
  EXPECT_EQ(box_number_images[9][332], 10);
  EXPECT_EQ(stack_image[449], 1);
  EXPECT_EQ(selector_images[3][0], 4);
  EXPECT_EQ(mark_images[1][44], 2);
  EXPECT_EQ(flag_images[5][1119], 6);
  EXPECT_EQ(selector_image[647], 1);
  EXPECT_EQ(hex_frame_image[440], 1);
  EXPECT_EQ(stack_count_images[0][0][0], 1);
  // Stack-count pictures lie in rows of seven: row 2, column 3 is picture 2 * 7 + 3 + 1 = 18, and
  // row 7, column 6 is 7 * 7 + 6 + 1 = 56.
  EXPECT_EQ(stack_count_images[2][3][27], 2 * 7 + 3 + 1);  // row by row
  EXPECT_EQ(stack_count_images[7][6][0], 56);
  for (std::uint8_t* frame : banner_frames) EXPECT_NE(frame, nullptr);
}

// Each malformed counter.bin must stop the loader with a message naming the fault. Data is
// released between cases, so one case's partial load cannot affect the next.
TEST_F(GameData, BadCatalogueFilesAreRefusedClearly) {
  struct bad_case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  };
  std::vector<std::uint8_t> short_file = counter_file(every_kind);
  // Cutting the last 100 bytes leaves the pictures of the final entries unread.
  short_file.resize(short_file.size() - 100);
  byte_writer class_nine;
  // A class numbered 9 with no entries, just past the 1..8 the loader accepts.
  write_catalogue_class(class_nine, 9, {});
  byte_writer class_twice;
  write_catalogue_class(class_twice, 1, {{1, 1, 1, 1}});
  write_catalogue_class(class_twice, 1, {{1, 1, 1, 1}});
  const bad_case cases[] = {
      {"short", short_file, "counter.bin is too short"},
      {"empty", {}, "counter.bin is empty"},
      {"class 9", class_nine.out, "outside 1..8"},
      {"class twice", class_twice.out, "names a counter class twice"},
  };
  for (const bad_case& c : cases) {
    write_test_file("counter.bin", c.bytes);
    // run_until_stop runs the loader until its fatal stop and returns what it printed.
    std::string printed = run_until_stop(load_counter_catalogue);
    EXPECT_THAT(printed, HasSubstr(c.expected)) << c.what;
    free_game_data();
  }
}

// A missing picture file gives fatal error 10 with the file name as its value. A stack.img one
// byte under 450 gives error 23. A flags.img one byte under six 1120-byte flags gives a "too
// short" message.
TEST_F(GameData, MissingAndShortFilesGiveTheirFatalErrors) {
  write_test_file("counter.bin", counter_file(every_kind));
  std::remove("mark.img");
  std::string printed = run_until_stop(load_counter_catalogue);
  EXPECT_EQ(fatal_number_of(printed), 10);
  std::string values = fatal_values_of(printed);
  EXPECT_EQ(values, " mark.img");
  free_game_data();

  // Rewrites the picture files, putting back the mark.img removed above.
  write_picture_files();
  write_test_file("stack.img", std::vector<std::uint8_t>(449, 1));
  EXPECT_EQ(fatal_number_of(run_until_stop(load_counter_catalogue)), 23);
  free_game_data();

  write_picture_files();
  write_test_file("flags.img", std::vector<std::uint8_t>(6 * 1120 - 1, 1));
  EXPECT_THAT(run_until_stop(load_counter_catalogue), HasSubstr("flags.img is too short"));
}

TEST_F(GameData, HexMapReadsEveryColumn) {
  std::vector<std::uint8_t> bytes = binmap_file(LAND_CLEAR);
  // Hex (12, 10): owner 2, controller 5, special area, water fronts West and Med,
  // a port and city, landform Mountain.
  std::size_t at = (12 * MAP_ROWS + 10) * HEX_FILE_SIZE;
  // The owner word holds the owner in bits 0-5, the controller in bits 6-11, the ocean sides from
  // bit 16 and the water fronts from bit 28, here 0x5 for West and Med.
  std::uint32_t owner = 2 | (5u << 6) | HEX_SPECIAL_AREA | (0x5u << 28) | (0x21u << 16);
  // The terrain word holds the land sides in its low bits (here 3), the fortress state at bit 12
  // and the landform from bit 28.
  std::uint32_t terrain = 0x3 | (LAND_MOUNTAIN << 28) | HEX_PORT | HEX_CITY | (1u << 12);
  // Both words are stored least significant byte first, in bytes 10-13 and 14-17 of the hex's
  // record. Records follow one another column by column, which is why the offset is (12 * MAP_ROWS
  // + 10) * HEX_FILE_SIZE.
  for (int i = 0; i < 4; ++i) {
    bytes[at + 10 + i] = static_cast<std::uint8_t>(owner >> (8 * i));
    bytes[at + 14 + i] = static_cast<std::uint8_t>(terrain >> (8 * i));
  }
  // Byte 18 holds the snapshot controller. The 0x40 bit is not part of it, since 7 is what reads
  // back.
  bytes[at + 18] = 0x40 | 7;
  bytes[at + 0] = 0xff;  // a unit pointer in the file is ignored
  write_test_file("binmap.bin", bytes);
  load_hex_map();
  const hex_rec& h = hex_map[12][10];
  EXPECT_EQ(h.units, nullptr);
  EXPECT_EQ(hex_owner(h), 2);
  EXPECT_EQ(hex_controller(h), 5);
  EXPECT_TRUE(h.owner_word & HEX_SPECIAL_AREA);
  EXPECT_EQ(hex_water_fronts(h), FRONT_WEST | FRONT_MED);
  EXPECT_EQ(hex_ocean_sides(h), 0x21u);
  EXPECT_EQ(hex_land_sides(h), 3u);
  EXPECT_EQ(hex_land_fronts(h), FRONT_WEST);
  EXPECT_EQ(hex_landform(h), LAND_MOUNTAIN);
  EXPECT_EQ(hex_snapshot_controller(h), 7);
  EXPECT_EQ(hex_fortress_state(h), 1u);
  EXPECT_EQ(hex_landform(hex_map[50][39]), LAND_CLEAR);
  char label[8];
  format_hex_label(h, label, sizeof label);
  // The label comes from the letter and number fields of the record binmap_file built, not from
  // the hex's x and y.
  EXPECT_STREQ(label, "K23");
  // The file image comes back byte for byte, the pointer written as zeros.
  byte_writer out;
  write_hex_rec(out, h);
  std::vector<std::uint8_t> expected(bytes.begin() + at, bytes.begin() + at + HEX_FILE_SIZE);
  expected[0] = 0;
  EXPECT_EQ(out.out, expected);
}

TEST_F(GameData, ShortOrMissingHexMapStops) {
  // A missing binmap.bin gives error 10, as a missing picture file does. A map one byte short of
  // its 44880 bytes gives error 15.
  EXPECT_EQ(fatal_number_of(run_until_stop(load_hex_map)), 10);
  free_game_data();
  std::vector<std::uint8_t> bytes = binmap_file(LAND_CLEAR);
  ASSERT_EQ(bytes.size(), 44880u);
  bytes.pop_back();
  write_test_file("binmap.bin", bytes);
  EXPECT_EQ(fatal_number_of(run_until_stop(load_hex_map)), 15);
}

TEST_F(GameData, HexMapFieldsOutsideTheirTablesAreRefused) {
  struct field_case {
    std::size_t byte;  // within the hex record
    std::uint8_t value;
    const char* expected;
  } cases[] = {
      {10, 43, "owner outside the nations"},
      {10, 63, "owner outside the nations"},
      {11, 0x0f, "controller outside the nations"},  // controller 60 (bits 6-11)
      {18, 43, "controller outside the nations"},   // the snapshot
      {17, 0xa0, "unknown landform"},
  };
  // Each case writes one bad byte into an otherwise clear map. Byte 11 = 0x0f sets bits 8-11, so
  // the controller in bits 6-11 reads 0x3c = 60. Byte 17 = 0xa0 puts 0xa in the landform bits
  // 28-31.
  for (const field_case& c : cases) {
    std::vector<std::uint8_t> bytes = binmap_file(LAND_CLEAR);
    // London's column, last row: the reader names the hex it refuses.
    bytes[(20 * MAP_ROWS + 39) * HEX_FILE_SIZE + c.byte] = c.value;
    write_test_file("binmap.bin", bytes);
    std::string printed = run_until_stop(load_hex_map);
    EXPECT_THAT(printed, HasSubstr(c.expected)) << c.byte;
    // Every refusal must also name the hex it found, here (20, 39).
    EXPECT_THAT(printed, HasSubstr("binmap.bin holds a hex (20, 39)")) << c.byte;
    free_game_data();
  }
}

// The objectives' names, one a line: a line too long for a name keeps its
// first 24 characters and the next line is the next name, whatever the line
// ends with.
TEST_F(GameData, ObjectiveNamesKeepTheirLinesApart) {
  // "\r\n" ends Paris without leaving a stray '\r'. The long line keeps its first 24 characters
  // and drops the rest of the line. Names are numbered from 1.
  const std::string text = "Paris\r\nThe Fortress of Sevastopol and its Harbour\nRome\n";
  write_test_file("ainames.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
  load_ai_names();
  EXPECT_STREQ(ai_names[1], "Paris");
  EXPECT_STREQ(ai_names[2], "The Fortress of Sevastop");
  EXPECT_STREQ(ai_names[3], "Rome");
}

// Letters past 26 double: 27 - 26 = 1 gives "AA", and 40 - 26 = 14 gives "NN".
TEST(HexLabel, LetterCodes) {
  struct label_case {
    int letter, number;
    const char* text;
  } cases[] = {{1, 1, "A1"}, {11, 23, "K23"}, {26, 5, "Z5"}, {27, 7, "AA7"}, {28, 30, "BB30"}, {40, 9, "NN9"}};
  for (const auto& c : cases) {
    hex_rec h;
    h.label_letter = static_cast<std::uint8_t>(c.letter);
    h.label_number = static_cast<std::uint8_t>(c.number);
    char text[8];
    format_hex_label(h, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

// Writes count pictures of SPECIAL_HEX_BYTES each, picture i filled with the byte i, so a read
// picture shows which one it was.
void write_numbered_pictures(const char* name, int count) {
  std::vector<std::uint8_t> bytes;
  for (int i = 1; i <= count; ++i) bytes.insert(bytes.end(), SPECIAL_HEX_BYTES, static_cast<std::uint8_t>(i));
  write_test_file(name, bytes);
}

TEST_F(GameData, PicturesReadOnDemand) {
  for (const char* name : {"1wvichy.img", "1gvichy.img", "2wvichy.img", "2gvichy.img", "1white.img", "1green.img",
                           "2white.img", "2green.img", "3white.img", "3green.img"})
    write_numbered_pictures(name, 5);
  struct picture_case {
    int style;
    bool vichy;
    int index;
    int picture;  // the byte each picture is filled with: its number in its file
  } cases[] = {
      {1, true, 7, 1}, {2, true, 7, 2}, {1, true, 3, 3}, {2, true, 6, 1},  {1, false, 1, 1},
      {2, false, 8, 4}, {1, false, 12, 5}, {2, false, 12, 4}, {1, false, 9, 2},
  };
  for (const auto& c : cases) {
    map_style = static_cast<std::uint8_t>(c.style);
    std::uint8_t* picture = c.vichy ? load_vichy_hex_picture(c.index) : load_special_hex_picture(c.index);
    ASSERT_NE(picture, nullptr);
    // Every load returns the single buffer special_hex_picture, so each load overwrites the
    // previous picture.
    EXPECT_EQ(picture, special_hex_picture);
    EXPECT_EQ(picture[0], c.picture) << c.style << " " << c.index;
    EXPECT_EQ(picture[SPECIAL_HEX_BYTES - 1], c.picture);
  }
  // Indexes 0 and 13 return null rather than stopping.
  EXPECT_EQ(load_special_hex_picture(13), nullptr);
  EXPECT_EQ(load_special_hex_picture(0), nullptr);
  EXPECT_EQ(load_vichy_hex_picture(0), nullptr);
  map_style = 2;
  // With style 2, vichy index 11 needs a picture past the five in 2gvichy.img, so the read stops
  // as too short.
  EXPECT_THAT(run_until_stop([] { load_vichy_hex_picture(11); }), HasSubstr("2gvichy.img is too short"));
}

TEST_F(GameData, StrategicWarfareCounterPictures) {
  std::vector<std::uint8_t> bytes;
  // Four 450-byte pictures numbered 1 to 4: argument 2 loads pictures 1 and 2, and argument 5
  // loads pictures 3 and 4.
  for (int i = 1; i <= 4; ++i) bytes.insert(bytes.end(), 450, static_cast<std::uint8_t>(i));
  write_test_file("swcounts.img", bytes);
  std::uint8_t first[450], second[450];
  load_sw_counter_images(first, second, 2);
  EXPECT_EQ(first[0], 1);
  EXPECT_EQ(second[449], 2);
  load_sw_counter_images(first, second, 5);
  EXPECT_EQ(first[0], 3);
  EXPECT_EQ(second[449], 4);
}

TEST_F(GameData, ReleasingEverythingLeavesNothingBehind) {
  write_test_file("counter.bin", counter_file(every_kind));
  write_test_file("binmap.bin", binmap_file(LAND_CLEAR));
  load_hex_map();
  load_counter_catalogue();
  create_nation_table();
  create_air_base_counters();
  // Stacks are placed in a nation pool, a schedule build set and a hex, so the release has to free
  // units from each of these lists.
  nation_table[1].pool[0] = make_stack(1, 1, 0, 3);
  schedule_table[2].sets[1].units[3] = make_stack(2, 1, 3, 2);
  hex_map[20][20].units = make_stack(5, 1, 0, 2);
  free_game_data();
  EXPECT_EQ(hex_map, nullptr);
  EXPECT_EQ(nation_table, nullptr);
  EXPECT_EQ(schedule_table, nullptr);
  for (int c = 0; c < CATALOGUE_CLASSES; ++c) EXPECT_EQ(counter_templates[c], nullptr);
  EXPECT_EQ(bridgehead_pool[0], nullptr);
  EXPECT_EQ(builder_free_list, nullptr);
  EXPECT_EQ(fleet_build_free_list, nullptr);
  EXPECT_EQ(stack_image, nullptr);
  EXPECT_EQ(air_base_types[1], nullptr);
  free_game_data();  // a second release finds nothing to do
}

}  // namespace
