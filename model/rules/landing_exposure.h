// Where the computer player fears a landing: beaches and islands open to
// invasion, ports near enemy airborne units, and the fleets that guard them.
#pragma once

// Island, beach or island fortress, or the Gibraltar hex (4, 26).
int hex_open_to_invasion(int x, int y);
// A port with an enemy airborne unit within 6 hexes.
int enemy_airborne_near_port(int x, int y, int side);
// A fleet of the side with exactly 9 naval factors stands in the hex.
int hex_has_nine_factor_fleet(int side, int x, int y);
// The side's hex could be landed on by an enemy who has fleets on every
// sea it borders.
int hex_exposed_to_landing(int x, int y, int side);
