// Airborne drops: the normal drop before the ground attacks, the drop in
// exploitation and the drop on an enemy 9-factor fleet that bars an
// invasion; and the capture of a hex by the invaders and dropped units.
#pragma once

#include <cstdint>

// The hex of the enemy 9-factor fleet an airborne drop is to negate.
extern std::int32_t fleet_airdrop_x;
extern std::int32_t fleet_airdrop_y;

// A click in an airborne drop step: picks an airborne unit, then where it drops.
void airdrop_click(int x, int y);
// The drop steps begin.
void start_normal_airdrop();
void start_exploitation_airdrop();
// An airborne unit of the side stands on the map.
bool side_has_airborne_on_map(int side);
// A hex an airborne unit may take off from: a city of any kind, a port, an
// objective, a capital or an air base.
bool airborne_base_hex(int x, int y);
// Done of an airborne drop step.
void finish_airdrop_step();
// The top unit of (x, y) may drop on (tx, ty); a refusal says why on the
// message line.
bool airdrop_eligible(int x, int y, int tx, int ty);
// When the missions are over the sea transports land, and every hex where
// an invasion ends receives its invaders.
void land_transports_and_invaders();
// An attack on the hex succeeded: the first invader or dropped airborne
// unit at war with the hex's holder takes it.
void invaders_take_control(int x, int y);
