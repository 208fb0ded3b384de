// The computer player's ground and air movement, objective by objective:
// from the top priority down, each objective is attacked, held or left
// alone, by a mover that runs its movement steps over the objective's hexes.
#pragma once

enum : int { MOVE_SKIP = 0, MOVE_ATTACK = 1, MOVE_HOLD = 2 };

// The ground and air movement step of the phasing side (or of the minor
// ally whose sub-turn it is).
void ai_move_ground_units();
int ai_objective_posture(int objective, int side);
void ai_move_attacking(int objective, int side);
void ai_move_holding(int objective, int side);
void ai_move_holding_low_level(int objective, int side);
void ai_move_minor_nation(int nation);
