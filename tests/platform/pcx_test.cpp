// PCX pictures: writing and reading back, decoding hand-made files, the
// header, placement and palette flags, and refusing damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/byte_io.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/pcx.h"
#include "platform/screen_pages.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"

namespace {
// Each test starts from the kit fixture's state and then enters a scratch game directory, so the
// relative file names below are written and read there.
class pcx : public kit_test {
 protected:
  void SetUp() override {
    kit_test::SetUp();
    enter_scratch_game_dir();
  }
};

void write_bytes(const char* name, const std::vector<std::uint8_t>& bytes) {
  ASSERT_TRUE(write_file_atomically(name, bytes.data(), bytes.size()));
}

// A header for a w x h picture at (x, y) with the given depth.
byte_writer header(int x, int y, int w, int h, int bits, int planes, int bytes_per_line) {
  byte_writer b;
  b.u8(10);
  b.u8(5);
  b.u8(1);
  b.u8(static_cast<std::uint8_t>(bits));
  b.u16(static_cast<std::uint16_t>(x));
  b.u16(static_cast<std::uint16_t>(y));
  // The maximum corner is inclusive: the small picture at x 5 with width 3 gives 7 here.
  b.u16(static_cast<std::uint16_t>(x + w - 1));
  b.u16(static_cast<std::uint16_t>(y + h - 1));
  b.u16(640);
  b.u16(480);
  // A 16-entry palette of eight-bit values; entry 15 is (60, 120, 180), which the DAC later reads
  // as (15, 30, 45).
  for (int i = 0; i < 16; ++i) {  // palette entry i = (4i, 8i, 12i)
    b.u8(static_cast<std::uint8_t>(4 * i));
    b.u8(static_cast<std::uint8_t>(8 * i));
    b.u8(static_cast<std::uint8_t>(12 * i));
  }
  b.u8(0);
  // The planes byte sits at offset 65 and bytes a line at 66, the offsets the damage table
  // changes.
  b.u8(static_cast<std::uint8_t>(planes));
  b.u16(static_cast<std::uint16_t>(bytes_per_line));
  b.u16(1);
  // Seventy bytes so far; the padding makes the header its full 128.
  b.fill(0, 58);
  return b;
}

// A 16-colour picture, 3 x 2, four planes of 2 bytes a line, with runs:
// row 0 colours 1 2 3, row 1 colours 15 0 8.
std::vector<std::uint8_t> small_16_colour() {
  // At (5, 6), one bit per pixel in four planes, with 2 bytes a line per plane, since 3 pixels
  // need more than one byte.
  byte_writer b = header(5, 6, 3, 2, 1, 4, 2);
  // A pixel's colour takes bit k from plane k: in row 0, plane 0 is 1010 and plane 1 is 0110,
  // giving 1, 2, 3.
  const std::uint8_t rows[2][4][2] = {
      {{0xA0, 0}, {0x60, 0}, {0x00, 0}, {0x00, 0}},  // plane bits of 1 2 3
      {{0x80, 0}, {0x80, 0}, {0x80, 0}, {0xA0, 0}},  // plane bits of 15 0 8
  };
  for (auto& row : rows)
    for (auto& plane : row) {
      // The top two bits mark a run and the low six its length, so the next byte is written once;
      // the following 0 is below 0xC0 and stands for itself.
      b.u8(0xC1);  // a run of one, as an encoder may write it
      b.u8(plane[0]);
      b.u8(plane[1]);
    }
  return b.out;
}

TEST_F(pcx, sixteen_colour_file_is_decoded_at_its_header_place_with_its_palette) {
  write_bytes("small.pcx", small_16_colour());
  EXPECT_EQ(gfx_show_pcx("small.pcx", 0), 0);
  // With no flags the picture lands at the header's corner (5, 6), ringed here by an empty border.
  EXPECT_EQ(page_picture(4, 8, 5, 8),
            ".....\n"
            ".123.\n"
            ".f.8.\n"
            ".....\n");
  std::uint8_t rgb[3];
  gfx_get_dac(15, 1, rgb);
  // The file's eight-bit values come back as six-bit DAC values, so 60 reads as 15.
  EXPECT_EQ(rgb[0], 60 >> 2);
  EXPECT_EQ(rgb[1], 120 >> 2);
  EXPECT_EQ(rgb[2], 180 >> 2);
}

TEST_F(pcx, flags_place_at_the_position_and_keep_the_palette) {
  write_bytes("small.pcx", small_16_colour());
  std::uint8_t before[48], after[48];
  gfx_get_dac(0, 16, before);
  gfx_move_to(100, 200);
  // The upper-case name still finds the file written in lower case; the picture goes to the
  // position, not to (5, 6).
  EXPECT_EQ(gfx_show_pcx("SMALL.PCX", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE), 0);
  gfx_get_dac(0, 16, after);
  EXPECT_EQ(std::vector<std::uint8_t>(before, before + 48), std::vector<std::uint8_t>(after, after + 48));
  EXPECT_EQ(page_picture(100, 102, 200, 201), "123\nf.8\n");
}

TEST_F(pcx, shown_on_the_hidden_page_it_changes_only_that_page_and_the_palette) {
  write_bytes("small.pcx", small_16_colour());
  gfx_set_colour(5);
  gfx_fill_rect(0, 639, 0, 479);
  std::uint32_t shown = page_checksum(0);
  gfx_set_page(1);
  EXPECT_EQ(gfx_show_pcx("small.pcx", GFX_PCX_AT_POSITION), 0);
  EXPECT_EQ(page_picture(0, 2, 0, 1, 1), "123\nf.8\n");
  // The page on show is unchanged, while the palette takes the file's colours anyway.
  EXPECT_EQ(page_checksum(0), shown);
  std::uint8_t rgb[3];
  gfx_get_dac(15, 1, rgb);
  EXPECT_EQ(rgb[0], 15) << "the palette is the file's";
}

TEST_F(pcx, header_is_read_and_checked) {
  std::vector<std::uint8_t> good = small_16_colour();
  write_bytes("small.pcx", good);
  write_bytes("text.pcx", std::vector<std::uint8_t>(200, 'x'));
  // Cut at 100 bytes, inside the 128-byte header.
  write_bytes("short.pcx", std::vector<std::uint8_t>(good.begin(), good.begin() + 100));
  std::uint8_t h[128];
  ASSERT_EQ(gfx_read_pcx_header("small.pcx", h), 0);
  byte_reader r(h, 128);
  // Skips the four single bytes before the picture's corners.
  r.seek(4);
  int min_x = r.u16(), min_y = r.u16(), max_x = r.u16(), max_y = r.u16();
  EXPECT_EQ(max_x - min_x + 1, 3);
  EXPECT_EQ(max_y - min_y + 1, 2);
  EXPECT_EQ(gfx_read_pcx_header("missing.pcx", h), -1);
  EXPECT_LT(gfx_read_pcx_header("text.pcx", h), 0);
  EXPECT_LT(gfx_read_pcx_header("short.pcx", h), 0);
  // Showing reports 1 for a missing file and 2 for one that is no PCX.
  EXPECT_EQ(gfx_show_pcx("missing.pcx", 0), 1);
  EXPECT_EQ(gfx_show_pcx("text.pcx", 0), 2);
}

TEST_F(pcx, screen_written_and_read_back_is_identical_in_sixteen_colours) {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // A pattern that uses all 16 colours and breaks runs at uneven places.
      gfx_set_colour((x / 3 + y / 5 + (x * y) % 7) % 16);
      gfx_plot_pixel(x, y);
    }
  std::uint8_t palette[48];
  // Every value stays below 64, as the six-bit DAC needs, so the palette can come back exact.
  for (int i = 0; i < 48; ++i) palette[i] = static_cast<std::uint8_t>((i * 11) % 64);
  gfx_set_dac(0, 16, palette);
  std::uint32_t before = page_checksum();
  ASSERT_EQ(gfx_save_pcx(0, 639, 0, 479, "mvscr.tmp"), 0);

