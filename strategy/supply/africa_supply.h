// The supply of German units in North Africa: while Malta is in Allied
// hands, only a limited number of their factors can be supplied across the
// sea each turn, and the player chooses which.
#pragma once

// After the fleet supply runs: the Africa step when one is needed, else on
// to ground movement.
void start_africa_supply();
// 1 when the German units waiting for the first allowance need more than
// it gives (africa_supply_left is set either way).
int first_africa_allowance();
// The allowance along the eastern sea lane: 0 (nothing to choose), 1 (the
// second step is needed) or 2 (the lane is closed).
int second_africa_allowance();
