// Saved set-ups of one side, placed from a script file.
#pragma once

// Lets the player pick a setup of that scenario and side; writes the chosen
// file name into `name` (at least 13 bytes).
void choose_setup_script(char* name, int scenario_number, int side);
// Places the units of a setup script.
void run_setup_script(const char* file_name);
// Makes the palette of "palette.pcx" current (drawn on the hidden page).
void reload_palette();
