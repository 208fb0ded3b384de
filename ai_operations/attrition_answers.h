// The computer player's answers in attrition combat, for either side.
#pragma once

void ai_attrition_step();
// Closes the attrition front chooser with the fronts it offers chosen.
void ai_accept_attrition_fronts();
