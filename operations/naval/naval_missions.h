// Sea transport and invasion: the convoys, their landings and the hex
// questions the combat steps ask about them.
#pragma once

// An invasion route ends at the hex and carries units.
bool hex_has_invasion_force(int x, int y);
// A fleet on an invasion mission stands in the hex.
bool hex_has_invasion_fleet(int x, int y);
// A seaborne invader stands in the hex.
bool hex_has_seaborne_invaders(int x, int y);
// The shore bombardment the invasion fleets at the hex give.
int shore_bombardment_factors(int x, int y);
// More than one outlined unit of the hex that is neither dropping nor
// airborne.
bool several_outlined_units(int x, int y);
// The invaders in the hex count as used.
void mark_invaders_used(int x, int y);
// The unused armour in the hex carries the attack number.
void tag_armor_in_target(int x, int y, int attack_number);
// The naval mission click of the offensive missions step.
void naval_mission_click(int x, int y);
// Finishes the set-up of the convoy under way; 1 when the step still has
// naval work to do, 0 when nothing was under way.
int complete_naval_mission_path();
// The cargo of every route with the mission lands at its end and its fleets
// sail back to their port.
void land_sea_transports(int mission);
// The invaders of every invasion route ending at the hex land there; 1
// when any landed.
int land_invaders(int x, int y);
// A convoy whose port is full may be called off; calling it off sends its
// cargo and fleets home.
struct naval_path_rec;
void abort_transport_for_stacking(naval_path_rec* route);
void abort_naval_transport(naval_path_rec* route);
// The invasion fleets at the hex (at every hex) sail home.
void return_invasion_fleets(int x, int y);
void return_all_invasion_fleets();
