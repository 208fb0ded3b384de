// Full-screen notices: a nation falls, and the end of the game.
#include <string>

#include "generator/picture_files.h"
#include "generator/picture_text.h"
#include "generator/pictures.h"

namespace {

void paste_flag(canvas& c, int major, int x, int y) {
  canvas flag = flag_canvas(major);
  frame_rect(c, x - 1, y - 1, x + 55, y + 40, colour_black);
  paste(c, flag, x, y);
}

// 320 x 240 at (160, 120). The game writes the nation's name centred at
// x 150 with its top at y 95 and "Falls" or "Captured" at y 125, puts
// the year plate at (255, 42) and the flags of its side's majors in the war
// on the row y 170..209.
canvas nation_falls(bool axis) {
  std::uint8_t side = axis ? colour_red : colour_blue, dark = axis ? colour_dark_red : colour_sea;
  canvas c(320, 240, colour_parchment);
  frame_rect(c, 0, 0, 319, 239, colour_black);
  fill_rect(c, 3, 3, 316, 10, side);
  fill_rect(c, 3, 229, 316, 236, side);
  frame_rect(c, 2, 2, 317, 237, dark);
  draw_text(c, typeface::serif_bold, 15, 16, 32, axis ? "Axis High Command" : "Allied Headquarters", dark);
  draw_text(c, typeface::sans, 11, 16, 48, "Communique", colour_black);
  draw_line(c, 16, 54, 240, 54, dark);
  draw_line(c, 60, 152, 260, 152, dark);
  return c;
}

// At (150, 100). Allied victory: the game writes "Game Over: ... Victory"
// from (20, 100); Axis victory: "Game Over" at (100, 95) and the victory at
// (65, 115); the drawn game has no text. The game's text is white on the
// dark middle band, which is wide enough for the longest victory line.
canvas game_over(int kind) {
  if (kind == 2) {
    canvas c(340, 220, colour_light_grey);
    frame_rect(c, 0, 0, 339, 219, colour_black);
    for (int row = 0; row < 14; ++row) {
      int y = 8 + row * 15;
      draw_line(c, 1, y, 338, y, colour_dark_grey);
      for (int x = (row % 2) * 20 + 4; x < 338; x += 40) draw_line(c, x, y - 15, x, y, colour_dark_grey);
    }
    fill_rect(c, 70, 90, 270, 130, colour_parchment);
    frame_rect(c, 70, 90, 270, 130, colour_black);
    draw_text(c, typeface::serif_bold, 16, 170, 108, "Stalemate", colour_black, align::centre);
    draw_text(c, typeface::sans, 11, 170, 124, "Neither side has won the war", colour_black, align::centre);
    return c;
  }
  constexpr int width = 460;
  canvas c(width, 220, colour_parchment);
  frame_rect(c, 0, 0, width - 1, 219, colour_black);
  bool allied = kind == 0;
  std::uint8_t side = allied ? colour_blue : colour_red, dark = allied ? colour_sea : colour_dark_red;
  fill_rect(c, 1, 1, width - 2, 60, side);
  fill_rect(c, 1, 76, width - 2, 140, dark);
  fill_rect(c, 1, 160, width - 2, 218, side);
  draw_line(c, 1, 61, width - 2, 61, dark);
  draw_line(c, 1, 159, width - 2, 159, dark);
  draw_text(c, typeface::serif_bold, 20, width / 2, 40, allied ? "The Allies prevail" : "The Axis prevails",
            colour_white, align::centre);
  if (allied) {
    for (int k = 0; k < 4; ++k) paste_flag(c, (k + 1) % 4 + 1, 86 + k * 76, 168);
  } else {
    paste_flag(c, 5, 160, 168);
    paste_flag(c, 6, 244, 168);
  }
  return c;
}

}  // namespace

void generate_notice_pictures(const generator_context& ctx) {
  write_game_file(ctx, "gmantemp.pcx", pcx_file(nation_falls(true)));
  write_game_file(ctx, "alistemp.pcx", pcx_file(nation_falls(false)));
  write_game_file(ctx, "vic_alli.pcx", pcx_file(game_over(0)));
  write_game_file(ctx, "nazi.pcx", pcx_file(game_over(1)));
  write_game_file(ctx, "wall.pcx", pcx_file(game_over(2)));
}
