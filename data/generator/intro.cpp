// The intro: "korrin.flc" (a hex map drawn hex by hex, then the year 1939),
// "mvintro.flc" (searchlights over a night skyline and the game's title),
// and the eyes picture "hiteyes.blk" with its palette "eyepal.pal".
#include "generator/intro.h"

#include "generator/intro_drawing.h"

void generate_intro(const generator_context& ctx) {
  using namespace intro;
  font_design big_serif = rasterise_font(dejavu_face_path("DejaVuSerif-Bold.ttf"), 44, 2);
  font_design caption = rasterise_font(dejavu_face_path("DejaVuSans-Bold.ttf"), 13, 1);
  std::array<rgb_colour, 256> palette = animation_palette();
  write_game_file(ctx, "korrin.flc", encode_flc(title_animation(big_serif, caption), palette, 70));
  write_game_file(ctx, "mvintro.flc", encode_flc(closing_animation(big_serif, caption), palette, 80));
  write_game_file(ctx, "hiteyes.blk", eyes_block());
  write_game_file(ctx, "eyepal.pal", eyes_palette_file());
}
