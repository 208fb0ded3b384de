#include "operations/unit_reorganisation.h"

#include "model/mode_machine.h"

// not built yet: no action begins and ending one only leaves its mode.
void begin_break_up_air() {}
void begin_combine_air() {}
void begin_place_airbase() {}
void begin_remove_bridgehead() {}
void break_up_air_click(int, int) {}
void combine_air_click(int, int) {}
void place_airbase_click(int, int) {}
void combine_naval_click(int, int) {}
void remove_bridgehead_click(int, int) {}
void end_break_up_air() { pop_mode(); }
void end_combine_air() { pop_mode(); }
void end_place_airbase() { pop_mode(); }
void end_combine_naval() { pop_mode(); }
void end_remove_bridgehead() { pop_mode(); }
