// The computer player's two route searches, into a hex and out of one, and
// the replay of a route as hex clicks through the ordinary movement handler.
#pragma once

#include <cstdint>

struct ai_order_rec;
struct candidate_hex_list;
struct stack_rec;

// The route found last (start hex first, at most seven points, (0, 0)
// after its end), or null; one route at a time.
extern ai_order_rec* ai_route;
// 1 while an exploiting armour unit is routed: routes out of a hex take at
// most two steps and the unit stays beside a hostile hex where it may.
extern std::int32_t ai_exploit_routes;

// A unit of the category serving the objective, on a list hex within six
// hexes of (x, y), with its route there in ai_route; null when none. A unit
// already standing in (x, y) is held there and the search goes on.
stack_rec* route_unit_to_hex(int x, int y, int category, const candidate_hex_list& list, int objective, int nation);
// A route for the unit out of its hex (x, y) toward the list's head hex,
// the hexes beside the list's hostile hexes, or any list hex: true with the
// route in ai_route, false when the unit stays.
bool route_unit_from_hex(stack_rec* unit, int x, int y, const candidate_hex_list& list, int objective, int nation);
// Clicks the route's hexes (and once more on the last one while its top unit
// is still selected), replays them, and frees the route.
void execute_ai_route();
// The route without its first point.
void drop_first_route_point();
// The list hexes beside the hex (x, y) across land or crossing hexsides, in
// list order, into xs and ys (18 entries); returns their number.
int list_hexes_beside(int x, int y, const candidate_hex_list& list, int* xs, int* ys);
// Frees a route still held.
void free_ai_route();
