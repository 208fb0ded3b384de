// Whether the computer attacks a hex at odds it accepts with the forces it
// can bring: each evaluator leaves the orders of an accepted attack
// standing and takes back those of a refused one.
#pragma once

struct candidate_hex_list;

// Infantry and armour together, at 1-1 at least.
bool evaluate_attack_first(int x, int y, int objective, const candidate_hex_list& list, bool minor);
// Any ground attack, with air support where the step allows it.
bool evaluate_attack_second(int x, int y, int objective, const candidate_hex_list& list, bool minor);
// The quick 1-1 test of the attack steps: five factors at least.
bool evaluate_attack_in_combat(int x, int y, int objective, const candidate_hex_list& list, bool minor);
// France's capital retaken at 1-2.
bool evaluate_attack_france(int x, int y, int objective, const candidate_hex_list& list);
// An airborne unit of the objective dropped on the target; its factors.
int assign_airborne_drop(int x, int y, const candidate_hex_list& list, int objective);
// Airborne factors are part of the side's forces for the objective.
bool airborne_assigned_to_objective(int objective, int side);
// The airborne unit within six hexes that may drop on the target for the
// objective, and its hex; null when none.
struct stack_rec;
stack_rec* find_airborne_for_drop(int x, int y, int objective, int& ux, int& uy);
