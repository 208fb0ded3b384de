/*
 * Redraws the zoom window and draws two panels for the interception being designated in the
 * movement work record; with no such designation it redraws the ordinary hex panels instead. The
 * left panel groups the target route's fleets, found at its last point, by nationality and slot,
 * and shows one counter per group with a count. The right panel lists each target route point
 * where the record's forces have factors, with the naval and air sums. Both panels use
 * draw_force_counter's grid and the same title helper.
 */
#include "operations/naval/interception_panel.h"

#include <cstdint>
#include <cstdio>

#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_paths.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// The panels have room for eight counter types, four to a row.
constexpr int PANEL_TYPES = 8;
constexpr int PANEL_ROW_TYPES = 4;

// One distinct counter type in the defending panel. Units match when both nationality and slot are
// equal; count is how many matched, and picture comes from the first unit of that type.
struct force_type {
  int nationality = 0;
  int slot = 0;
  int count = 0;
  const std::uint8_t* picture = nullptr;
};

// Selects the message font only when it is loaded, so otherwise the current font stays in use.
void draw_title(int x, int y, const char* title) {
  if (message_font) font_select(message_font);
  gfx_set_colour(0);
  font_justify(-1, -1);
  gfx_move_to(x, y);
  draw_text(title);
}

}  // namespace

void draw_interception_panel() {
  const movement_work_rec* work = movement_work();
  if (!work || !work->design_interception) {
    redraw_hex_panels_with_counters();
    return;
  }
  redraw_window(WIN_ZOOM);
  const naval_path_rec* target = work->design_interception->target;
  // Indexes point_count - 1, so the target route needs at least one point.
  const naval_point& end = target->points[target->point_count - 1];
  draw_defending_force(target, end.x, end.y);
  draw_intercepting_force(work->design_interception);
}

void draw_defending_force(const naval_path_rec* route, int x, int y) {
  draw_title(127, 372, "Defending Force");
  force_type types[PANEL_TYPES];
  int count = 0;
  bool too_many = false;
  // Only fleets whose movement_used equals the route id belong to the task force.
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_NAVAL || u->movement_used != route->id) continue;
    // Linear search for an entry with the same nationality and slot; i == count means the type is
    // new.
    int i = 0;
    while (i < count && !(types[i].nationality == u->nationality && types[i].slot == u->slot)) ++i;
    if (i == count) {
      // A ninth distinct type is neither counted nor drawn, only reported below; units of the
      // eight known types are still counted.
      if (count == PANEL_TYPES) {
        too_many = true;
        continue;
      }
      types[count++] = {u->nationality, u->slot, 0, u->type ? u->type->picture : nullptr};
    }
    types[i].count++;
  }
  if (too_many) set_message_line("More than 8 counter types");
  if (small_font) font_select(small_font);
  // Types fill four to a row, so index 5 is drawn at column 1, row 1.
  for (int i = 0; i < count; ++i)
    draw_force_counter(i % PANEL_ROW_TYPES, i / PANEL_ROW_TYPES, types[i].picture, types[i].count, 0);
}

void draw_intercepting_force(const interception_rec* record) {
  draw_title(287, 372, "Intercepting Force");
  if (small_font) font_select(small_font);
  font_justify(-1, -1);
  int line = 0;
  // One line per route point with any factor whose unit mission equals that point index; empty
  // points are skipped. So "#n" numbers the shown lines, while "Hex k" is the 1-based point index:
  // forces only at points 2 and 7 give "#1, Hex 3" and "#2, Hex 8".
  for (int k = 0; k < record->target->point_count; ++k) {
    int naval = 0, air = 0;
    for (const stack_rec* u = record->naval_force; u; u = u->next)
      if (u->mission == k) naval += unit_factors(u);
    for (const stack_rec* u = record->air_force; u; u = u->next)
      if (u->mission == k) air += unit_factors(u);
    if (!naval && !air) continue;
    char text[48];
    std::snprintf(text, sizeof text, "#%d, Hex %d: Naval-%d Air-%d", line + 1, k + 1, naval, air);
    gfx_set_colour(0);
    gfx_move_to(287, 382 + 8 * line + 8);
    draw_text(text);
    ++line;
  }
}

void draw_force_counter(int column, int row, const unsigned char* picture, int count, int flag) {
  // The left panel starts at x=127 and the right at 287, matching their titles; columns are 32
  // apart and rows 45 apart from y=409. Column 2, row 1 of the left panel is at (191, 454), and
  // the filled box spans x to x+29 and y-29 to y.
  const int x = (flag ? 287 : 127) + 32 * column;
  const int y = 409 + 45 * row;
  gfx_set_colour(7);
  gfx_fill_rect(x, x + 29, y - 29, y);
  gfx_move_to(x, y);
  if (picture) gfx_put_packed_image(picture, 15, 30);
  draw_counter_count(x, y, count);
}
