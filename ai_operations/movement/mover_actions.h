// The two things a movement step does with a unit: hold it where it stands
// (marked as moved, so that no later step picks it) or route it in and
// replay the route through the movement handler.
#pragma once

struct candidate_hex_list;
struct stack_rec;

// Brings the hex on screen with the mouse cursor hidden meanwhile.
void bring_hex_into_view(int x, int y);
// Marks the unit as moved where it stands; in view brings its hex on screen.
void hold_unit(stack_rec* unit, int x, int y, bool in_view);
// Holds the first unit of the category serving the objective in the hex;
// false when there is none.
bool hold_unit_of_category(int x, int y, int nation, int objective, int category, bool in_view);
// Replays ai_route for the unit standing at the route's first point. A
// route the handler refused at its first step leaves the unit held where
// it stands, so that no step picks it again and again.
void replay_route_of(stack_rec* unit);
// Routes a unit of the category in (route_unit_to_hex) and replays its
// route; false when no unit has a route.
bool route_unit_in(int x, int y, int category, const candidate_hex_list& list, int objective, int nation);
