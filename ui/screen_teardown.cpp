#include "ui/screen_teardown.h"

// not built yet: fonts, windows, panels and sound release their own data.
void unload_game_fonts() {}
void free_phase_names() {}
void free_all_windows() {}
void free_map_panel_pictures() {}
void shutdown_sound() {}
