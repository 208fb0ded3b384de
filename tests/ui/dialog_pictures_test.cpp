// Every dialog drawn with the game's fonts and palette, answered as the
// computer would answer it. With MORVANE_SCREENSHOT_DIR set, a picture of
// each is written there for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/game_over.h"
#include "model/state/game_state.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// Takes the picture on the first pump that finds the dialog up; tells
// whether it was taken and whether the dialog had drawn anything.
struct picture_taker {
  bool taken = false;
  bool drawn = false;
  void arm(const std::string& name, int mode) {
    taken = drawn = false;
    on_next_pumps([this, name, mode] {
      if (dialog_mode != mode || !find_window(1)) return false;
      taken = true;
      window_rec* w = find_window(1);
      drawn = page_pixel(w->x0, w->y0) == 0 && page_pixel(w->x0 + 1, w->y0 + 1) == 15;
      keep_screenshot(name);
      return true;
    });
  }
};

class dialog_pictures : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    // The game's palette, read on the hidden page as the game does.
    gfx_set_page(1);
    gfx_move_to(0, 0);
    gfx_show_pcx("palette.pcx", GFX_PCX_AT_POSITION);
    gfx_set_page(0);
    clear_screen(1);
    replaying_input = 1;
  }
  void TearDown() override {
    replaying_input = 0;
    ui_test::TearDown();
  }
  picture_taker picture;
};

}  // namespace

TEST_F(dialog_pictures, MessageBoxesAndQuestions) {
  const char* one[] = {"The Axis moves first this turn."};
  picture.arm("message_box", DIALOG_MESSAGE);
  queue_key('o', 0);
  show_message_box_lines(one, 1, 7, 0);
  EXPECT_TRUE(picture.taken && picture.drawn);

  const char* three[] = {"Germany has conquered France.", "Vichy France may now be set up",
                         "in the south of the country."};
  picture.arm("message_box_three_lines", DIALOG_MESSAGE);
  queue_key('o', 0);
  show_message_box_lines(three, 3, 7, 0);
  EXPECT_TRUE(picture.taken && picture.drawn);

  picture.arm("message_box_fixed_font", DIALOG_MESSAGE);
  queue_key('o', 0);
  show_fixed_message_box(three, 3);
  EXPECT_TRUE(picture.taken && picture.drawn);

  const char* question[] = {"If you exit now, the game will not be saved. Do you wish to exit?"};
  picture.arm("yes_no", DIALOG_YES_NO);
  queue_key('n', 0);
  EXPECT_EQ(ask_yes_no(question, 1), 0);
  EXPECT_TRUE(picture.taken && picture.drawn);
}

TEST_F(dialog_pictures, Grids) {
  const char* columns[] = {"Offensive", "Pass", "Attrition"};
  const char* rows[] = {"Front", "Eastern", "Western", "Mediterranean"};
  std::uint8_t choices[3] = {1, 2, 3};
  picture.arm("radio_grid", DIALOG_RADIO_GRID);
  queue_key('o', 0);
  radio_grid_dialog(3, 3, choices, columns, rows, "Choose the Front Options");
  EXPECT_TRUE(picture.taken && picture.drawn);

  const char* kinds[] = {"Air", "Naval", "Ground"};
  const char* nations[] = {"Nation", "Germany"};
  std::uint8_t bits[1] = {5};
  picture.arm("check_grid", DIALOG_CHECK_GRID);
  queue_key('o', 0);
  check_grid_dialog(3, 1, bits, kinds, nations, "Units to show");
  EXPECT_TRUE(picture.taken && picture.drawn);
}

TEST_F(dialog_pictures, ChoosersAndTextEntry) {
  const char* saves[] = {"Sc1939: Fall39 - Opening moves", "Sc1942: Sum42 - Stalingrad", "Camp: Spr44 - Overlord",
                         "Sc1944: Win44 - The Bulge", "Camp: Sum40 - Battle of Britain"};
  std::int16_t first = 1, last = 1;
  picture.arm("list_chooser", DIALOG_LIST);
  queue_key('d', 0);
  EXPECT_EQ(choose_from_list("Choose a game to load", saves, 5, &first, &last), 0);
  EXPECT_TRUE(picture.taken && picture.drawn);

  picture.arm("number_chooser", DIALOG_NUMBER);
  queue_mouse_click(1, 1, 405, 221);
  queue_mouse_click(1, 1, 405, 221);
  queue_key('d', 0);
  EXPECT_EQ(choose_number("Germany Grants to Italy", "Select number of BRPS (20 Maximum)", 20), 2);
  EXPECT_TRUE(picture.taken && picture.drawn);

  char name[60] = "Summer offensive";
  bool field_drawn = false;
  on_next_pumps([&] {
    if (page_pixel(40, 250) != 8 && page_pixel(40, 250) != 15) return false;  // the field is up
    field_drawn = true;
    keep_screenshot("text_entry");
    host_queue_key(13, 0);
    return true;
  });
  EXPECT_EQ(enter_text("Enter a title for the saved game:", name, sizeof name), 1);
  EXPECT_TRUE(field_drawn);
}

TEST_F(dialog_pictures, NationFalls) {
  turn_number = 5;
  int pumps = 0;
  on_next_pumps([&] {
    if (++pumps < 20) return false;
    keep_screenshot("nation_falls");
    host_queue_key(' ', 0);
    return true;
  });
  show_nation_falls_screen("France", SIDE_ALLIES, 1, 0);
  EXPECT_GE(pumps, 20);
}

// The victory lines are read on the band of the picture: every white pixel
// of the band's rows lies inside the picture, and the text stands on one
// colour that is not the parchment above the band.
TEST_F(dialog_pictures, TheGameOverTextFitsItsPictureOnTheDarkBand) {
  constexpr int left = 150, band_top = 176, band_bottom = 240;
  for (int level : {0, 1, 2, 4, 5, 6}) {
    SCOPED_TRACE(level);
    int min_x = 640, max_x = -1, min_y = 480, max_y = -1, right = -1, parchment = -1;
    // Read on every pump of the screen's wait: the last reading is the
    // finished screen.
    on_next_pumps([&] {
      min_x = 640, max_x = -1, min_y = 480, max_y = -1;
      for (right = left; right < 639 && page_pixel(right + 1, 150) != 0; right++) {
      }
      parchment = page_pixel(left + 10, 170);
      for (int y = band_top; y <= band_bottom; y++)
        for (int x = 0; x < 640; x++)
          if (page_pixel(x, y) == 15) {
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
            min_y = std::min(min_y, y);
            max_y = std::max(max_y, y);
          }
      return false;
    });
    show_game_over(level);
    keep_screenshot("game_over_" + std::to_string(level));
    on_next_pumps([] { return true; });
    ASSERT_GE(max_x, 0) << "the text is drawn";
    EXPECT_GT(min_x, left) << "inside the picture's left edge";
    EXPECT_LT(max_x, right) << "inside the picture's right edge at " << right;
    int paper = -1;
    for (int y = min_y; y <= max_y; y++)
      for (int x = min_x; x <= max_x; x++) {
        const int c = page_pixel(x, y);
        if (c == 15) continue;
        if (paper < 0) paper = c;
        EXPECT_EQ(c, paper) << "one colour behind the text at " << x << "," << y;
        if (c != paper) return;
      }
    EXPECT_NE(paper, parchment) << "white does not stand on the parchment";
  }
}
