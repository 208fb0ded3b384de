/*
 * Drives the declaration-of-war step in the hex information window. While no declarer is chosen,
 * the window shows a centred flag bar of the phasing side's unconquered majors, and a click on a
 * flag stores that nation as declarer. The window then shows the declarer's panel: its flag and
 * three name columns, at war, allied and conquered, each sized to its widest entry. A right click
 * in the panel clears the declarer and target. Each change redraws the window, and the click
 * handler relies on the flag_majors and flag_count that the last draw stored in the shared work
 * record.
 */
#include "strategy/diplomacy/declaration_panel.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "strategy/diplomacy/flag_bar.h"
#include "ui/screens/nation_lists.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int HEADER_TOP = 376;
constexpr int FIRST_NAME_TOP = 385;
constexpr int DECLARER_PANEL_BAR_X = 10;

// The out array needs room for four nations. The USA is listed only once it is set up as an Allied
// major.
bool listed_majors(int side, int* out, int& count) {
  static const int axis[] = {NATION_GERMANY, NATION_ITALY};
  static const int allies[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR};
  count = 0;
  auto add = [&](int n) {
    if (nation_conquered(n)) return;
    if (n == NATION_USA && nation_table[n].setup_order != ORDER_ALLIED_MAJOR) return;
    out[count++] = n;
  };
  if (side == SIDE_AXIS)
    for (int n : axis) add(n);
  else
    for (int n : allies) add(n);
  return count > 0;
}

// A header underlined by a line as long as its text; the names start below.
void start_column(const char* header, int x, int& y, int& count, int& widest) {
  gfx_move_to(x, HEADER_TOP);
  draw_text(header);
  // Seeding widest with the header width makes a column at least as wide as its header; wider
  // names then raise it.
  widest = font_text_width(header, static_cast<int>(std::char_traits<char>::length(header)));
  int underline = HEADER_TOP + NAME_STEP - 1;
  gfx_move_to(x, underline);
  gfx_line_to(x + widest - 1, underline);
  y = FIRST_NAME_TOP;
  count = 0;
}

}  // namespace

void draw_declarer_panel(int nation) {
  draw_flag_slot(nation, 0);
  font_select(small_font);
  gfx_set_colour(0);
  font_justify(-1, 1);
  // The first column starts at x 195, and each later one starts its widest entry plus
  // NAME_COLUMN_GAP to the right.
  int x = 195, y = 0, count = 0, widest = 0;
  start_column("At war", x, y, count, widest);
  draw_relation_list(nation, x, y, count, widest, REL_AT_WAR);
  x += widest + NAME_COLUMN_GAP;
  start_column("Allied", x, y, count, widest);
  draw_relation_list(nation, x, y, count, widest, REL_ALLIED);
  x += widest + NAME_COLUMN_GAP;
  start_column("Conquered", x, y, count, widest);
  draw_conquered_list(nation, x, y, count, widest);
}

void draw_dow_flag_bar() {
  declaration_work_rec* work = declaration_work();
  if (!work) return;
  // Cleared so the click handler finds no flag slots while the panel is shown.
  work->flag_count = 0;
  if (work->declarer != 0) {
    flag_bar_x = DECLARER_PANEL_BAR_X;
    draw_declarer_panel(work->declarer);
    set_message_line("Select any hex of the nation that war is being declared on");
    return;
  }
  int count = 0;
  // With no eligible major, count stays 0 and an empty bar is centred.
  listed_majors(phasing_side, work->flag_majors, count);
  work->flag_count = count;
  centre_flag_bar(count);
  for (int k = 0; k < count; k++) draw_flag_slot(work->flag_majors[k], k);
}

void dow_flag_bar_click(int, int x, int y, int mouse_button) {
  declaration_work_rec* work = declaration_work();
  if (!work) return;
  if (work->declarer != 0) {
    // In the panel, only button 2 goes back to the flag bar.
    if (mouse_button != 2) return;
    work->declarer = 0;
    work->target = 0;
  } else {
    int slot = flag_bar_slot_at(x, y);
    // Clicks past the last drawn flag are ignored.
    if (slot >= work->flag_count) return;
    work->declarer = work->flag_majors[slot];
  }
  redraw_window(WIN_HEX_INFO);
}