  reset_kit();
  EXPECT_EQ(gfx_show_pcx("mvscr.tmp", 0), 0);
  EXPECT_EQ(page_checksum(), before);
  std::uint8_t back[48];
  gfx_get_dac(0, 16, back);
  EXPECT_EQ(std::vector<std::uint8_t>(back, back + 48), std::vector<std::uint8_t>(palette, palette + 48));
}

TEST_F(pcx, part_of_the_screen_comes_back_in_its_place) {
  gfx_set_colour(9);
  gfx_fill_rect(50, 52, 60, 61);
  gfx_set_colour(3);
  gfx_plot_pixel(51, 60);
  // The saved rectangle holds a border of colour 0; its corner in the header brings it back to
  // (49, 59).
  ASSERT_EQ(gfx_save_pcx(49, 53, 59, 62, "part.pcx"), 0);
  reset_kit();
  EXPECT_EQ(gfx_show_pcx("part.pcx", GFX_PCX_KEEP_PALETTE), 0);
  EXPECT_EQ(page_picture(49, 53, 59, 62),
            ".....\n"
            ".939.\n"
            ".999.\n"
            ".....\n");
}

TEST_F(pcx, two_hundred_fifty_six_colours_written_and_read_back) {
  reset_kit(GFX_MODE_INTRO);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      // Every value 0 to 255 appears, kept whole because the intro mode does not limit colours to
      // 16.
      gfx_set_colour((x + 3 * y) % 256);
      gfx_plot_pixel(x, y);
    }
  std::uint8_t palette[768];
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<std::uint8_t>(i % 64);
  gfx_set_dac(0, 256, palette);
  std::uint32_t before = page_checksum();
  ASSERT_EQ(gfx_save_pcx(0, 199, 0, 99, "deep.pcx"), 0);
  reset_kit(GFX_MODE_INTRO);
  EXPECT_EQ(gfx_show_pcx("deep.pcx", 0), 0);
  EXPECT_EQ(page_checksum(), before);
  std::uint8_t back[768];
  gfx_get_dac(0, 256, back);
  EXPECT_EQ(std::vector<std::uint8_t>(back, back + 768), std::vector<std::uint8_t>(palette, palette + 768));
}

