/*
 * Draws the build panel and handles its clicks. draw_build_panel fills the set-up record's
 * cell_slots with one pool slot per cell and stores cell_count, air_cell and fleet_cell. A click
 * goes through build_panel_cell_at to select_build_cell, which sets the 1-based selected_cell and
 * chosen_factors, or opens the air chooser for the air cell. unit_list_scroll, the 1-based first
 * visible cell, is shared with the cell drawing and is kept in chooser_scroll while the chooser
 * uses it.
 */
#include "strategy/production/build_panel.h"

#include <cstdio>

#include "model/files/game_data.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "model/state/work_buffer.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "strategy/conquest/ussr_collapse.h"
#include "strategy/production/build_panel_cells.h"
#include "strategy/production/construction.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

int build_panel_font = 0;

namespace {

// Cells are 30 pixels square, one every 50 pixels from x 225 and between y 392 and 421, so a
// 20-pixel gap lies between neighbours.
constexpr int CELL_LEFT = 225, CELL_STEP = 50, CELL_TOP = 392, CELL_BOTTOM = 421, CELL_SIZE = 30;

bool constructing() { return current_mode == MODE_CONSTRUCTION; }

// A slot outside the pool, such as NO_POOL_SLOT, gives no unit.
const stack_rec* slot_head(const nation_rec& n, int slot) {
  return slot >= 0 && slot < POOL_SLOT_COUNT ? n.pool[slot] : nullptr;
}

const std::uint8_t* slot_picture(const nation_rec& n, int slot) {
  const stack_rec* head = slot_head(n, slot);
  return head && head->type ? head->type->picture : nullptr;
}

void draw_title(const setup_work_rec& work) {
  if (constructing()) {
    // The construction font is loaded on the first draw and then reused; a 0 result is tried again
    // at the next draw.
    if (!build_panel_font) build_panel_font = load_font_or_fail("clasic12.fgf");
    if (build_panel_font) font_select(build_panel_font);
  } else if (large_font) {
    font_select(large_font);
  }
  char title[64];
  // In construction the title adds the BRPs that paying_nation(work.nation) can still spend.
  if (constructing())
    std::snprintf(title, sizeof title, "%s - BRPS left: %d", nation_names[work.nation],
                  spendable_brps(paying_nation(work.nation)));
  else
    std::snprintf(title, sizeof title, "%s", nation_names[work.nation]);
  gfx_set_colour(0);
  font_justify(-1, 0);
  gfx_move_to(218, 376);
  draw_text(title);
}

// One cell of a pool slot: its count and, in construction, its price.
void draw_slot_cell(int index, const nation_rec& n, int slot, bool priced) {
  const stack_rec* head = slot_head(n, slot);
  int count = unit_list_length(head);
  if (priced)
    draw_unit_cost_cell(index, slot_picture(n, slot), count, unit_build_cost(head));
  else
    draw_unit_count_cell(index, slot_picture(n, slot), count);
}

// The air types that fit the factors left, one cell each.
int draw_air_chooser(setup_work_rec& work) {
  const nation_rec& n = *work.handled;
  unit_list_scroll = 1;
  set_message_line("Select number of air factors");
  int cells = 0;
  // Air types larger than the factors left are skipped, and the chooser stops at SETUP_PANEL_CELLS
  // cells.
  for (int slot = 0; slot < POOL_SLOT_COUNT && cells < SETUP_PANEL_CELLS; slot++) {
    const stack_rec* head = n.pool[slot];
    if (!head || head->kind != KIND_AIR || !head->type || head->type->factors > n.air_to_place) continue;
    work.cell_slots[cells] = slot;
    draw_slot_cell(cells, n, slot, constructing());
    cells++;
  }
  return cells;
}

// The slot the air cell stands for: the type chosen from the chooser while
// the air cell is selected, else the largest that fits.
int air_cell_slot(const setup_work_rec& work, int index) {
  const nation_rec& n = *work.handled;
  // selected_cell is 1-based, so the air cell at index counts as selected when it equals index +
  // 1.
  if (work.chosen_factors > 0 && work.selected_cell == index + 1)
    for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) {
      const stack_rec* head = n.pool[slot];
      if (head && head->kind == KIND_AIR && head->type && head->type->factors == work.chosen_factors) return slot;
    }
  return largest_pool_air(work.nation, n.air_to_place);
}

