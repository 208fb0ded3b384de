// The computer's interceptions at sea: for each task force the other side
// sails, it weighs its own fleets in that sea, orders enough of them to
// meet the task force at the nearest point of its route, and designates
// the interception through the interception step's clicks.
#pragma once

#include <cstdint>

struct naval_point;
struct stack_rec;

// Nationality class of the last non-Axis fleet ordered against the task
// force in hand: 0 none, 1 France, 2 Britain, 4 the USSR, 42 any other.
extern std::int32_t interceptor_nationality;
// The point of the task force's route the first committed fleet sails to;
// (0, 0) while none is chosen.
extern std::int32_t intercept_point_x, intercept_point_y;

// Interceptions the computer has designated since the program started.
extern std::int32_t ai_interceptions_made;

// 1 when there is no task force or at least one was intercepted.
int ai_intercept_fleet_missions();
// (x, y) is the task force's last point: 1 when an interception was made.
int ai_intercept_fleet_at(int x, int y, int task_force, const naval_point* points, int count, int nation);
// Orders fleets until the odds against the task force at (x, y) suffice
// (1), or withdraws this attempt's orders when no more fleet can go (0).
// Odds good enough by themselves make this attempt the last.
int ai_assign_interceptors(int x, int y, int balance, int side, int task_force, int& attempts);
// The hex of the fleet nearest the route that may intercept it.
bool pick_interceptor(const naval_point* points, int count, int side, int& x, int& y, int task_force);
// The distance from the fleet to the nearest point of the route it may
// intercept (150 when none); the point when px and py are given.
int nearest_eligible_fleet(int fx, int fy, const naval_point* points, int count, int* px, int* py, int nation,
                           const stack_rec* fleet, int side, int task_force);
bool fleet_may_intercept(int px, int py, int fx, int fy, const stack_rec* unit, int side, int task_force);
// Before 1942 British and French fleets do not sail together, and neither
// joins Soviet fleets.
bool interceptor_nationality_ok(int nationality);
// Orders every fleet of (fx, fy) that may go against the task force at
// (x, y); the naval factors ordered.
int give_fleet_intercept_order(int x, int y, int fx, int fy, int side, int task_force);
// Withdraws every interception order aimed at (x, y), anywhere on the map.
void clear_fleet_intercept_orders(int x, int y);
