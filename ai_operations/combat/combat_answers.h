// The computer player's answers in the attack step: declaring its attacks,
// taking its losses, advancing, moving an old bridgehead.
#pragma once

// Answers the one question the attack in progress asks of a computer-run
// side.
void ai_answer_combat_step();
