// Every font drawn on the game screen by the game's text drawing: each
// glyph's ink stays inside the width the dialogs measure and inside the
// line, so centred labels and measured layouts look as computed.
// With MORVANE_SCREENSHOTS set to a folder, the specimen is saved there as
// fonts.png for people to look at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/gfx.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/screenshot.h"

namespace {

const char* const font_files[] = {"small11.fgf", "block05.fgf", "simple09.fgf", "clasic12.fgf", "morvan.fgf",
                                  "message.fgf", "fixmess.fgx", "regal18.fgf",  "conq18.fgf"};

const char* const specimen_lines[] = {
    " !\"#$%&'()*+,-./0123456789:;<=>?@",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`",
    "abcdefghijklmnopqrstuvwxyz{|}~",
    "Select number of BRPS (20 Maximum)  Offensive  Pass  Attrition",
};

int load_generated_font(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return font_load_memory(bytes.data(), bytes.size());
}

struct ink_box {
  int x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
};

ink_box ink_in(int x0, int x1, int y0, int y1) {
  ink_box box;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (page_pixel(x, y) != 15) {
        box.x0 = std::min(box.x0, x);
        box.x1 = std::max(box.x1, x);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y);
      }
  return box;
}

TEST(FontSpecimen, EveryGlyphDrawsInsideItsMeasuredWidthAndLine) {
  reset_kit(GFX_MODE_GAME);
  gfx_set_colour(15);
  gfx_fill_rect(0, 639, 0, 479);
  int y = 4;
  for (const char* file : font_files) {
    SCOPED_TRACE(file);
    int handle = load_generated_font(file);
    ASSERT_GT(handle, 0);
    int height = font_height(), descent = font_descent();
    // Each character alone: its ink lies within [x, x + width) and within
    // the rows from the top of the line down to the descent.
    for (int c = 33; c < 127; ++c) {
      char text[1] = {static_cast<char>(c)};
      int width = font_text_width(text, 1);
      gfx_set_colour(15);
      gfx_fill_rect(600, 639, 400, 479);
      gfx_set_colour(0);
      font_justify(-1, -1);
      gfx_move_to(605, 450);
      font_draw_text(text, 1);
      ink_box box = ink_in(600, 639, 400, 479);
      EXPECT_GE(box.x0, 605) << text[0];
      EXPECT_LT(box.x1, 605 + width) << text[0];
      EXPECT_GE(box.y0, 450 + descent - height + 1) << text[0];
      EXPECT_LE(box.y1, 450 + descent) << text[0];
    }
    gfx_set_colour(15);
    gfx_fill_rect(600, 639, 400, 479);
    // The specimen: the file's name at the right, then lines of the font,
    // top-justified, one after another.
    gfx_set_colour(0);
    font_select(load_generated_font("small11.fgf"));
    font_justify(1, 1);
    gfx_move_to(636, y);
    font_draw_text(file, static_cast<int>(std::string(file).size()));
    font_select(handle);
    font_justify(-1, 1);
    for (const char* line : specimen_lines) {
      if (y + height > 470) break;
      gfx_move_to(4, y);
      font_draw_text(line, static_cast<int>(std::string(line).size()));
      y += height + 1;
    }
    y += 4;
  }
  font_unload(-1);
  if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
    EXPECT_TRUE(save_screenshot_png((std::filesystem::path(dir) / "fonts.png").c_str()));
  }
}

}  // namespace
