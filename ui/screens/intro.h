// The intro played before the set-up screen when the program is started
// with one argument: two animations, the fading eyes picture and sounds.
// Esc during an animation skips the rest of the animations.
#pragma once

#include <cstdint>

extern int svga_chipset;
extern int intro_skipped;

void play_intro();
void play_intro_animation(const char* file, int last);
void play_animation_file(const char* file, int short_run);
void play_eyes_intro();
void fade_out_palette();
// Every component of the palette scaled by percent / 100.
void scale_palette(const std::uint8_t* palette, int percent);
