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
// The invasion fleets at the hex (at every hex) sail home.
void return_invasion_fleets(int x, int y);
void return_all_invasion_fleets();
