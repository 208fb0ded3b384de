// Attrition combat: the fronts where a nation chose Attrition are resolved
// one by one with a die on the attrition tables; the defender gives up
// units and hexes, retreats, and the attacker advances.
#pragma once

// The x of the computer player's click that ends the choice of hexes.
constexpr int END_CHOICE_X = -55;

// A click in an attrition step (by the step: commitment, the defender's
// losses, the attacker's hexes, the retreat, the advance).
void attrition_click(int x, int y);
// Done of an attrition step, and the step's own continuation.
void attrition_step();
// Builds the list of fronts with Attrition and starts the first chosen one;
// with none the combat stage closes.
void start_attrition_combat();
// The side whose part the attrition step now awaits: the attacker (the
// phasing side) commits, takes hexes and advances, the defender loses
// units and retreats; 0 outside attrition.
int attrition_side_to_act();
