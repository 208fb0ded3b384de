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
// Completes the naval mission under way; 1 when the player still has work
// to do in it.
int complete_naval_mission_path();
// The units carried on every route with the mission land at its end.
void land_sea_transports(int mission);
// The invaders of every invasion route ending at the hex land there; 1
// when any landed.
int land_invaders(int x, int y);
// The invasion fleets at the hex (at every hex) sail home.
void return_invasion_fleets(int x, int y);
void return_all_invasion_fleets();
