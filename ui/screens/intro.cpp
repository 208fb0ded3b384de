/*
 * Plays the intro: a sound and the first animation, the eyes picture faded in and out, then a
 * sound and the last animation followed by a wait for a key. Each animation sets the intro's video
 * mode when it is available and the game mode otherwise, plays one FLC file, fades the palette and
 * returns to start_video_mode. Esc read during an animation sets intro_skipped, and each later
 * animation then returns without playing. The eyes picture does not check intro_skipped. The first
 * animation runs up to 200 frames and the later ones up to 50.
 */
#include "ui/screens/intro.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "ui/toolkit/sound.h"

int svga_chipset = 0;
int intro_skipped = 0;

namespace {

constexpr int KEY_ESC = 27;
constexpr int PALETTE_BYTES = 768;
constexpr int EYES_WIDTH = 138, EYES_HEIGHT = 100;

int intro_video_mode = 0;
// Set once the last animation is under way; from then on Esc is also checked before a file is
// opened.
int intro_key_armed = 0;
int first_animation = 1;

// Esc read from the keyboard ends the animations.
bool esc_pressed() {
  unsigned char ascii = 0, extended = 0;
  gfx_poll_key(&ascii, &extended);
  if (ascii == KEY_ESC) intro_skipped = 1;
  return intro_skipped != 0;
}

void wait_for_key() {
  while (!dos_key_waiting()) delay_ms(10);
}

[[noreturn]] void stop_intro(const char* text) {
  std::printf("%s", text);
  std::fflush(stdout);
  dos_exit(0);
}

}  // namespace

void scale_palette(const std::uint8_t* palette, int percent) {
  std::uint8_t scaled[PALETTE_BYTES];
  // With percent 50, a component of 63 becomes 31 (integer division).
  for (int i = 0; i < PALETTE_BYTES; i++) scaled[i] = static_cast<std::uint8_t>(palette[i] * percent / 100);
  gfx_set_dac(0, 256, scaled);
}

void fade_out_palette() {
  std::uint8_t rgb[PALETTE_BYTES];
  gfx_get_dac(0, 256, rgb);
  int held[PALETTE_BYTES];
  // Each component is held times 64, and each step takes away its current output plus one; for 63
  // the first step gives 4032 - 64 = 3968, then 3968 / 64 - 1 = 61.
  for (int i = 0; i < PALETTE_BYTES; i++) held[i] = rgb[i] * 64;
  for (int step = 0; step < 64; step++) {
    for (int i = 0; i < PALETTE_BYTES; i++) {
      if (held[i] > 0) held[i] -= rgb[i] + 1;
      int v = held[i] / 64 - 1;
      rgb[i] = static_cast<std::uint8_t>(v < 0 ? 0 : v);
      if (held[i] < 0) held[i] = 0;
    }
    gfx_set_dac(0, 256, rgb);
    delay_ms(15);
  }
}

void play_animation_file(const char* file, int short_run) {
  int limit = short_run ? 50 : 200;
  if (intro_key_armed && esc_pressed()) return;
  if (intro_skipped) return;
  gfx_flic_context flic;
  // An animation missing here is looked for in the sounds folder too.
  if (gfx_flic_open(file, &flic) != 0) {
    std::string other = std::string(SOUND_DIRECTORY) + "/" + file;
    // When neither path opens, nothing is played and the intro goes on.
    if (gfx_flic_open(other.c_str(), &flic) != 0) return;
  }
  for (int frame = 0; frame < limit; frame++) {
    int left = gfx_flic_play(&flic, 1, GFX_FLIC_AT_POSITION);
    // A return of 0 ends the file before the frame limit.
    if (esc_pressed() || left == 0) return;
  }
}

void play_intro_animation(const char* file, int last) {
  svga_chipset = gfx_svga_init(svga_chipset);
  if (gfx_mode_available(GFX_MODE_INTRO, 1)) intro_video_mode = GFX_MODE_INTRO;
  // Without the intro's mode the animations play in the game mode.
  gfx_set_video_mode(intro_video_mode ? intro_video_mode : GFX_MODE_GAME);
  gfx_set_colour(0);
  gfx_clear_screen();
  // The last animation is placed lower on the screen, at y 120.
  gfx_move_to(155, last ? 120 : 150);
  play_animation_file(file, first_animation ? 0 : 1);
  first_animation = 0;
  if (last) {
    intro_key_armed = 1;
    gfx_set_colour(22);
    gfx_wait_ticks(60);
    gfx_move_to(320, 430);
    gfx_rom_text_justify(0, 0);
    gfx_rom_text("Hit any key to Start", 20);
    wait_for_key();
  }
  gfx_wait_ticks(25);
  fade_out_palette();
  gfx_set_video_mode(start_video_mode);
}

void play_eyes_intro() {
  int entry_mode = gfx_get_video_mode();
  std::vector<std::uint8_t> palette;
  // A missing or short palette or picture file prints its message and ends the program.
  if (!dos_read_file("eyepal.pal", &palette, PALETTE_BYTES) || palette.size() < PALETTE_BYTES) stop_intro("Could not open palette file\n");
  std::vector<std::uint8_t> eyes;
  if (!dos_read_file("hiteyes.blk", &eyes, EYES_WIDTH * EYES_HEIGHT) || eyes.size() < static_cast<std::size_t>(EYES_WIDTH * EYES_HEIGHT))
    stop_intro("Could not open eyes\n");
  gfx_set_video_mode(GFX_MODE_EYES);
  std::uint8_t black[PALETTE_BYTES] = {};
  gfx_set_dac(0, 256, black);
  gfx_move_to(91, 250);
  gfx_put_block(eyes.data(), EYES_WIDTH, EYES_HEIGHT);
  bool key = false;
  // Fades in over about ten seconds in 100 ms steps; a key blacks the palette and also skips the
  // fade-out loop.
  for (int p = 0; p <= 100 && !key; p++) {
    scale_palette(palette.data(), p);
    delay_ms(100);
    if (dos_key_waiting()) {
      dos_read_key();
      key = true;
      gfx_set_dac(0, 256, black);
    }
  }
  for (int p = 100; p >= 0 && !key; p--) {
    scale_palette(palette.data(), p);
    if (dos_key_waiting()) {
      dos_read_key();
      key = true;
    }
  }
  delay_ms(100);
  gfx_set_video_mode(entry_mode);
}

void play_intro() {
  play_sound("krintro.raw");
  play_intro_animation("korrin.flc", 0);
  gfx_wait_ticks(30);
  play_sound("heil.raw");
  play_eyes_intro();
  gfx_wait_ticks(25);
  play_sound("fire.raw");
  play_intro_animation("mvintro.flc", 1);
  wait_for_key();
}
