// The factor cells of the build panel side by side: each label stays within
// its own cell instead of running into its neighbour's.
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "strategy/production/build_panel_cells.h"
#include "tests/support/ui_fixture.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/windows.h"

class build_panel_cells_test : public ui_test {};

TEST_F(build_panel_cells_test, AirAndFleetFactorLabelsDoNotRunTogether) {
  clear_screen(7);
  unit_list_scroll = 1;
  draw_air_factor_cell(0, nullptr, 2);
  draw_fleet_factor_cell(1, nullptr, 3);
  keep_screenshot("factor_cells");
  // Cell 0 spans x 225..254 and cell 1 x 275..304; the column midway between
  // them carries no ink of either label.
  int ink_between = 0, ink_in_labels = 0;
  for (int y = 422; y <= 455; y++) {
    ink_between += gfx_read_pixel(265, y) == 0;
    for (int x = 215; x <= 315; x++) ink_in_labels += gfx_read_pixel(x, y) == 0;
  }
  EXPECT_EQ(ink_between, 0);
  EXPECT_GT(ink_in_labels, 40) << "the labels are drawn";
}

// A nation with more than four cells gets the panel's slider, whose top edge
// is row 452: the third line of a factor label ("left: n") ends above it with
// a clear row between, so that the slider's edge does not read as part of it.
TEST_F(build_panel_cells_test, FactorLabelsEndAboveThePanelSlider) {
  clear_screen(7);
  unit_list_scroll = 1;
  draw_air_factor_cell(0, nullptr, 10);
  draw_fleet_factor_cell(1, nullptr, 18);
  constexpr int slider_top = 452;
  int ink_at_slider = 0, ink_of_last_lines = 0;
  for (int x = 215; x <= 315; x++) {
    for (int y = slider_top - 1; y <= 465; y++) ink_at_slider += gfx_read_pixel(x, y) == 0;
    for (int y = 443; y < slider_top; y++) ink_of_last_lines += gfx_read_pixel(x, y) == 0;
  }
  EXPECT_EQ(ink_at_slider, 0);
  EXPECT_GT(ink_of_last_lines, 20) << "the \"left:\" lines are drawn";
}
