// The 1939 game the naval tests play on: the war in the west at sea, and
// the routes a test leaves in the movement work record given back.
#pragma once

struct stack_rec;

// A 1939 game on the game screen (false without world data) with Britain
// and France at war with Germany, Germany and Britain on the offensive in
// the west, a movement work record without minor sub-turns, and nobody's
// side run by the computer.
bool start_naval_war_1939();
// The movement work record's routes freed and let go of; the second form
// also frees the route being plotted, which stands apart from the list
// until its fleet arrives, and the interceptions implemented.
void free_naval_routes();
void free_naval_routes_and_plot();
// Norway (nation 14) an Allied minor ally whose own sub-turn the movement
// work record stands in: only its units move.
constexpr int NORWAY = 14;
void open_norways_subturn();
// place_pool_unit, failing the test when the nation's pool has none.
stack_rec* pool_unit_at(int nation, int kind, int x, int y);
