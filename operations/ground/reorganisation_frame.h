// What the reorganisation actions share: their start and end, and taking
// counters from the force pool.
#pragma once

struct stack_rec;

// Keeps the message line, pushes the action's sub-mode of MODE_UNIT_DIALOG
// and shows the prompt.
void start_reorganisation(int sub_mode, const char* prompt);
// Puts back the message line kept at the start, leaves the action and
// redraws the hex-information window.
void finish_reorganisation();
// The action with that sub-mode is under way.
bool reorganisation_running(int sub_mode);
// Takes the head unit of a force-pool slot of the nation off its list.
stack_rec* take_pool_head(int nation, int slot);
// Takes a unit off its hex, wipes its turn state and puts it back on its
// pool list.
void send_unit_to_pool(int x, int y, stack_rec* unit);
// Puts each unit of the list on top of the hex, the list's last unit ending
// on top.
void stand_units_on_hex(int x, int y, stack_rec* list);
// The hex may hold the nation's air units and fleets being combined:
// friendly to it and a capital, objective, port or city, with an air base,
// or in the US Box.
bool hex_is_friendly_base(int nation, int x, int y);
