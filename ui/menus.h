// The command menus of the game screen and the switches they hold.
#pragma once

#include <cstdint>

// 1 while the map shows who controls each hex (key H).
extern std::uint8_t control_overlay;

// Callbacks of the Tables, Status and Actions buttons.
void show_tables_menu(unsigned button_id, int mouse_button);
void show_status_menu(unsigned button_id, int mouse_button);
void show_actions_menu(unsigned button_id, int mouse_button);
// Key H: flips control_overlay and redraws the map window.
void toggle_control_overlay();
// Keys X and Z: each major's growth percentage, and its BRP base by
// percentage.
void modify_growth_percentages();
void modify_brp_base();
