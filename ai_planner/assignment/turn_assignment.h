// The computer side's turn assignment: its units on the map given to its
// ranked objectives, top first, until each objective's force levels are
// met, with the postures that tell its movers and attackers what to do.
#pragma once

struct enemy_force_rec;
struct force_level_rec;
struct strategy_run;

// The priorities marked for the first sweep.
void run_first_sweep(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]);
// The second sweep, the area pass and the closing steps.
void allied_assign_forces(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]);
void axis_assign_forces(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]);

// Where the forces in the US Box land once France and Britain have fallen.
int allied_pick_landing_objective();
// Every unit in the US Box gets the objective as its Allied goal.
void allied_assign_box_units(int objective);
