/*
 * Builds the front-options grid in the hex information window. open_front_options claims the
 * fronts work buffer, lists the phasing side's unconquered majors and then its minor allies,
 * resets the options and adds nine check buttons, one for each front and choice. The boxes show
 * the current nation's option bytes through front_grid_choices, which refresh_front_option_buttons
 * reads whenever another nation is shown. close_front_options removes the buttons and clears the
 * shared grid pointers.
 */
#include "strategy/diplomacy/front_options.h"

#include <cstdio>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "model/rules/nation_presence.h"
#include "strategy/diplomacy/front_option_costs.h"
#include "ui/screens/nation_banner.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/radio_grid_window.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int FRONTS = 3;
constexpr int CHOICES = 3;
constexpr int NARROWEST_COLUMN = 20;

// The first three are the column labels, for choice values 1 to 3, and set_up_grid starts the row
// labels at "Front".
const char* const labels[7] = {"Offensive", "Pass", "Attrition", "Front", "Eastern", "Western", "Mediterranean"};


void set_all_fronts(int nation, std::uint8_t option) {
  nation_rec& n = nation_table[nation];
  n.option_east = n.option_west = n.option_med = option;
}

void add_nation(fronts_work_rec& work, int nation) { work.nations[work.nation_count++] = nation; }

void list_majors(fronts_work_rec& work) {
  static const int axis[] = {NATION_GERMANY, NATION_ITALY};
  static const int allies[] = {NATION_USA, NATION_FRANCE, NATION_BRITAIN, NATION_USSR};
  if (phasing_side == SIDE_AXIS) {
    for (int n : axis)
      if (!nation_conquered(n)) add_nation(work, n);
    return;
  }
  for (int n : allies) {
    // The USA is listed only once its setup order makes it an Allied major.
    if (n == NATION_USA && nation_table[n].setup_order != ORDER_ALLIED_MAJOR) continue;
    if (!nation_conquered(n)) add_nation(work, n);
  }
}

// Minor allies with units on the map; Poland fights on its own before the
// USSR and Germany are at war, whatever its alignment.
void list_minor_allies(fronts_work_rec& work) {
  for (int n = 1; n < NATION_COUNT; n++) {
    int order = nation_table[n].setup_order;
    bool listed;
    if (phasing_side == SIDE_AXIS)
      listed = order == ORDER_AXIS_MINOR && nation_has_units_on_map(n);
    else
      listed = (order == ORDER_ALLIED_MINOR && nation_has_units_on_map(n)) ||
               (n == NATION_POLAND && nation_has_units_on_map(n) && !at_war_both_ways(NATION_GERMANY, NATION_USSR));
    // The n > LAST_MAJOR test keeps the majors, listed already, from being added a second time.
    if (listed && n > LAST_MAJOR) add_nation(work, n);
  }
}

int widest_choice_label() {
  int widest = NARROWEST_COLUMN;
  for (int c = 0; c < CHOICES; c++) {
    int w = text_width_in(message_font, labels[c]);
    if (w > widest) widest = w;
  }
  return widest;
}

void set_up_grid(fronts_work_rec& work, int nation) {
  grid_column_width = widest_choice_label();
  front_grid_rows = FRONTS;
  front_grid_columns = CHOICES;
  grid_columns = CHOICES;
  grid_kind = WIN_HEX_INFO;
  front_grid_column_labels = work.labels;
  front_grid_row_labels = work.labels + CHOICES;
  front_grid_title = work.title;
  front_grid_choices = &nation_table[nation].option_east;
}

void add_grid_buttons() {
  int cw = grid_column_width;
  for (int r = 0; r < FRONTS; r++)
    for (int c = 0; c < CHOICES; c++) {
      // Each column is cw + 6 pixels wide: with cw 60, the box of column 1 starts at 66 + 30 - 10
      // + 8 = 94.
      int x = (cw + 6) * c + cw / 2 - 10 + 8;
      int y = GRID_WINDOW_ROW_STEP * r + GRID_WINDOW_BOX_TOP;
      // Button ids 1 to 9 run row by row as CHOICES * r + c + 1, the ids that
      // refresh_front_option_buttons and close_front_options address.
      add_check_button(WIN_HEX_INFO, static_cast<unsigned>(CHOICES * r + c + 1), x, y, x + GRID_WINDOW_BOX_SIZE,
                       y + GRID_WINDOW_BOX_SIZE, 7, 0, radio_grid_click);
    }
}

}  // namespace

void default_front_options() {
  if (phasing_side == SIDE_AXIS) {
    set_all_fronts(NATION_GERMANY, OPTION_PASS);
    set_all_fronts(NATION_ITALY, OPTION_PASS);
    if (scenario == SCENARIO_1939 && turn_number == 2) nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
    return;
  }
  for (int n = NATION_FRANCE; n <= NATION_USSR; n++) set_all_fronts(n, OPTION_PASS);
}

void open_front_options() {
  if (!set_work_buffer(WORKBUF_FRONTS)) fatal_error(50);
  fronts_work_rec& work = *fronts_work();
  for (int i = 0; i < 7; i++) work.labels[i] = labels[i];
  work.nation_index = 0;
  work.nation_count = 0;
  list_majors(work);
  list_minor_allies(work);
  // With nobody listed, next_front_options finds nation_count 0 and ends the step with no grid
  // shown.
  if (work.nation_count == 0) {
    next_front_options();
    return;
  }
  int first = work.nations[0];
  show_nation_banner(first);
  std::snprintf(work.title, sizeof work.title, "%s - BRPS left: %d", nation_names[first], spendable_brps(first));
  set_up_grid(work, first);
  // Defaults are set after the grid points at the first nation and before the boxes are refreshed,
  // so the boxes show them.
  default_front_options();
  load_check_box_image();
  add_grid_buttons();
  set_message_line("Select Front options for this nation");
  refresh_front_option_buttons();
  redraw_window(WIN_HEX_INFO);
}

void refresh_front_option_buttons() {
  grid_row_bytes = front_grid_choices;
  if (!front_grid_choices) return;
  for (unsigned k = 1; k <= FRONTS * CHOICES; k++)
    if (button_rec* b = find_button(WIN_HEX_INFO, k))
      b->checked = front_grid_choices[(k - 1) / CHOICES] == (k - 1) % CHOICES + 1 ? 1 : 0;
}

void close_front_options() {
  for (unsigned k = 1; k <= FRONTS * CHOICES; k++) remove_button(WIN_HEX_INFO, k);
  free_check_box_image();
  front_grid_column_labels = front_grid_row_labels = nullptr;
  front_grid_title = nullptr;
  grid_row_bytes = nullptr;
}
