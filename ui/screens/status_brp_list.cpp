// The BRP List: the two sides' BRPs, the initiative and the phasing side's
// front options, then one column for each major with its economy and the
// ground units still in its force pool.
#include <cstdio>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/hex_info_window.h"
#include "ui/screens/info_screen.h"
#include "ui/screens/status_drawing.h"
#include "ui/screens/status_screens.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/sound.h"

namespace {

// Vertical step between text lines on the sheets.
constexpr int LINE = 8;
// The sheets end above the box's lower edge.
constexpr int SHEET_BOTTOM = 336;

bool allied_with(int a, int b) { return relation_state(a, b) == REL_ALLIED; }

// Germany's BRPs, plus Italy's in every scenario but 1944.
int axis_brps() {
  int total = nation_table[NATION_GERMANY].brps;
  if (scenario != SCENARIO_1944) total += nation_table[NATION_ITALY].brps;
  return total;
}

// Britain always counts, and France only in the 1939 and campaign scenarios. The USSR and USA
// count once either is allied with Britain or France, or with each other. An alliance between the
// USSR and USA therefore adds both at once.
int allied_brps() {
  int total = nation_table[NATION_BRITAIN].brps;
  if (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN) total += nation_table[NATION_FRANCE].brps;
  if (allied_with(NATION_USSR, NATION_BRITAIN) || allied_with(NATION_FRANCE, NATION_USSR) ||
      allied_with(NATION_USSR, NATION_USA))
    total += nation_table[NATION_USSR].brps;
  if (allied_with(NATION_USA, NATION_BRITAIN) || allied_with(NATION_FRANCE, NATION_USA) ||
      allied_with(NATION_USSR, NATION_USA))
    total += nation_table[NATION_USA].brps;
  return total;
}

// Any other option value gives an empty string, leaving that front's column blank.
const char* option_text(int option) {
  switch (option) {
    case OPTION_OFFENSIVE: return "Offensive";
    case OPTION_PASS: return "Pass";
    case OPTION_ATTRITION: return "Attrition";
    default: return "";
  }
}

void draw_centred_at(int x, int y, const char* text) {
  font_justify(0, -1);
  draw_text_at(x, y, text);
  font_justify(-1, -1);
}

// The USA and USSR are judged by alliance with Britain, Italy by alliance with Germany, and every
// other nation by its set-up order.
const char* status_text(int n) {
  const nation_rec& nation = nation_table[n];
  if (n == NATION_USA || n == NATION_USSR)
    return allied_with(n, NATION_BRITAIN) ? "Status: Allied" : "Status: Neutral";
  if (n == NATION_ITALY) return allied_with(n, NATION_GERMANY) ? "Status: Axis" : "Status: Neutral";
  return nation.setup_order == ORDER_ALLIED_MAJOR ? "Status: Allied" : "Status: Axis";
}

// One line of the sheet: a number, and what it counts.
void draw_count_line(int x0, int* y, int count, const char* what) {
  // Lines below SHEET_BOTTOM are dropped and y is not advanced, so a long pool list is cut off
  // instead of overrunning the box.
  if (*y > SHEET_BOTTOM) return;
  char text[40];
  std::snprintf(text, sizeof text, "%d", count);
  draw_text_at(x0 + 25, *y, text);
  draw_text_at(x0 + 42, *y, what);
  *y += LINE;
}

// Only infantry, armor, replacement and airborne types give a line, and the count is the length of
// the unit list starting at the slot's head.
void draw_pool_line(int x0, int* y, const stack_rec* head) {
  const counter_type_rec* type = head->type;
  if (!type) return;
  char what[40];
  switch (type->category) {
    case CATEGORY_INFANTRY: std::snprintf(what, sizeof what, "%d-%d Infantry", type->factors, type->movement); break;
    case CATEGORY_ARMOR: std::snprintf(what, sizeof what, "%d-%d Armor", type->factors, type->movement); break;
    case CATEGORY_REPLACEMENT: std::snprintf(what, sizeof what, "%d Replacement", type->factors); break;
    case CATEGORY_AIRBORNE: std::snprintf(what, sizeof what, "%d-%d Airborne", type->factors, type->movement); break;
    default: return;
  }
  // The count is the length of the unit list starting at the slot's head.
  draw_count_line(x0, y, unit_list_length(head), what);
}

// The USA's builds stay hidden until it is allied with Britain and the turn is 13 or later. The
// heading is drawn regardless.
bool builds_shown(int n) {
  return n != NATION_USA || (allied_with(NATION_USA, NATION_BRITAIN) && turn_number >= 13);
}

void draw_builds(int n, int x0, int y) {
  const nation_rec& nation = nation_table[n];
  draw_text_at(x0 + 25, y, "Allowable Builds");
  if (!builds_shown(n)) return;
  y += LINE;
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) {
    const stack_rec* head = nation.pool[slot];
    if (head && head->kind == KIND_GROUND) draw_pool_line(x0, &y, head);
  }
  // The air and naval counts show only when they are nonzero.
  if (nation.air_to_place) draw_count_line(x0, &y, nation.air_to_place, "Air Left");
  if (nation.naval_to_place) draw_count_line(x0, &y, nation.naval_to_place, "Naval Left");
}

}  // namespace

