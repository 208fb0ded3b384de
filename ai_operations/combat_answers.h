// The computer player's answers in the attack step: declaring its attacks,
// taking its losses, advancing.
#pragma once

void ai_answer_combat_step();
// Entry index 0..9 of the one fixed order in which the computer gives up
// units: the counter category (0 air, 1 infantry, 2 armour, 3 replacement,
// 4 airborne), with the factors of that entry in `factors`; any other index
// gives category 0 and leaves `factors` alone.
int loss_preference_fixed(int index, int& factors);
