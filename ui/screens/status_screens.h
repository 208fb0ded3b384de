// The six screens of the Status menu: the BRP List (economy, initiative,
// front options and force pools of the majors), the DoW List (wars,
// alliances and conquests), the SW List of one side, the Special
// Conditions in force, the SR List and Victory & Objectives. Each covers
// the screen until the player clicks or presses a key and changes nothing.
#pragma once

void show_brp_list();
void show_dow_list();
void show_axis_sw_screen();
void show_allied_sw_screen();
void show_special_conditions();
void show_sr_list();
void show_victory_screen();

// Parts of the screens.
void draw_brp_summary();
void draw_nation_sheet(int nation);
void draw_diplomacy_column(int nation);
// The 25 lines of the scenario's victory conditions from "vic_cond.txt",
// 8 pixels apart from (x, y); nothing when the file cannot be opened.
void draw_victory_conditions(int scenario_number, int x, int y);
// The colour an objective's name is shown in: 12 Allied, 9 Axis, 0 neutral.
int objective_colour(int x, int y);

// The running x of the DoW List's columns, back at 35 once it closes.
extern int dow_list_x;
