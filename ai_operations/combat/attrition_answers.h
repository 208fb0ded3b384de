// The computer player's answers in attrition combat, for either side: the
// attacker commits, picks the hexes the defender must leave and advances;
// the defender gives up units and retreats.
#pragma once

// Answers the attrition sub-step for the side whose part it is, when that
// side is computer-run.
void ai_attrition_step();
// Closes the attrition front chooser with the fronts it offers chosen.
void ai_accept_attrition_fronts();
// The hex may be named in attrition on the front being resolved: held,
// at war with the attacker, next to its committed units, and none of the
// hexes the rules keep out of it.
bool attrition_target_ok(int x, int y);
// Where a unit of the nation retreating from (x, y) goes: an empty land hex
// first, then a friendly one with room, then any with room, then any.
bool retreat_hex_choice(int nation, int x, int y, int& rx, int& ry);
// The defender's unit of the category and factors to give up, walking its
// objectives from the lowest priority up; strictness 2 spares the last
// unit of a front-line hex, 1 a front-line stronghold's units but
// replacements, 0 nothing. The unit is brought to the top of its hex.
bool find_attrition_loss_unit(int category, int& x, int& y, int factors, int side, int strictness);
