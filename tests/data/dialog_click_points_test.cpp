// The computer player answers dialogs by clicking fixed screen points, but
// the dialogs are as wide as their texts in our fonts.  These tests lay the
// dialogs out from the generated fonts, the way the dialogs do, and check
// that every fixed point lands on its button.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/data/font_metrics.h"
#include "tests/support/game_dir.h"

namespace {

struct rect {
  int x0, y0, x1, y1;
  bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

const char* const DIALOG_FONT = "message.fgf";
const char* const BUTTON_FONT = "small11.fgf";

// A nation's name as the game shows it: line n of "names.txt".
std::string nation_name(int nation) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / "names.txt");
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (n == nation) return line;
  }
  // Before the nation names exist, the longest likely names stand in.
  static const char* const majors[] = {"", "France", "Britain", "United States", "Soviet Union", "Germany", "Italy"};
  return majors[nation];
}

// The number chooser's plus button on the screen: the window is as wide as
// the title in the dialog font plus 20, or twice the text in the button
// font plus 30 when that is wider; it stands from y 197.
rect number_chooser_plus_button(const std::string& title, const std::string& text) {
  int w = generated_text_width(DIALOG_FONT, title) + 20;
  w = std::max(w, 2 * generated_text_width(BUTTON_FONT, text) + 30);
  int left = 320 - w / 2, top = 197;
  return {left + 3 * w / 4 - 9, top + 15, left + 3 * w / 4 + 12, top + 36};
}

struct grant_case {
  int grantor, recipient;
  int maximum;
};

// The computer's grants: the United States' Lend-Lease to the USSR (at most
// 20 a grant) and Italy's grants to Germany (up to its BRPs).
const grant_case grants[] = {
    {3, 4, 1}, {3, 4, 9}, {3, 4, 20}, {6, 5, 1}, {6, 5, 7}, {6, 5, 40}, {6, 5, 125},
};

TEST(DialogClickPoints, TheAmountClickHitsThePlusButtonOfEveryGrantDialog) {
  for (const grant_case& g : grants) {
    std::string title = nation_name(g.grantor) + " Grants to " + nation_name(g.recipient);
    std::string text = "Select number of BRPS (" + std::to_string(g.maximum) + " Maximum)";
    SCOPED_TRACE(title + " / " + text);
    EXPECT_TRUE(number_chooser_plus_button(title, text).holds(405, 221));
  }
}

// The front-options grid in the hex-information window (corner (125, 366)):
// columns as wide as the widest column label in the dialog font.
TEST(DialogClickPoints, FrontOptionClicksHitTheirOwnBoxes) {
  int cw = 20;
  for (const char* label : {"Offensive", "Pass", "Attrition"})
    cw = std::max(cw, generated_text_width(DIALOG_FONT, label));
  const int click_x[] = {161, 220, 286};
  const int click_y[] = {411, 434, 451};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(c));
      // Buttons are searched in creation order; the first that holds the
      // point takes it, so it must be this one.
      int taken = -1;
      for (int br = 0; br < 3 && taken < 0; ++br)
        for (int bc = 0; bc < 3 && taken < 0; ++bc) {
          int x = 125 + (cw + 6) * bc + cw / 2 - 10 + 8, y = 366 + 20 * br + 34;
          if (rect{x, y, x + 20, y + 20}.holds(click_x[c], click_y[r])) taken = br * 3 + bc;
        }
      EXPECT_EQ(taken, r * 3 + c);
    }
}

}  // namespace