int draw_unit_cells(setup_work_rec& work) {
  const nation_rec& n = *work.handled;
  const bool priced = constructing();
  int cells = 0;
  // add records the slot and returns the new cell's index, or -1 once the panel is full, in which
  // case that unit is left out of the row.
  auto add = [&](int slot) {
    if (cells >= SETUP_PANEL_CELLS) return -1;
    work.cell_slots[cells] = slot;
    return cells++;
  };
  // The row runs ground slots, the air cell, the fleet cell, then air bases; air_cell and
  // fleet_cell mark the two factor cells so that clicks can tell them apart.
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++)
    if (n.pool[slot] && n.pool[slot]->kind == KIND_GROUND) {
      int index = add(slot);
      if (index >= 0) draw_slot_cell(index, n, slot, priced);
    }
  work.air_cell = NO_PANEL_CELL;
  if (n.air_to_place > 0) {
    // The air cell is claimed first and then given the slot of the air type it stands for.
    int index = add(NO_POOL_SLOT);
    if (index >= 0) {
      work.cell_slots[index] = air_cell_slot(work, index);
      work.air_cell = index;
      draw_air_factor_cell(index, slot_picture(n, work.cell_slots[index]), n.air_to_place);
    }
  }
  work.fleet_cell = NO_PANEL_CELL;
  if (n.naval_to_place > 0) {
    // The largest fleet that the factors left still cover, so that placing
    // it never takes more factors than remain.
    int slot = largest_pool_fleet(work.nation, n.naval_to_place);
    int index = add(slot);
    if (index >= 0) {
      work.fleet_cell = index;
      draw_fleet_factor_cell(index, slot_picture(n, slot), n.naval_to_place);
    }
  }
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++)
    if (n.pool[slot] && n.pool[slot]->kind == KIND_AIR_BASE) {
      int index = add(slot);
      if (index >= 0) draw_unit_count_cell(index, slot_picture(n, slot), unit_list_length(n.pool[slot]));
    }
  return cells;
}

void show_ussr_surrender_count() {
  int request = 1;
  // check_ussr_surrender fills request; a zero result leaves the message line as it is.
  if (check_ussr_surrender(&request) == 0) return;
  char text[80];
  std::snprintf(text, sizeof text, "The USSR must build %d ground/air factors to avoid surrender", request);
  set_message_line(text);
}

void redraw_panel() { redraw_window(WIN_HEX_INFO); }

void clear_selection(setup_work_rec& work) {
  work.selected_cell = 0;
  work.chosen_factors = 0;
}

int pool_head_factors(const nation_rec& n, int slot, bool naval) {
  const stack_rec* head = slot_head(n, slot);
  if (!head || !head->type) return 0;
  return naval ? head->type->naval_factors : head->type->factors;
}

// The USA builds straight into its Box: the cell of the unit's kind.
void place_in_us_box(const setup_work_rec& work) {
  int slot = work.cell_slots[work.selected_cell - 1];
  const stack_rec* head = slot_head(*work.handled, slot);
  if (!head || !head->type) return;
  // Class 2 is naval, 3 is air and 1 is any other kind.
  int unit_class = head->kind == KIND_NAVAL ? 2 : head->kind == KIND_AIR ? 3 : 1;
  int x = -1, y = -1;
  us_box_cell(unit_class, head->type->category, x, y);
  // x stays -1 when us_box_cell finds no cell, and then no click is made.
  if (x >= 0) build_hex_click(0, x, y, US_BOX_BUTTON);
}

}  // namespace

void draw_build_panel() {
  setup_work_rec* work = setup_work();
  if (!work || !work->handled || !nation_table) return;
  gfx_set_colour(7);
  gfx_fill_rect(217, 420, 368, 451);
  draw_title(*work);
  // Before turn 12 the USA gets only its title; with cell_count 0, build_panel_cell_at finds no
  // cell, so nothing can be selected.
  if (work->nation == NATION_USA && turn_number < 12) {
    work->cell_count = 0;
    return;
  }
  if (constructing() && work->nation == NATION_USSR) show_ussr_surrender_count();
  work->cell_count = work->factor_chooser ? draw_air_chooser(*work) : draw_unit_cells(*work);
  if (work->selected_cell > 0) draw_build_selector(work->selected_cell);
}

