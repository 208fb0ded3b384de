// The hex and list questions of naval missions, also asked by the combat
// steps and the computer player.
#pragma once

struct stack_rec;

// A fleet of exactly nine factors at war both ways with the nation stands
// in the hex.
bool enemy_nine_factor_fleet(int nation, int x, int y);
// The first hex (x outer, y inner) holding a fleet of the route with that
// id; false when none.
bool find_fleet_of_path(int& x, int& y, int id);
// A fleet stands in the hex.
bool hex_has_fleet(int x, int y);
// A western port held by an Allied major or by a friend of the USA, with
// (the safe form) no enemy ground unit next to it.
bool western_allied_port_exists();
bool safe_western_allied_port_exists();
// The factors of the list's ground units, airborne excepted.
int carried_ground_factors(const stack_rec* list);
