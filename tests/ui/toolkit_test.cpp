// Windows, buttons and click routing, driven by clicks as the event loop
// hands them on.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include <string>
#include <vector>

#include "model/state/game_state.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/exit_catcher.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/ui_fixture.h"
#include "ui/screens/side_number.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

// Who received each click: "w<id>" for a window's own handler, "b<id>" for a
// button, with the mouse button.
std::vector<std::string> received;

// Records the window id and mouse button and ignores the click's coordinates. Routing tests can
// then compare plain strings.
void window_clicked(int id, int, int, int mouse_button) {
  received.push_back("w" + std::to_string(id) + "/" + std::to_string(mouse_button));
}
void button_pressed(unsigned id, int mouse_button) {
  received.push_back("b" + std::to_string(id) + "/" + std::to_string(mouse_button));
}
// Fills from the origin it is given to the window's own far corner in the current colour. It
// relies on the window already existing.
void paint(int id, int x0, int y0) {
  window_rec* w = find_window(id);
  gfx_fill_rect(x0, w->x1, y0, w->y1);
}

// `received` is shared by every test in the file, so it is emptied before each one.
class toolkit : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    received.clear();
  }
};

}  // namespace

TEST_F(toolkit, ClickRoutingTable) {
  // Window 2 is made before window 3 and overlaps it at x 100..150.
  create_window(2, 50, 50, 150, 150, 7, window_clicked, paint);
  create_window(3, 100, 50, 300, 150, 7, window_clicked, paint);
  // Button rectangles are relative to their window. In window 2 at 50,50, button 1 spans x
  // 60..110, y 60..80 on screen, and button 2 spans x 60..110, y 70..90. Point 60,75 lies in both,
  // and 60,85 lies only in button 2. The argument before the handler is 1 only for "Inert".
  add_text_button(2, 1, 10, 10, 60, 30, 7, "Top", 0, 0, button_pressed);
  add_text_button(2, 2, 10, 20, 60, 40, 7, "Under", 0, 0, button_pressed);
  add_text_button(3, 5, 100, 10, 150, 30, 7, "Inert", 0, 1, button_pressed);
  struct row {
    int x, y, mouse_button;
    const char* expected;
  } rows[] = {
      {60, 60, 1, "b1/1"},    // first button in the list holding the point
      {60, 85, 2, "b2/2"},    // only the lower button holds it
      {60, 75, 1, "b1/1"},    // both hold it: the first in the list takes it
      {120, 100, 1, "w2/1"},  // the overlap goes to the earlier window
      {200, 100, 1, "w3/1"},
      {250, 70, 1, "w3/1"},   // an inert button lets the click through to its window
      {400, 400, 1, ""},      // in no window
      {150, 150, 1, "w2/1"},  // corners are inside
      {301, 100, 1, ""},
  };
  // The list is cleared per row, and the size check proves that one click reaches at most one
  // handler.
  for (const row& r : rows) {
    received.clear();
    dispatch_click(r.mouse_button, r.x, r.y);
    std::string got = received.empty() ? "" : received.front();
    EXPECT_EQ(got, r.expected) << r.x << "," << r.y;
    EXPECT_LE(received.size(), 1u);
  }
}

// Both buttons cover the same rectangle, and the inert one is added first. The click still goes
// past it to the live one added after it.
TEST_F(toolkit, InertButtonPassesTheClickToAButtonUnderIt) {
  create_window(2, 0, 0, 200, 200, 7, window_clicked, paint);
  add_text_button(2, 1, 10, 10, 100, 30, 7, "Label", 0, 1, button_pressed);
  add_text_button(2, 2, 10, 10, 100, 30, 7, "Live", 0, 0, button_pressed);
  dispatch_click(1, 50, 20);
  EXPECT_EQ(received, (std::vector<std::string>{"b2/1"}));
}

// A text button holds its pressed look for 250 to 300 ms before the handler runs. A check box
// toggles within 20 ms. Clicking with mouse button 2 toggles it back, and the handler receives
// that button number.
TEST_F(toolkit, AButtonPressShowsForAQuarterSecondACheckBoxAtOnce) {
  create_window(2, 0, 0, 300, 200, 7, window_clicked, paint);
  add_text_button(2, 1, 10, 10, 100, 30, 7, "Press", 0, 0, button_pressed);
  add_check_button(2, 2, 10, 50, 30, 70, 7, 0, button_pressed);
  std::uint64_t start = host_clock_ms();
  dispatch_click(1, 20, 20);
  std::uint64_t pressed = host_clock_ms() - start;
  EXPECT_GE(pressed, 250u);
  EXPECT_LT(pressed, 300u);
  start = host_clock_ms();
  dispatch_click(1, 20, 60);
  EXPECT_LT(host_clock_ms() - start, 20u);
  EXPECT_EQ(find_button(2, 2)->checked, 1);
  dispatch_click(2, 20, 60);
  EXPECT_EQ(find_button(2, 2)->checked, 0);
  EXPECT_EQ(received, (std::vector<std::string>{"b1/1", "b2/1", "b2/2"}));
}

