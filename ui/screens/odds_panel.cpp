/*
 * Window 8 shows the odds and combat-table column of the attack being set up, only in the attack
 * or exploit-attack sub-modes of combat with a hex selected. Each redraw first clears the panel
 * and selects the small font and left justification that the hex text, drawn next, relies on, even
 * when no odds are shown.
 */
#include "ui/screens/odds_panel.h"

#include <cstdio>

#include "model/rules/combat_odds.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr const char* column_names[] = {"1-4", "1-3", "1-2", "1-1", "2-1", "3-1", "4-1", "5-1", "None"};

void odds_panel_nothing_clicked(int, int, int, int) {}

}  // namespace

void create_odds_window() {
  create_window(WIN_ODDS, 67, 432, 125, 464, 7, odds_panel_nothing_clicked, draw_odds_panel);
}

void draw_odds_lines(int attack, int defence) {
  // The ratio picks the column: attack 6 against defence 2 gives 3.0; a defence of 0 gives 9999,
  // above every column.
  const float ratio = defence == 0 ? 9999.0f : static_cast<float>(attack) / static_cast<float>(defence);
  char text[40];
  gfx_set_colour(0);
  if (small_font) font_select(small_font);
  font_justify(-1, 1);
  std::snprintf(text, sizeof text, "Odds: %d-%d", attack, defence);
  gfx_move_to(70, 435);
  draw_text(text);
  // odds_column's result indexes the nine names, from 1-4 to None.
  std::snprintf(text, sizeof text, "Column: %s", column_names[odds_column(ratio)]);
  gfx_move_to(70, 443);
  draw_text(text);
}

void draw_odds_panel(int, int, int) {
  gfx_set_colour(7);
  gfx_fill_rect(69, 123, 434, 462);
  // The hex text is drawn next in the same font and justification.
  if (small_font) font_select(small_font);
  font_justify(-1, 1);
  if (selected_hex_x == NO_HEX_SELECTED || current_mode != MODE_COMBAT) return;
  if (current_sub_mode != SUB_COMBAT_ATTACK && current_sub_mode != SUB_COMBAT_EXPLOIT_ATTACK) return;
  int attack = 0, defence = 0;
  // Strengths are shown only when attack_odds_strengths reports a result; otherwise the panel
  // stays blank.
  if (attack_odds_strengths(&attack, &defence)) draw_odds_lines(attack, defence);
}
