// What the screen and sound layers release when the game data is freed.
#pragma once

// Unloads every font and forgets the font handles.
void unload_game_fonts();
// Frees the phase names of the game screen.
void free_phase_names();
// Frees every window with its buttons and slider.
void free_all_windows();
// Frees the small map picture and the panel picture.
void free_map_panel_pictures();
// Shuts the sound driver down.
void shutdown_sound();
