// Attrition combat.
#pragma once

// A click choosing an attrition hex.
void attrition_click(int x, int y);
// Done of an attrition step.
void attrition_step();
// The attrition combats at the start of combat.
void start_attrition_combat();
