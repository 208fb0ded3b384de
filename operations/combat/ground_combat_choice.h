// The clicks that set up an attack: the target hex, then the attackers.
#pragma once

// The clicked hex becomes the target when it may be attacked.
void choose_combat_target(int x, int y);
// The top unit of the clicked hex joins the attack or leaves it.
void toggle_attacker(int x, int y);
// True in exploitation combat (else normal combat).
bool in_exploitation_combat();
// The minor ally whose own combat sub-turn runs; 0 outside one.
int combat_subturn_minor();
