// The computer player's objectives 1..42: most are the country of the
// nation with the same number, some are tied to fixed hexes.
#pragma once

// The side an objective belongs to, as a setup-order code: callers treat 1
// as Allied, 2 as Axis and any other value as neither.
int objective_side(int objective);

// The hex an objective is measured at: the capital of the nation with the
// objective's number, or the fixed hex of a regional objective; (-1, -1)
// for objective 0 and for numbers outside 1..42.
void objective_key_hex(int objective, int& x, int& y);
// The nation that defends the objective.
int objective_defender(int objective);
// The land fronts (FRONT_*) of the objective's key hex; 0 without one.
unsigned objective_front_bits(int objective);
// Whether the nation may commit forces to the objective.
bool nation_may_serve_objective(int nation, int objective);
// Whether the nation may go over to the attack for the objective.
bool objective_open_to_nation(int nation, int objective);
// Whether the Allies may go after the country of nation n at all.
int objective_open_to_side(int nation);
// The factors the phasing side keeps at the objective against the
// enemy's fleets.
int objective_minimum_defence(int objective);
// Clears the objective from the goal field of the side's majors' units.
void clear_objective_from_units(int side, int objective);
