// The computer side's plan for its player turn: the enemy tally, the force
// levels, the strategy and the assignment of its units.
#pragma once

void allied_plan_turn();
void axis_plan_turn();