TEST_F(pcx, saving_to_a_file_that_cannot_be_made_fails) {
  EXPECT_EQ(gfx_save_pcx(0, 639, 0, 479, "no/such/dir/x.pcx"), 1);
}

// Every cut of a good file, and files whose header promises more than they
// hold, are refused without reading outside the data.
TEST_F(pcx, damaged_files_are_refused) {
  std::vector<std::uint8_t> good = small_16_colour();
  // Each shorter prefix, including zero bytes, must be refused.
  for (std::size_t n = 0; n < good.size(); ++n) {
    pcx_image img;
    EXPECT_FALSE(pcx_decode(good.data(), n, &img)) << "cut at " << n;
  }
  struct damage {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
  // Offset 9 is the high byte of max x, so 0xF0 makes it 0xF007; offset 8 at 0 makes max x 0,
  // below min x 5.
  for (damage d : {damage{"manufacturer", 0, 11}, damage{"encoding", 2, 0}, damage{"bits", 3, 3},
                   damage{"planes", 65, 5}, damage{"bytes a line too few", 66, 0},
                   damage{"huge width", 9, 0xF0}, damage{"max below min", 8, 0}}) {
    std::vector<std::uint8_t> bad = good;
    bad[d.offset] = d.value;
    pcx_image img;
    EXPECT_FALSE(pcx_decode(bad.data(), bad.size(), &img)) << d.what;
  }
  // A 256-colour picture without its palette at the end.
  byte_writer deep = header(0, 0, 2, 1, 8, 1, 2);
  // Two literal pixels fill the 2-byte line.
  deep.u8(1);
  deep.u8(2);
  pcx_image img;
  EXPECT_FALSE(pcx_decode(deep.out.data(), deep.out.size(), &img));
  // The byte 12 followed by 768 palette bytes completes a 256-colour file.
  deep.u8(12);
  deep.fill(0, 768);
  EXPECT_TRUE(pcx_decode(deep.out.data(), deep.out.size(), &img));
}
}  // namespace