TEST_F(toolkit, WindowIdsAndButtonIdsAreUnique) {
  // A new id returns itself. A repeated id returns 0 and leaves the first window untouched, as its
  // x0 of 0 shows.
  EXPECT_EQ(create_window(4, 0, 0, 10, 10, 7, nullptr, nullptr), 4);
  EXPECT_EQ(create_window(4, 20, 20, 30, 30, 7, nullptr, nullptr), 0);
  EXPECT_EQ(find_window(4)->x0, 0);
  // A button add returns its id, or 0 when the id is already taken or the window does not exist.
  EXPECT_EQ(add_text_button(4, 1, 0, 0, 5, 5, 7, "A", 0, 0, nullptr), 1u);
  EXPECT_EQ(add_text_button(4, 1, 0, 0, 5, 5, 7, "B", 0, 0, nullptr), 0u);
  EXPECT_EQ(add_text_button(9, 1, 0, 0, 5, 5, 7, "C", 0, 0, nullptr), 0u) << "no such window";
  remove_button(4, 7);  // not there: nothing happens
  remove_button(4, 1);
  EXPECT_EQ(find_button(4, 1), nullptr);
  // Removing an absent button and destroying an already destroyed window are both expected to do
  // nothing.
  destroy_window(4);
  EXPECT_EQ(find_window(4), nullptr);
  destroy_window(4);
}

TEST_F(toolkit, BevelBoxesRaisedAndPressed) {
  clear_screen(3);
  // The fifth argument picks raised (0) or pressed (1). Each box is 8 pixels wide and 7 high, with
  // the same one-pixel outer ring in both states.
  draw_bevel_box(10, 17, 10, 16, 0, 7);
  draw_bevel_box(30, 37, 10, 16, 1, 7);
  EXPECT_EQ(page_picture(10, 17, 10, 16),
            "........\n"
            ".fffff8.\n"
            ".f77788.\n"
            ".f77788.\n"
            ".f88888.\n"
            ".888888.\n"
            "........\n");
  // Pressed: the dark edge moves to the top left and the bottom right keeps
  // what was there.
  EXPECT_EQ(page_picture(30, 37, 10, 16),
            "........\n"
            ".888888.\n"
            ".888888.\n"
            ".887773.\n"
            ".887773.\n"
            ".883333.\n"
            "........\n");
}

TEST_F(toolkit, SideNumberShowsWhichPlayerTurnItIs) {
  // With the bottom-left pixel at 425,379 and the top-right at 436,369, the picture is 12 by 11
  // pixels. At two pixels per byte, that takes the 66 bytes.
  std::vector<unsigned char> one(66, 0), two(66, 0);
  one[0] = 0x10;  // bottom row, leftmost pixel colour 1
  two[65] = 0x02;  // top row, rightmost pixel colour 2
  std::FILE* f = std::fopen("one.img", "wb");
  std::fwrite(one.data(), 1, one.size(), f);
  std::fclose(f);
  f = std::fopen("two.img", "wb");
  std::fwrite(two.data(), 1, two.size(), f);
  std::fclose(f);
  clear_screen(0);
  // When the Axis moves first, its turn shows "one". The Allies' turn that follows shows "two".
  first_side = SIDE_AXIS;
  phasing_side = SIDE_AXIS;
  draw_side_number();
  EXPECT_EQ(page_pixel(425, 379), 1);
  EXPECT_EQ(page_pixel(425 + 11, 379 - 10), 0);
  clear_screen(0);
  phasing_side = SIDE_ALLIES;
  draw_side_number();
  EXPECT_EQ(page_pixel(425, 379), 0);
  EXPECT_EQ(page_pixel(425 + 11, 379 - 10), 2);
  std::remove("one.img");
  std::remove("two.img");
}

// There are three ways to fail: no file, a 3-byte file, and a 163-byte file, one past the 162-byte
// limit. Each stops the game with status -1 and names the file on stderr.
TEST_F(toolkit, MissingOrShortButtonPicturesStopTheGameWithTheirNumbers) {
  std::FILE* f = std::fopen("short.img", "wb");
  std::fwrite("abc", 1, 3, f);
  std::fclose(f);
  f = std::fopen("long.img", "wb");
  std::fwrite(std::string(163, 'x').data(), 1, 163, f);
  std::fclose(f);
  struct row {
    const char* file;
    const char* printed;
  } rows[] = {
      {"nosuch.img", "Cannot open the file 'nosuch.img'."},
      {"short.img", "The picture file short.img could not be read whole."},
      {"long.img", "The file long.img is longer than 162 bytes."},
  };
  for (const row& r : rows) {
    create_window(2, 0, 0, 200, 200, 7, window_clicked, paint);  // the stop frees every window
    testing::internal::CaptureStderr();
    std::optional<int> status =
        run_catching_exit([&] { add_image_button(2, 1, 0, 0, 20, 20, 7, r.file, 9, 18, 0, button_pressed); });
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, -1) << r.file;
    EXPECT_NE(printed.find(r.printed), std::string::npos) << printed;
  }
}

// The box starts checked, and two clicks toggle it off and on again. It ends checked, and the
// pixel at its corner is still drawn without the picture.
TEST_F(toolkit, CheckBoxesWithoutTheirPictureStillWork) {
  free_check_box_image();
  create_window(2, 0, 0, 200, 200, 7, window_clicked, paint);
  ASSERT_EQ(add_check_button(2, 1, 10, 10, 30, 30, 7, 1, button_pressed), 1u);
  dispatch_click(1, 20, 20);
  dispatch_click(1, 20, 20);
  EXPECT_EQ(find_button(2, 1)->checked, 1);
  EXPECT_EQ(page_pixel(10, 10), 0) << "the box is drawn";
}
