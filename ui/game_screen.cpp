#include "ui/game_screen.h"

// not built yet: the game screen's windows and panels come with the screen;
// until then a game runs on the plain screen with the message line alone.
void create_game_map_window() {}
void create_game_panels() {}
void create_game_calendar() {}
void redraw_calendar() {}
void show_turn_indicator(int) {}
void show_step_name(const char*) {}
void draw_game_whole_map() {}
