// Bitmap fonts: reading the file format, refusing damaged files, the
// widths of texts and drawing them with every justification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_font.h"

namespace {
// Glyph widths: digits 4, upper case 6, everything else 3.
int test_width(int c) {
  if (c >= '0' && c <= '9') return 4;
  if (c >= 'A' && c <= 'Z') return 6;
  return 3;
}

class fonts : public kit_test {
 protected:
  std::vector<std::uint8_t> file = make_block_font(8, 2, test_width);
  int load() { return font_load_memory(file.data(), file.size()); }
};

TEST_F(fonts, file_is_read_with_rows_reversed_and_descent_from_the_letter_a) {
  font_rec f;
  // A glyph with a distinct top row: '!' gets ink only in its top row.
  std::size_t cell = file[0] * file[1];
  std::size_t bang = 194 + cell * ('!' - 32);
  for (std::size_t i = 1; i < cell; ++i) file[bang + i] = 0;
  ASSERT_TRUE(font_parse(file.data(), file.size(), &f));
  EXPECT_EQ(f.widths['A' - 32], 6);
  EXPECT_EQ(f.heights['A' - 32], 8);
  EXPECT_EQ(f.descent, 2);
  EXPECT_EQ(f.max_height, 8);
  EXPECT_EQ(f.glyphs['!' - 32][7], 0xC0);  // the file's top row is now last
  EXPECT_EQ(f.glyphs['!' - 32][0], 0x00);
}

TEST_F(fonts, short_files_and_glyphs_larger_than_their_cell_are_refused) {
  font_rec f;
  std::size_t needed = 2 + 96 * (file[0] * file[1] + 2);
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{193}, needed - 1}) {
    EXPECT_FALSE(font_parse(file.data(), n, &f)) << n;
    EXPECT_EQ(font_load_memory(file.data(), n), 0) << n;
  }
  EXPECT_TRUE(font_parse(file.data(), needed, &f));
  struct damage {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
  for (damage d : {damage{"width 9 in a cell of 1 byte a row", 2 + 5, 9},
                   damage{"height beyond the cell", 98 + 5, 9}, damage{"cell of 0 bytes", 0, 0}}) {
    std::vector<std::uint8_t> bad = file;
    bad[d.offset] = d.value;
    EXPECT_FALSE(font_parse(bad.data(), bad.size(), &f)) << d.what;
  }
}

TEST_F(fonts, text_width_adds_glyph_widths_and_skips_escapes) {
  ASSERT_NE(load(), 0);
  struct text_case {
    std::string text;
    int length;
    int width;
  };
  for (const text_case& t : {
           text_case{"A1a", 3, 6 + 4 + 3},
           text_case{"A1a", 2, 10},
           text_case{"\x7f_A\x7f_", 5, 6},     // underline switches add nothing
           text_case{"\x7f\x0c" "AB", 4, 12},   // a colour change adds nothing
           text_case{"A\n\t\x80\xff", 5, 6},    // bytes outside 32..126 are skipped
           text_case{"AB", 10, 12},             // the text ends at its terminator
           text_case{"A\x7f", 2, 6},            // a lone escape at the end
       })
    EXPECT_EQ(font_text_width(t.text.c_str(), t.length), t.width) << t.text;
}

// Where the ink of "AA" lands (inclusive box) for each justification, with the
// position at (100, 50). Glyphs are 6 wide (ink 5), 8 high, 2 blank rows at
// the bottom: the ink stands on the baseline row and the blank rows hang below.
TEST_F(fonts, justification_places_the_text_around_the_position) {
  struct place {
    int h, v;
    int min_x, max_x, min_y, max_y;
  };
  for (place p : {
           place{-1, -1, 100, 110, 45, 50},  // starts at x, baseline on y
           place{0, -1, 94, 104, 45, 50},    // centred across
           place{1, -1, 88, 98, 45, 50},     // ends at x
           place{-1, 1, 100, 110, 50, 55},   // top on y
           place{-1, 0, 100, 110, 47, 52},   // centred up and down
       }) {
    reset_kit();
    ASSERT_NE(load(), 0);
    font_justify(p.h, p.v);
    gfx_set_colour(14);
    gfx_move_to(100, 50);
    font_draw_text("AA", 2);
    int min_x = 640, max_x = -1, min_y = 480, max_y = -1;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (page_pixel(x, y) == 14) {
          min_x = std::min(min_x, x);
          max_x = std::max(max_x, x);
          min_y = std::min(min_y, y);
          max_y = std::max(max_y, y);
        }
    EXPECT_EQ(min_x, p.min_x) << p.h << "," << p.v;
    EXPECT_EQ(max_x, p.max_x) << p.h << "," << p.v;
    EXPECT_EQ(min_y, p.min_y) << p.h << "," << p.v;
    EXPECT_EQ(max_y, p.max_y) << p.h << "," << p.v;
    int x, y;
    gfx_get_position(&x, &y);
    EXPECT_EQ(x, p.min_x + 12) << "the position moves past the text";
    EXPECT_EQ(y, 50);
  }
}

