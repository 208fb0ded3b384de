// Ground combat.
#pragma once

// A click setting up an attack.
void ground_combat_click(int x, int y);
// Done of the attacks: resolves them.
void combat_resolution_step();
