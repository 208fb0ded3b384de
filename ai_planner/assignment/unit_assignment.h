// How the computer player gives its units an objective: by nation and
// category up to a limit, around a hex, in a rectangle, or every unit of an
// objective's area, and its fleets at the ports that serve an objective.
// A limit is a total for the objective: the running sums start from what
// the side's table already holds there.
#pragma once

// 1 when at least one unit was taken.
int assign_hex_units(int x, int y, int objective, int& sum, int nation, int side, int limit, int category);
void assign_units_on_mops(int side, int objective, int limit, int nation, int category);
void assign_units_on_iops(int side, int objective, int limit, int nation, int category);
void assign_units_on_iops_and_aops(int side, int objective, int limit, int nation, int category);
void assign_units_with_sea_lift(int side, int objective, int limit, int nation, int category);
void assign_units_within_radius(int objective, int category, int radius, int x, int y, int side, int limit,
                                int nation, int& sum);
void assign_air_near_key_hex(int side, int objective, int limit, int nation);
void assign_air_or_airborne_near_key_hex(int side, int objective, int limit, int nation, int category);
void assign_units_in_rectangle(int objective, int x_from, int x_to, int y_from, int y_to, int nation, int& sum,
                               int limit, int side, int category);

int hex_has_assigned_fleet(int x, int y, int objective, int side, int nation);
int any_port_with_assigned_fleet(int objective, int side, int nation);
void assign_hex_fleets(int x, int y, int objective, int side);

// The majors whose units an unlimited assignment took.
struct major_flags {
  int france = 0, britain = 0, usa = 0, ussr = 0, germany = 0, italy = 0;
};
void assign_all_hex_units(int x, int y, int objective, int side, major_flags& flags, int front_line);
// The same over the rectangle x_from <= x < x_to, y_from <= y < y_to; under
// debug the units taken for objective 0 (strays) are shown one by one.
void assign_all_units_in_rectangle(int objective, int x_from, int x_to, int y_from, int y_to, int side,
                                   major_flags& flags, int front_line);
void assign_units_in_objective_area(int side, int objective, major_flags& flags, int front_line);
void assign_hex_ground_units(int x, int y, int objective, int side);
void assign_units_facing_enemy(int side, int objective);
// Gives the side's units of a front-line hex the objective the nearest
// enemy was counted against.
void assign_units_at_contact(int x, int y, int side, int objective);
