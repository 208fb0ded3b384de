// How the computer chooses units and destinations in strategic
// redeployment: the pick of the next unit of a class, the four searches of
// its candidate list, the destination test, and the queued moves.
#pragma once

struct candidate_hex_list;

enum : int { SR_SEARCH_PLAIN = 1, SR_SEARCH_REPLACEMENT = 2, SR_SEARCH_AIRBORNE = 3, SR_SEARCH_FRONT = 4 };
enum : int { SR_ROUTE_OVERLAND = 0, SR_ROUTE_SEA = 1, SR_ROUTE_NONE = 2 };

// The search state of one redeployment step; cursors are per route mode.
extern int sr_pick_column;
extern int sr_list_cursor[2], sr_second_line_cursor[2], sr_exposed_cursor[2], sr_any_cursor[2], sr_port_column[2];
extern int sr_first_pass;

// The side a controlling nation is on for the computer (an unaligned Axis
// minor counts as Axis).
int ai_controller_side(int nation);

// The unit being redeployed: where it stands, what it is.
struct sr_unit {
  int x = 0, y = 0, nation = 0, objective = 0, category = 0, factors = 0, nationality = 0;
};

bool ai_pick_sr_unit(int nation, int category, int objective, sr_unit& unit);
bool ai_sr_hex_suitable(int x, int y, const sr_unit& unit, int side_code, int rule, int empty_rule, int route_mode);
bool ai_find_sr_destination(const sr_unit& unit, const candidate_hex_list& list, int rule, int route_mode, int& dx,
                            int& dy);
// Over land a ground unit needs a safe path from its hex, as the step asks;
// an air unit flies one hop of at most 8 hexes (the computer answers no
// when the step offers a further flight).
bool overland_route_exists(int ux, int uy, int dx, int dy, int nation, int nationality, bool air);
// Clicks on the unit's hex and the destination, overland; false (nothing
// queued) when the destination is the unit's hex or no safe path leads there.
bool ai_queue_overland_sr(int ux, int uy, int dx, int dy, int category);
// One unit of the class moved (or left where it is); false when none is left.
bool ai_sr_one_unit(const candidate_hex_list& list, int nation, int objective, int category, int rule);