void draw_build_selector(int cell) {
  // cell is 1-based and only the four from unit_list_scroll are visible; with scroll 2 and cell 4
  // the selector goes at x 222 + 50 × 2 = 322.
  if (cell < unit_list_scroll || cell > unit_list_scroll + 3 || !selector_image) return;
  gfx_move_to(222 + CELL_STEP * (cell - unit_list_scroll), 424);
  gfx_put_packed_image(selector_image, 18, 36);
}

int build_panel_cell_at(int x, int y, int cell_count) {
  // With scroll 1, x 280 is 55 past the left edge and 55 % 50 = 5 < 30, so cell 55 / 50 + 1 - 1 =
  // 1; x 260 is 35 past it, in the gap, so NO_PANEL_CELL.
  int shown = cell_count < 4 ? cell_count : 4;
  if (shown <= 0) return NO_PANEL_CELL;
  if (x < CELL_LEFT || x > CELL_LEFT + CELL_SIZE - 1 + CELL_STEP * (shown - 1)) return NO_PANEL_CELL;
  if (y < CELL_TOP || y > CELL_BOTTOM || (x - CELL_LEFT) % CELL_STEP >= CELL_SIZE) return NO_PANEL_CELL;
  return (x - CELL_LEFT) / CELL_STEP + unit_list_scroll - 1;
}

void build_panel_click(int window_id, int x, int y, int mouse_button) {
  setup_work_rec* work = setup_work();
  if (!work || !work->handled) return;
  // Button 2 closes the chooser, restoring the set-up or construction prompt, and drops the
  // selection.
  if (mouse_button == 2) {
    if (work->factor_chooser) prompt_for_unit_type();
    work->factor_chooser = 0;
    clear_selection(*work);
    redraw_window(WIN_HEX_INFO);
    return;
  }
  int cell = build_panel_cell_at(x, y, work->cell_count);
  if (cell != NO_PANEL_CELL) select_build_cell(window_id, cell);
}

void prompt_for_unit_type() {
  set_message_line(constructing() ? "Select a unit-type you wish to build, then Select a hex to place it in."
                                  : "Set up the forces of this nation");
}

void select_build_cell(int, int cell) {
  setup_work_rec* work = setup_work();
  if (!work || !work->handled || cell < 0 || cell >= work->cell_count || cell >= SETUP_PANEL_CELLS) return;
  const nation_rec& n = *work->handled;
  // With the chooser open, the clicked cell is an air type: its factors become chosen_factors, the
  // air cell becomes the selection and the row's scroll comes back.
  if (work->factor_chooser) {
    work->chosen_factors = pool_head_factors(n, work->cell_slots[cell], false);
    work->selected_cell = work->air_cell + 1;
    work->factor_chooser = 0;
    unit_list_scroll = work->chooser_scroll;
    prompt_for_unit_type();
    redraw_panel();
  } else {
    // Scrolls so that the cell shows: 0-based cell 5 with scroll 1 gives 6 > 4, so scroll becomes
    // 3 and 1-based cells 3 to 6 show.
    if (cell + 1 < unit_list_scroll) unit_list_scroll = cell + 1;
    if (cell + 1 > unit_list_scroll + 3) unit_list_scroll = cell - 2;
    // The air cell opens the chooser instead of being selected, saving the scroll for when the
    // chooser closes.
    if (cell == work->air_cell) {
      clear_selection(*work);
      work->factor_chooser = 1;
      work->chooser_scroll = unit_list_scroll;
      redraw_panel();
      return;
    }
    // Only the fleet cell carries factors, the naval factors of its head fleet; other cells are
    // selected with 0.
    work->chosen_factors = cell == work->fleet_cell ? pool_head_factors(n, work->cell_slots[cell], true) : 0;
    work->selected_cell = cell + 1;
    redraw_panel();
  }
  // In construction a USA selection is placed at once in its US Box cell.
  if (constructing() && work->nation == NATION_USA && work->selected_cell > 0) place_in_us_box(*work);
}
