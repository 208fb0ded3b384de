#include "ui/screens/pool_picks.h"

#include "model/state/codes.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int CELL_LEFT = 225, CELL_STEP = 50, CELL_ROW_Y = 395;
// Cells of the unit bar that show at once; the slider scrolls the rest.
constexpr int VISIBLE_CELLS = 4;

const stack_rec* pool_head(int nation, int slot) {
  if (!nation_table || nation <= 0 || nation >= NATION_COUNT || slot < 0 || slot >= POOL_SLOT_COUNT) return nullptr;
  return nation_table[nation].pool[slot];
}

}  // namespace

int handled_nation() {
  const setup_work_rec* work = setup_work();
  return work ? work->nation : 0;
}

int pool_slot_is_air(int nation, int slot) {
  const stack_rec* head = pool_head(nation, slot);
  return head && head->kind == KIND_AIR ? 1 : 0;
}

void select_pool_slot_factors(int nation, int slot) {
  setup_work_rec* work = setup_work();
  const stack_rec* head = pool_head(nation, slot);
  if (!work || !head || !head->type || work->air_cell == NO_PANEL_CELL) return;
  work->chosen_factors = head->type->factors;
  work->selected_cell = work->air_cell + 1;
  // Picking the air type is the chooser's own choice: an open chooser
  // closes, as after a click on one of its cells, or the map would stay
  // deaf to the placement.
  if (work->factor_chooser) {
    work->factor_chooser = 0;
    unit_list_scroll = work->chooser_scroll;
  }
  redraw_window(WIN_HEX_INFO);
}

int pool_slot_column(int slot) {
  const setup_work_rec* work = setup_work();
  int nation = handled_nation();
  const stack_rec* head = pool_head(nation, slot);
  if (!work || !head) return 0;
  if (head->kind == KIND_AIR && work->air_cell != NO_PANEL_CELL) return work->air_cell;
  if (head->kind == KIND_NAVAL && work->fleet_cell != NO_PANEL_CELL) return work->fleet_cell;
  // The panel's own record of which slot each cell shows holds also where
  // the air and fleet cells stand among the ground cells.
  for (int cell = 0; cell < work->cell_count && cell < SETUP_PANEL_CELLS; cell++)
    if (cell != work->air_cell && cell != work->fleet_cell && work->cell_slots[cell] == slot) return cell;
  int column = 0;
  for (int below = 0; below < slot; below++)
    if (pool_head(nation, below)) column++;
  return column;
}

void pool_slot_screen_pos(int, int slot, int* x, int* y) {
  int column = pool_slot_column(slot);
  // The bar shows four cells from the slider's position: a cell out of
  // sight is scrolled into view first, as a person would drag the slider.
  if (unit_list_scroll < 1 || column + 1 < unit_list_scroll || column + 1 >= unit_list_scroll + VISIBLE_CELLS) {
    unit_list_scroll = column + 1;
    redraw_window(WIN_HEX_INFO);
  }
  *x = CELL_LEFT + CELL_STEP * (column + 1 - unit_list_scroll);
  *y = CELL_ROW_Y;
}
