// Breaking up and combining units, air bases and bridgeheads.
#pragma once

// Key F4.
void begin_break_up_air();
// Key F5.
void begin_combine_air();
// Key F6.
void begin_place_airbase();
// Key B.
void begin_remove_bridgehead();
void break_up_air_click(int x, int y);
void combine_air_click(int x, int y);
void place_airbase_click(int x, int y);
void combine_naval_click(int x, int y);
void remove_bridgehead_click(int x, int y);
// Done of each action.
void end_break_up_air();
void end_combine_air();
void end_place_airbase();
void end_combine_naval();
void end_remove_bridgehead();
