// The selected hex's description in the hex information window.
#include <cstdio>
#include <cstring>

#include "model/map/hex_geometry.h"
#include "model/state/game_state.h"
#include "model/rules/objective_names.h"
#include "model/state/hex_map.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/fonts.h"

namespace {

constexpr const char* landform_names[] = {"Impassable", "Clear",  "Mountain",    "Island",   "Beach",
                                          "Swamp",      "Fortress", "Island Fort", "Quattera", "Ocean"};

void append(char* text, int size, const char* more) {
  const std::size_t used = std::strlen(text);
  if (used + 1 >= static_cast<std::size_t>(size)) return;
  std::snprintf(text + used, size - used, "%s", more);
}

constexpr int TEXT_LEFT = 130;
// Up to the divider at x 215 of the panel: a text's width counts the blank
// column after its last letter, so 86 columns of it leave x 215 free.
constexpr int TEXT_ROOM = 86;

int text_width(const char* text, std::size_t length) { return font_text_width(text, static_cast<int>(length)); }

// The length of the longest head of the text that fits the room and ends
// at a break: after a '/' or before a space. The whole text when no break fits.
std::size_t fitting_head(const char* text) {
  const std::size_t length = std::strlen(text);
  if (text_width(text, length) <= TEXT_ROOM) return length;
  for (std::size_t n = length - 1; n > 0; --n) {
    const std::size_t head = text[n - 1] == '/' ? n : text[n] == ' ' ? n : 0;
    if (head && text_width(text, head) <= TEXT_ROOM) return head;
  }
  return length;
}

// Lines 8 pixels apart; a line wider than the panel's text column goes on
// in the next line, so that nothing runs past the divider. The developer's
// lines are kept whole (`raw`) and cut at the panel's edge.
struct text_lines {
  int y = 368;
  void raw(const char* text) {
    gfx_move_to(TEXT_LEFT, y);
    draw_text(text);
    y += 8;
  }
  void draw(const char* text) {
    for (;;) {
      const std::size_t head = fitting_head(text);
      char line[96];
      std::snprintf(line, sizeof line, "%.*s", static_cast<int>(head), text);
      gfx_move_to(TEXT_LEFT, y);
      draw_text(line);
      y += 8;
      text += head;
      while (*text == ' ') ++text;
      if (!*text) return;
    }
  }
};

// The digit of each hexside 1..6 whose bit is set, a space for the others.
void append_side_digits(char* text, int size, unsigned mask) {
  for (int side = 1; side <= 6; ++side) {
    const char digit[2] = {(mask >> (side - 1)) & 1 ? static_cast<char>('0' + side) : ' ', '\0'};
    append(text, size, digit);
  }
}

const char* goal_name(int goal) { return goal >= 0 && goal < AI_NAME_COUNT ? ai_names[goal] : ""; }

// The first order of the computer player hung on a unit.
void describe_order(const ai_order_rec& order, char* text, int size) {
  const ai_order_point& p = order.points[0];
  switch (order.kind) {
    case AI_ORDER_EXPLOIT: std::snprintf(text, size, "P:Exp(%d,%d)", p.x, p.y); break;
    case AI_ORDER_SR: std::snprintf(text, size, "P:SR"); break;
    case AI_ORDER_INTERCEPT: std::snprintf(text, size, "P:Inter(%d,%d)", p.x, p.y); break;
    default: std::snprintf(text, size, "P:Grd(%d,%d)", p.x, p.y); break;
  }
}

void draw_side_line(text_lines& lines, const char* name, unsigned mask) {
  char text[32];
  std::snprintf(text, sizeof text, "%s", name);
  append_side_digits(text, sizeof text, mask);
  lines.raw(text);
}

// The developer's lines: the hexsides and city flags as the map file holds
// them, and what the computer player has in mind for the top unit.
void draw_debug_lines(const hex_rec& hex, text_lines& lines) {
  draw_side_line(lines, "River: ", hex_river_sides(hex));
  char text[64];
  std::snprintf(text, sizeof text, "Ocean: ");
  append_side_digits(text, sizeof text, hex_ocean_sides(hex));
  append(text, sizeof text, "/");
  append_side_digits(text, sizeof text, hex_ocean_sides_second(hex));
  lines.raw(text);
  draw_side_line(lines, "Land: ", hex_land_sides(hex));
  draw_side_line(lines, "Crossing: ", hex_crossing_sides(hex));
  const std::uint32_t t = hex.terrain_word;
  std::snprintf(text, sizeof text, "City: ");
  if (t & HEX_CAPITAL) append(text, sizeof text, "C");
  if (t & HEX_OBJECTIVE) append(text, sizeof text, "O");
  if (t & HEX_PORT) append(text, sizeof text, (t & HEX_DUAL_PORT) ? "-DP-" : "P");
  if (t & HEX_CITY) append(text, sizeof text, (t & HEX_DUAL_CITY) ? "-Dc" : "c");
  lines.raw(text);
  if (const stack_rec* top = hex.units) {
    std::snprintf(text, sizeof text, "Axis goal: %s", goal_name(top->axis_goal));
    lines.raw(text);
    std::snprintf(text, sizeof text, "Allied goal: %s", goal_name(top->allied_goal));
    lines.raw(text);
    std::snprintf(text, sizeof text, "Mark:%d", top->turn_flags);
    lines.raw(text);
    if (top->orders) {
      describe_order(*top->orders, text, sizeof text);
      lines.raw(text);
    }
  }
}

void draw_hex_lines(int x, int y) {
  const hex_rec& hex = hex_at(x, y);
  text_lines lines;
  char letters[4], number[8], text[96];
  hex_label_letters(x, y, letters);
  hex_label_number(x, y, number, sizeof number);
  if (debug_mode)
    std::snprintf(text, sizeof text, "Hex: %s%s [%d,%d]", letters, number, x, y);
  else
    std::snprintf(text, sizeof text, "Hex: %s%s", letters, number);
  lines.draw(text);
  if (hex_ocean_sides(hex) || hex_ocean_sides_second(hex)) {
    std::snprintf(text, sizeof text, "Water Front: ");
    append_front_names(hex_water_fronts(hex), text, sizeof text);
    lines.draw(text);
  }
  if (hex_land_sides(hex)) {
    std::snprintf(text, sizeof text, "Land Front: ");
    append_front_names(hex_land_fronts(hex), text, sizeof text);
    lines.draw(text);
  }
  if (hex_owner(hex) != 0) {
    std::snprintf(text, sizeof text, "Owner: %s", nation_names[hex_owner(hex)]);
    lines.draw(text);
  }
  if (hex_controller(hex) != 0) {
    std::snprintf(text, sizeof text, "Controller: %s", nation_names[hex_controller(hex)]);
    lines.draw(text);
  }
  std::snprintf(text, sizeof text, "Landform: ");
  if (hex_landform(hex) <= 9) append(text, sizeof text, landform_names[hex_landform(hex)]);
  lines.draw(text);
  const std::uint32_t t = hex.terrain_word;
  if (t & (HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT)) {
    text[0] = '\0';
    if (t & HEX_CAPITAL) append(text, sizeof text, "Capital/");
    if (t & HEX_OBJECTIVE) append(text, sizeof text, "Objective/");
    if (t & HEX_PORT)
      append(text, sizeof text, (t & HEX_DUAL_PORT) ? "Dual Port" : "Port");
    else if (t & HEX_CITY)
      append(text, sizeof text, (t & HEX_DUAL_CITY) ? "Dual City" : "City");
    lines.draw(text);
  }
  if (debug_mode) draw_debug_lines(hex, lines);
}

}  // namespace

// "West/East", not "WestEast": the names read apart and the line may break
// between them.
void append_front_names(unsigned mask, char* text, int size) {
  const char* const names[] = {"West", "East", "Med"};
  bool first = true;
  for (int front = 0; front < 3; ++front) {
    if (!(mask & (1u << front))) continue;
    if (!first) append(text, size, "/");
    append(text, size, names[front]);
    first = false;
  }
}

void draw_hex_info_text() {
  if (selected_hex_x == NO_HEX_SELECTED) return;
  gfx_set_colour(0);
  if (small_font) font_select(small_font);
  font_justify(-1, 1);
  if (selected_hex_x == US_BOX_SELECTED) {
    text_lines lines;
    lines.draw("US Box");
    return;
  }
  if (!hex_map || !hex_in_grid(selected_hex_x, selected_hex_y)) return;
  gfx_set_clip(127, 214, 368, 462);  // a busy hex's last lines stop at the panel's edge
  draw_hex_lines(selected_hex_x, selected_hex_y);
  gfx_set_clip(0, 639, 0, 479);
}
