/*
 * Prepares the set-up panel for a queued nation. make_setup_entry_current checks the index and the
 * nation, copies the entry's nation and side into the work record, and clears the choices of the
 * previous nation. It then counts the panel cells, centres the map on the capital, loads the
 * nation's banner and rebuilds the scroll slider. capital_has_ground_unit is used by the set-up
 * Done's capital check.
 */
#include "strategy/setup/setup_queue.h"

#include <cstdio>

#include "model/rules/rule_predicates.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/production/build_panel.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"
#include "ui/screens/calendar_window.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/slider.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int VICHY_CAPITAL_X = 12, VICHY_CAPITAL_Y = 17;

bool capital_hex_of(const hex_rec& h, int nation) {
  return hex_owner(h) == nation && (h.terrain_word & HEX_CAPITAL) != 0;
}

}  // namespace

// There is one cell per ground stack in the pool, plus one for air and one for naval factors still
// to place: three ground stacks with both kinds of factors give 5.
int count_setup_panel_cells(const nation_rec& nation) {
  int cells = 0;
  for (const stack_rec* head : nation.pool)
    if (head && head->kind == KIND_GROUND) cells++;
  if (nation.air_to_place > 0) cells++;
  if (nation.naval_to_place > 0) cells++;
  return cells;
}

void rebuild_panel_slider(int rows) {
  remove_slider(WIN_HEX_INFO);
  // A slider appears only for more than four rows; six rows give a scroll range of 3.
  if (rows > 4)
    add_slider(WIN_HEX_INFO, 90, 86, 295, 96, 0, 7, 15, &unit_list_scroll, rows - 3, 4, 3, draw_build_panel);
}

// A new game starts on the whole map; each nation's set-up opens on its own
// capital, so that the whole map's key then comes back to it.
void show_nation_capital(int nation) {
  if (!hex_map) return;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (capital_hex_of(hex_at(x, y), nation)) {
        leave_whole_map_view();
        show_hex(x, y);
        return;
      }
}

int capital_has_ground_unit(int nation) {
  // Vichy's capital is a fixed hex rather than one found by owner and capital flag.
  if (nation == NATION_VICHY) return hex_has_ground_unit(VICHY_CAPITAL_X, VICHY_CAPITAL_Y) ? 1 : 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (capital_hex_of(hex_at(x, y), nation) && hex_has_ground_unit(x, y)) return 1;
  return 0;
}

void show_nation_turn_indicator(int nation) {
  char name[24];
  switch (nation) {
    case NATION_FRANCE: std::snprintf(name, sizeof name, "allies3.tur"); break;
    case NATION_BRITAIN: std::snprintf(name, sizeof name, "allies1.tur"); break;
    case NATION_USA: std::snprintf(name, sizeof name, "allies2.tur"); break;
    case NATION_USSR: std::snprintf(name, sizeof name, "allies4.tur"); break;
    case NATION_GERMANY: std::snprintf(name, sizeof name, "axis.tur"); break;
    case NATION_ITALY: std::snprintf(name, sizeof name, "axis2.tur"); break;
    // Minors load a file named from their code: nation 12 gives "neut12.tur". The banner animation
    // restarts from its first frame.
    default: std::snprintf(name, sizeof name, "neut%d.tur", nation); break;
  }
  load_turn_indicator(name);
  banner_nation = static_cast<std::uint8_t>(nation);
  banner_frame = 0;
  banner_step = 0;
}

void make_setup_entry_current(int index) {
  setup_work_rec* work = setup_work();
  // A bad index, a missing buffer or a missing nation table leaves the current entry unchanged.
  if (!work || index < 0 || index >= work->entry_count || !nation_table) return;
  const setup_entry& entry = work->entries[index];
  if (entry.nation <= 0 || entry.nation >= NATION_COUNT) return;
  work->entry_index = index;
  work->side = entry.order;
  work->nation = entry.nation;
  work->handled = &nation_table[entry.nation];
  // The choices and scroll are reset so nothing carries over from the previous nation.
  work->selected_cell = 0;
  work->chosen_factors = 0;
  work->factor_chooser = 0;
  unit_list_scroll = 1;
  unit_list_rows = count_setup_panel_cells(*work->handled);
  show_nation_capital(entry.nation);
  show_nation_turn_indicator(entry.nation);
  rebuild_panel_slider(unit_list_rows);
}
