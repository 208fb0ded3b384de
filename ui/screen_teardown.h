// What the screen and sound layers release when the game data is freed:
// unload_game_fonts (ui/fonts.h), free_all_windows (ui/windows.h),
// shutdown_sound (ui/sound.h) and the two below.
#pragma once

#include "ui/fonts.h"
#include "ui/sound.h"
#include "ui/windows.h"

// Frees the phase names of the game screen.
void free_phase_names();
// Frees the small map picture and the panel picture.
void free_map_panel_pictures();
