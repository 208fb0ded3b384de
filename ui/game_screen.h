// The windows of the game screen as a game starts them, and the few panel
// updates the turn flow asks for.
#pragma once

// The map window, made before the map is loaded.
void create_game_map_window();
// In their order: scroll rosette, small map, the panel picture, hex
// information, zoom, odds, message line, commands and phase name.
void create_game_panels();
// The calendar with the turn indicator.
void create_game_calendar();
void redraw_calendar();
// The turn indicator of nation n (above 5 a minor's), else of the phasing side.
void show_turn_indicator(int n);
// The caption of the phase-name window.
void show_step_name(const char* name);
// The whole-map picture drawn once at game start.
void draw_game_whole_map();