void draw_brp_summary() {
  zero_conquered_brps();
  font_select(main_font ? main_font : small_font);
  font_justify(-1, -1);
  gfx_set_colour(0);
  char text[96];
  std::snprintf(text, sizeof text, "Total Axis BRPS: %d         Total Allied BRPS: %d", axis_brps(), allied_brps());
  draw_text_at(27, 96, text);
  draw_text_at(400, 96, first_side == SIDE_AXIS ? "Initiative - Axis" : "Initiative - Allies");
  int y = 96 + LINE;
  draw_text_at(27, y, "Country");
  draw_centred_at(283, y, "Eastern");
  draw_centred_at(393, y, "Western");
  draw_centred_at(503, y, "Mediterranean");
  // Only the phasing side's majors get front-option rows. A conquered major is skipped without
  // leaving a gap row.
  static const int allied_majors[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR};
  static const int axis_majors[] = {NATION_GERMANY, NATION_ITALY};
  const bool axis = phasing_side == SIDE_AXIS;
  const int* majors = axis ? axis_majors : allied_majors;
  const int count = axis ? 2 : 4;
  for (int i = 0; i < count; i++) {
    const nation_rec& n = nation_table[majors[i]];
    if (n.status == STATUS_CONQUERED) continue;
    y += LINE;
    draw_text_at(27, y, nation_names[majors[i]]);
    draw_centred_at(283, y, option_text(n.option_east));
    draw_centred_at(393, y, option_text(n.option_west));
    draw_centred_at(503, y, option_text(n.option_med));
  }
}

void draw_nation_sheet(int n) {
  // Sheets are 105 pixels apart, in step with the dividers drawn at 108, 213, 318 and so on.
  const int x0 = 105 * (n - 1);
  const nation_rec& nation = nation_table[n];
  draw_flag_box(n, x0 + 27, 184);
  font_select(small_font);
  font_justify(-1, 1);
  gfx_set_colour(0);
  int y = 195;
  char text[64];
  auto line = [&](const char* t) {
    draw_text_at(x0 + 25, y, t);
    y += LINE;
  };
  std::snprintf(text, sizeof text, "Nation: %s", nation_names[n]);
  line(text);
  if (nation.status == STATUS_CONQUERED) {
    line("Status: Conquered");
    // A conquered nation shows half its base as its total.
    std::snprintf(text, sizeof text, "BRP Total: %d", nation.brp_base / 2);
    line(text);
    return;
  }
  std::snprintf(text, sizeof text, "BRP Base: %d", nation.brp_base);
  line(text);
  std::snprintf(text, sizeof text, "BRP Total: %d", nation.brps);
  line(text);
  std::snprintf(text, sizeof text, "Spending Limit: %d", nation.spending_limit);
  line(text);
  std::snprintf(text, sizeof text, "Spent This Turn: %d", nation.brps_spent);
  line(text);
  std::snprintf(text, sizeof text, "Growth Rate: %d%%", nation.growth_rate);
  line(text);
  line(status_text(n));
  // After the seven lines y sits one LINE below the last line, so the builds start 16 pixels below
  // it. For example, the status line at 243 leaves y at 251, and the builds heading goes to 259.
  draw_builds(n, x0, y - LINE + 16);
}

void show_brp_list() {
  open_info_screen();
  draw_bevel_box(0, 639, 86, 341, 0, 7);
  gfx_set_colour(0);
  // Horizontal rules at 188 and 250 cross the whole box.
  for (int y : {188, 250}) {
    gfx_move_to(3, y);
    gfx_line_to(635, y);
  }
  // Five vertical dividers split the box into six columns, one per major sheet.
  for (int x : {108, 213, 318, 423, 528}) {
    gfx_move_to(x, 142);
    gfx_line_to(x, 337);
  }
  draw_brp_summary();
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) draw_nation_sheet(n);
  // The other sound plays only when random_below(30) gives 25.
  play_sound(random_below(30) == 25 ? "rawchrt.raw" : "chart.raw");
  wait_on_info_screen(true);
  close_info_screen();
}
