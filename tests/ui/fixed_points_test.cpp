// The computer opponent answers some dialogs by clicking fixed screen points
// inside them. With the game's own fonts and texts every such point must land
// on its button: these tests run the real dialogs from the generated game
// directory and replay the computer's clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "model/state/game_state.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// The names the grant dialog's title is made of: the first lines of
// "names.txt" when the game directory has it, else the majors' names.
std::vector<std::string> major_names() {
  std::vector<std::string> names;
  std::ifstream in("names.txt");
  std::string line;
  while (names.size() < 7 && std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    names.push_back(line);
  }
  if (names.size() == 7) return {names.begin() + 1, names.end()};
  return {"France", "Britain", "United States", "USSR", "Germany", "Italy"};
}

class fixed_points : public ui_test {};

}  // namespace

TEST_F(fixed_points, GrantAmountButtonIsWhereTheComputerClicks) {
  ASSERT_NE(small_font, 0) << "the game's fonts are generated";
  ASSERT_NE(message_font, 0);
  std::vector<std::string> names = major_names();
  for (const std::string& grantor : names) {
    for (const std::string& recipient : names) {
      for (int most : {1, 20, 40, 150, 999}) {
        std::string title = grantor + " Grants to " + recipient;
        char text[64];
        std::snprintf(text, sizeof text, "Select number of BRPS (%d Maximum)", most);
        queue_mouse_click(1, 1, 405, 221);
        queue_key('d', 0);
        replaying_input = 1;
        int amount = choose_number(title.c_str(), text, most);
        replaying_input = 0;
        EXPECT_EQ(amount, 1) << title << " / " << text;
        clear_input_queue();
      }
    }
  }
}

TEST_F(fixed_points, OneRowGridOkayIsWhereTheComputerClicks) {
  struct grid {
    std::vector<const char*> columns;
    const char* title;
  } grids[] = {
      {{"Offensive", "Pass", "Attrition"}, "Front Options"},
      {{"A"}, "A long title for a grid of a single narrow column"},
      {{"Naval", "Air", "Ground", "Airborne", "Replacements", "Armour"}, "Units"},
  };
  using grid_fn = void (*)(int, int, std::uint8_t*, const char* const*, const char* const*, const char*);
  for (grid_fn dialog : {check_grid_dialog, radio_grid_dialog}) {
    for (grid& g : grids) {
      const char* rows[] = {"Nation", "United States"};
      std::uint8_t bytes[1] = {1};
      queue_mouse_click(1, 1, 325, 270);
      queue_key('x', 0);  // left in the queue when the click closed the grid
      replaying_input = 1;
      dialog(static_cast<int>(g.columns.size()), 1, bytes, g.columns.data(), rows, g.title);
      replaying_input = 0;
      EXPECT_EQ(bytes[0], 1) << g.title << ": the click took no box";
      ASSERT_NE(input_queue, nullptr) << g.title << ": the click closed the grid";
      EXPECT_EQ(input_queue->kind, EVENT_KEY);
      clear_input_queue();
    }
  }
}
