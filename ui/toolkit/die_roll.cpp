/*
 * Handles die rolls on screen. ask_die_value keeps the screen block under a box in the middle of
 * the screen, fills the box, prints a prompt and waits for one key. It then puts back the block
 * and the caller's drawing colour. tell_die_roll formats the value into a message box.
 * install_die_roll_prompts hands both routines to the die.
 */
#include "ui/toolkit/die_roll.h"

#include <cstdio>
#include <vector>

#include "model/state/random.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"

namespace {

constexpr int LEFT = 260, RIGHT = 400, TOP = 190, BOTTOM = 240;

}  // namespace

int ask_die_value() {
  // Both edges lie inside the box, hence the +1: the box is 141 by 51.
  const int width = RIGHT - LEFT + 1, height = BOTTOM - TOP + 1;
  std::vector<std::uint8_t> under(static_cast<std::size_t>(gfx_block_bytes(width, height)));
  gfx_move_to(LEFT, BOTTOM);
  gfx_get_block(under.data(), width, height);
  const int colour = gfx_get_colour();
  gfx_set_colour(7);
  gfx_fill_rect(LEFT, RIGHT, TOP, BOTTOM);
  gfx_set_colour(0);
  if (message_font) font_select(message_font);
  font_justify(-1, 1);  // the text hangs below its point, inside the box
  gfx_move_to(285, 200);
  draw_text("Choose a number.");
  unsigned char ascii = 0, extended = 0;
  gfx_wait_key(&ascii, &extended);
  gfx_move_to(LEFT, BOTTOM);
  gfx_put_block(under.data(), width, height);
  gfx_set_colour(colour);
  // '3' gives 3. '0', '7' or any other key gives 0.
  return ascii >= '1' && ascii <= '6' ? ascii - '0' : 0;
}

void tell_die_roll(int value) {
  char text[24];
  std::snprintf(text, sizeof text, "I Rolled a %d", value);
  show_message_box(text);
}

void install_die_roll_prompts() { set_die_roll_prompts(ask_die_value, tell_die_roll); }
