// The command menus of the game screen (Tables, Status, Actions), the
// editing of the majors' growth and BRP base, and the switches they hold.
#pragma once

#include <cstddef>
#include <cstdint>

// Callbacks of the Tables, Status and Actions buttons (also keys F7, F9
// and F8). Tables and Status come back after each chart or screen until
// Done; Actions closes after one choice.
void show_tables_menu(unsigned button_id, int mouse_button);
void show_status_menu(unsigned button_id, int mouse_button);
void show_actions_menu(unsigned button_id, int mouse_button);
// Keys X and Z: each major's growth percentage, and its BRP base (with its
// BRPs and spending limit) by a percentage, chosen major by major until
// Done. The computer player's level handicap runs both in turn.
void modify_growth_percentages();
void modify_brp_base();
void modify_growth_and_brp_base();
// The season and year of a turn ("Spring 1939"), or "Turn n?" for a turn
// outside the game's 32.
void turn_date_text(char* buffer, std::size_t size, int turn);
