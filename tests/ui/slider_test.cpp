// The slider of a window: thumb place, paging clicks, arrows and dragging,
// driven by clicks as the event loop hands them on.
#include "ui/toolkit/slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/windows.h"

namespace {

std::int32_t slider_value = 1;
int changes = 0;
void count_change() { changes++; }
void paint(int, int, int) {}

// Window 4 at (0, 370); the slider spans x 10..110 (w = 100), y 80..90 of it.
const int left = 0, top = 370;
const int row_y = top + 85;

class slider : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    changes = 0;
    slider_value = 1;
    create_window(WIN_HEX_INFO, left, top, left + 120, top + 100, 7, nullptr, paint);
    ASSERT_EQ(add_slider(WIN_HEX_INFO, 10, 80, 110, 90, 7, 15, 8, &slider_value, 10, 0, 3, count_change),
              WIN_HEX_INFO);
  }
  int thumb_x() { return left + 10 + slider_thumb_offset(find_window(WIN_HEX_INFO)->slider); }
};

}  // namespace

TEST_F(slider, ThumbPlaceAtTheEnds) {
  const slider_rec* s = find_window(WIN_HEX_INFO)->slider;
  struct row {
    int value, offset;
  } rows[] = {{1, 10}, {2, 18}, {9, 79}, {10, 79}};
  for (const row& r : rows) {
    slider_value = r.value;
    EXPECT_EQ(slider_thumb_offset(s), r.offset) << r.value;
  }
}

TEST_F(slider, ClicksBesideTheThumbAndOnTheArrows) {
  struct row {
    const char* what;
    int start;
    int x;
    int expected;
  } rows[] = {
      {"right of the thumb: a page", 1, 100 - 5, 4},
      {"a page is capped at the most", 8, 95, 10},  // the thumb of 8 is at x 80..90
      {"left of the thumb: a page", 8, 30, 5},
      {"a page is raised to 1", 3, 22, 1},
      {"right arrow", 4, 105, 5},
      {"right arrow at the most", 10, 105, 10},
      {"left arrow", 4, 15, 3},
      {"left arrow at 1", 1, 15, 1},
  };
  for (const row& r : rows) {
    slider_value = r.start;
    dispatch_click(1, left + r.x, row_y);
    EXPECT_EQ(slider_value, r.expected) << r.what;
  }
  EXPECT_EQ(changes, 6) << "every change, and only a change, is announced";
}

namespace {

// Moves the held mouse along the positions, one a pump, then releases it
// where the last one is and leaves it there.
void drag_through(std::vector<int> xs) {
  auto step = std::make_shared<std::size_t>(0);
  host_set_pump_hook([xs, step] {
    if (*step >= xs.size()) return;
    std::size_t i = (*step)++;
    host_set_mouse(xs[i], row_y, i + 1 < xs.size() ? 1 : 0);
  });
}

}  // namespace

TEST_F(slider, DraggingStepsOneForEveryMoveOfMoreThanTenPixels) {
  int start_x = thumb_x() + 5;
  std::vector<int> xs;
  for (int x = start_x + 4; x <= start_x + 40; x += 4) xs.push_back(x);
  host_set_mouse(start_x, row_y, 1);
  drag_through(xs);
  dispatch_click(1, start_x, row_y);
  // Forty pixels in four-pixel moves make three or four steps, depending on
  // where the first reading of the mouse falls.
  EXPECT_GE(slider_value, 3);
  EXPECT_LE(slider_value, 4);
  EXPECT_EQ(changes, slider_value - 1);
  int mx = 0, my = 0, held = 0;
  gfx_mouse_state(&mx, &my, &held);
  EXPECT_EQ(mx, thumb_x()) << "the pointer is put on the thumb's left edge";
  EXPECT_EQ(my, row_y);

  // Back to the left, and past the end: the value stops at 1.
  changes = 0;
  start_x = thumb_x() + 5;
  xs.clear();
  for (int x = start_x - 11; x >= start_x - 88; x -= 11) xs.push_back(x);
  host_set_mouse(start_x, row_y, 1);
  drag_through(xs);
  dispatch_click(1, start_x, row_y);
  EXPECT_EQ(slider_value, 1);
}

TEST_F(slider, SmallMovesWhileDraggingDoNothing) {
  int start_x = thumb_x() + 5;
  std::vector<int> xs;
  for (int i = 0; i < 20; i++) xs.push_back(start_x + (i % 2 ? 10 : 0));
  host_set_mouse(start_x, row_y, 1);
  drag_through(xs);
  dispatch_click(1, start_x, row_y);
  EXPECT_EQ(slider_value, 1);
  EXPECT_EQ(changes, 0);
}

TEST_F(slider, RemovingTheSliderTakesItsArrowsOnly) {
  add_text_button(WIN_HEX_INFO, 5, 0, 0, 20, 10, 7, "Keep", 0, 0, nullptr);
  remove_slider(WIN_HEX_INFO);
  EXPECT_EQ(find_window(WIN_HEX_INFO)->slider, nullptr);
  EXPECT_EQ(find_button(WIN_HEX_INFO, SLIDER_LEFT_BUTTON), nullptr);
  EXPECT_EQ(find_button(WIN_HEX_INFO, SLIDER_RIGHT_BUTTON), nullptr);
  EXPECT_NE(find_button(WIN_HEX_INFO, 5), nullptr);
  EXPECT_EQ(last_slider, nullptr);
  // A window without a slider keeps a button that happens to have id 99.
  add_text_button(WIN_HEX_INFO, SLIDER_LEFT_BUTTON, 30, 0, 50, 10, 7, "Done", 0, 0, nullptr);
  remove_slider(WIN_HEX_INFO);
  EXPECT_NE(find_button(WIN_HEX_INFO, SLIDER_LEFT_BUTTON), nullptr);
}
