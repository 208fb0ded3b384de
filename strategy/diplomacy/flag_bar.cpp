/*
 * Lays out the row of flag slots, draws one slot and maps a screen point back to a slot. slot_left
 * and flag_bar_slot_at both start from flag_bar_x, so centre_flag_bar must run before a slot is
 * drawn or hit-tested.
 */
#include "strategy/diplomacy/flag_bar.h"

#include <cstdio>

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/fonts.h"

namespace {

constexpr int BAR_LEFT = 125;
constexpr int FLAG_TOP = 376;
constexpr int FLAG_BOTTOM = 415;
constexpr int SLOT_HEIGHT = 44;  // the flag and the name below it
constexpr int FLAG_WIDTH_BYTES = 28;
constexpr int FLAG_ROWS = 40;

int slot_left(int slot) { return flag_bar_x + BAR_LEFT + FLAG_SLOT_STEP * slot; }

void draw_centred(int x, int y, const char* text) {
  gfx_set_colour(0);
  font_justify(0, 1);
  gfx_move_to(x, y);
  draw_text(text);
}

}  // namespace

// For three flags this gives flag_bar_x = 148 - 3 * 70 / 2 = 43.
void centre_flag_bar(int count) { flag_bar_x = 148 - count * FLAG_SLOT_STEP / 2; }

int flag_bar_slot_at(int x, int y) {
  int d = x - BAR_LEFT - flag_bar_x;
  int e = y - FLAG_TOP;
  // Left of the first flag the division would still round towards slot 0.
  if (d < 0 || e < 0 || e >= SLOT_HEIGHT) return NO_FLAG_SLOT;
  // The first FLAG_SLOT_WIDTH pixels of each step are flag and the rest is gap: d = 130 gives 130
  // % 70 = 60, a gap, while d = 100 gives 30 and slot 1.
  if (d % FLAG_SLOT_STEP >= FLAG_SLOT_WIDTH) return NO_FLAG_SLOT;
  return d / FLAG_SLOT_STEP;
}

void draw_flag_slot(int nation, int slot) {
  int x = slot_left(slot);
  gfx_set_colour(0);
  gfx_fill_rect(x, x + FLAG_SLOT_WIDTH - 1, FLAG_TOP, FLAG_BOTTOM);
  if (nation >= 1 && nation <= 6 && flag_images[nation - 1]) {
    gfx_move_to(x, FLAG_BOTTOM);
    gfx_put_packed_image(flag_images[nation - 1], FLAG_WIDTH_BYTES, FLAG_ROWS);
  }
  font_select(small_font);
  draw_centred(x + 27, 421, nation_names[nation]);
  char brps[24];
  std::snprintf(brps, sizeof brps, "BRPS: %d", spendable_brps(nation));
  draw_centred(x + 27, 431, brps);
}
