// Hexes next to the enemy's supply path, where nothing may be built or
// redeployed to.
#pragma once

// True when a neighbour across a land hexside carries the captured mark and
// its controller and the nation are at war both ways.
bool adjacent_to_enemy_supply_path(int nation, int x, int y);
