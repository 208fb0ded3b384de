// The computer player's ground and air movement, objective by objective.
#pragma once

void ai_move_ground_units();