TEST_F(fonts, escapes_underline_and_change_the_colour) {
  ASSERT_NE(load(), 0);
  font_justify(-1, -1);
  gfx_set_colour(1);
  gfx_move_to(0, 20);
  font_draw_text("\x7f_a\x7f_\x7f\x05" "a", 8);
  EXPECT_EQ(page_picture(0, 5, 14, 21),
            "......\n"
            "11.55.\n"
            "11.55.\n"
            "11.55.\n"
            "11.55.\n"
            "11.55.\n"
            "11.55.\n"
            "111...\n");  // the underline is the row below the baseline
  EXPECT_EQ(gfx_get_colour(), 5);
}

TEST_F(fonts, text_is_clipped_to_the_clipping_region) {
  ASSERT_NE(load(), 0);
  gfx_set_clip(0, 2, 0, 479);
  gfx_set_colour(3);
  gfx_move_to(0, 20);
  font_draw_text("A", 1);
  EXPECT_EQ(page_pixel(2, 19), 3);
  EXPECT_EQ(page_pixel(3, 19), 0);
  gfx_move_to(-3, 479);  // partly off the page
  font_draw_text("AAA", 3);
  EXPECT_EQ(page_pixel(1, 477), 3);
}

TEST_F(fonts, thirty_two_slots_then_refusal_and_unloading) {
  int handles[FONT_SLOTS];
  for (int i = 0; i < FONT_SLOTS; ++i) {
    handles[i] = load();
    EXPECT_EQ(handles[i], i + 1);
    EXPECT_EQ(font_current(), i + 1);
  }
  EXPECT_EQ(load(), 0);
  font_unload(7);
  EXPECT_EQ(load(), 7);
  font_select(3);
  EXPECT_EQ(font_current(), 3);
  font_unload(3);
  EXPECT_EQ(font_current(), 0);
  EXPECT_EQ(font_text_width("A", 1), 0);
  font_unload(-1);
  EXPECT_EQ(load(), 1);
}

TEST_F(fonts, loading_from_a_file_ignores_the_case_of_its_name) {
  enter_scratch_game_dir();
  ASSERT_TRUE(write_file_atomically("regal18.fgf", file.data(), file.size()));
  EXPECT_NE(font_load("Regal18.fgf"), 0);
  EXPECT_EQ(font_load("nofont.fgf"), 0);
}
}  // namespace

namespace {

// The game's own font drawn whole, and drawn again one clipped column at a
// time (so each column is drawn by itself): both give the same picture,
// wherever the text starts.
TEST_F(fonts, text_drawn_whole_matches_text_drawn_column_by_column) {
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(dos_read_file((generated_game_dir() + "/message.fgf").c_str(), &bytes, FONT_FILE_MOST_BYTES));
  ASSERT_NE(font_load_memory(bytes.data(), bytes.size()), 0);
  const char text[] = "Warsaw, Odessa & Maikop 1939 WWMM";
  for (int x : {0, 3, 8, 13, 470}) {
    SCOPED_TRACE(x);
    gfx_set_clip(0, 639, 0, 479);
    gfx_set_colour(0);
    gfx_fill_rect(0, 639, 0, 479);
    gfx_set_colour(5);
    gfx_move_to(x, 40);
    font_draw_text(text, sizeof text - 1);
    for (int column = x; column < 640; column++) {
      gfx_set_clip(column, column, 0, 479);
      gfx_set_colour(9);
      gfx_move_to(x, 100);
      font_draw_text(text, sizeof text - 1);
    }
    int ink = 0;
    for (int y = 20; y < 50; y++)
      for (int cx = 0; cx < 640; cx++) {
        ASSERT_EQ(page_pixel(cx, y) == 5, page_pixel(cx, y + 60) == 9) << cx << "," << y;
        ink += page_pixel(cx, y) == 5;
      }
    EXPECT_GT(ink, 100);
  }
}

}  // namespace
