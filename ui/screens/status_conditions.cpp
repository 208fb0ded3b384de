// The Special Conditions in force and the SR List.
#include <cstdio>
#include <string>

#include "model/map/stacking.h"
#include "model/rules/lend_lease_route.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/info_screen.h"
#include "ui/screens/status_drawing.h"
#include "ui/screens/status_screens.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/fonts.h"

namespace {

// The last turn on which the Anglo-French Cooperation line is listed.
constexpr int ANGLO_FRENCH_LAST_TURN = 11;
// Any suez_state other than these two values is reported as an unusable canal.
constexpr int SUEZ_USABLE = 1;
constexpr int SUEZ_BLOCKADED = 5;

struct colony {
  int nation;
  const char* label;
};
// Each entry pairs a nation index with the padded label appended when that nation's occupier
// matches.
const colony french_colonies[] = {{28, " Tunisia "}, {37, " Algeria "}, {38, " Morocco "}, {33, " Lebanon-Syria "}};

// Both directions must be at war, so a war declared by one side only still shows the free-to-DoW
// line.
bool ussr_at_war_with_germany() {
  return relation_state(NATION_USSR, NATION_GERMANY) == REL_AT_WAR &&
         relation_state(NATION_GERMANY, NATION_USSR) == REL_AT_WAR;
}

// Returns the heading alone when no listed colony is held by the major.
std::string colonies_held_by(const char* heading, int major) {
  std::string line = heading;
  for (const colony& c : french_colonies)
    if (nation_table[c.nation].occupier == major) line += c.label;
  return line;
}

// Lines are drawn 10 pixels apart from y 60 and counted, so the screen can show "None in Effect"
// when nothing was added.
class condition_lines {
 public:
  void add(const char* text, int colour = 0) {
    gfx_set_colour(colour);
    draw_text_at(110, y_, text);
    y_ += 10;
    drawn_++;
  }
  int drawn() const { return drawn_; }

 private:
  int y_ = 60;
  int drawn_ = 0;
};

}  // namespace

void show_special_conditions() {
  open_info_screen();
  draw_bevel_box(100, 500, 50, 361, 0, 7);
  load_status_fonts();
  font_select(simple_font);
  font_justify(-1, 1);
  condition_lines lines;
  if (ussr_may_dow_germany && !ussr_at_war_with_germany())
    lines.add("* The U.S.S.R. is free to DoW Germany and her Minor-Allies.");
  if (suez_state != SUEZ_USABLE && suez_state != SUEZ_BLOCKADED) lines.add("* The Suez Canal is unuseable.");
  if (suez_state == SUEZ_BLOCKADED) lines.add("* Allied blockade of the Suez Canal prevents the Axis from using it", 9);
  if (lend_lease_route_status() == 0) lines.add("* The Persian Lend-Lease route is not open.");
  if (free_siberian_transfer) lines.add("The Victory Conditions have changed due to Free Siberian Transfer.");
  // The line is added only when the nation controlling London's hex has the Axis major set-up
  // order.
  if (nation_table[hex_controller(hex_at(LONDON_X, LONDON_Y))].setup_order == ORDER_AXIS_MAJOR)
    lines.add("Axis control of London limits U.S. Initial Deployments to 4 per turn");
  if (turn_number <= ANGLO_FRENCH_LAST_TURN) lines.add("Anglo-French Cooperation rules are in effect");
  // Both colony lines are added once France is conquered, even when they hold only their headings.
  if (nation_table[NATION_FRANCE].status == STATUS_CONQUERED) {
    lines.add(colonies_held_by("Free French Colonies", NATION_BRITAIN).c_str(), 9);
    lines.add(colonies_held_by("Vichy Colonies", NATION_VICHY).c_str(), 9);
  }
  if (lines.drawn() == 0) {
    gfx_set_colour(0);
    draw_text_at(110, 150, "None in Effect");
  }
  wait_on_info_screen(true);
  close_info_screen();
}

void show_sr_list() {
  open_info_screen();
  draw_bevel_box(250, 380, 20, 440, 0, 7);
  load_status_fonts();
  font_select(large_font);
  font_justify(0, 0);
  gfx_set_colour(0);
  draw_text_at(315, 43, "SR List");
  font_select(simple_font);
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    // Rows are 62 pixels apart, one per major.
    const int y = 105 + 62 * (n - 1);
    draw_flag_box(n, 285, y);
    char text[40];
    std::snprintf(text, sizeof text, "%s:%d", nation_names[n], sr_left[n]);
    font_justify(0, -1);
    gfx_set_colour(0);
    draw_text_at(315, y + 8, text);
  }
  wait_on_info_screen(false);
  close_info_screen();
}
