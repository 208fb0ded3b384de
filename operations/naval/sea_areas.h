// The sea areas fleets sail in, named by the water-front nibble of a hex
// (FRONT_WEST, FRONT_EAST, FRONT_MED and the Black Sea mark), and the
// questions naval moves, supply, redeployment and the computer player ask
// of them: which areas join, enemy fleets and air nearby, the links of the
// US Box and the straits.
#pragma once

// Two water-front codes name seas a fleet can sail between.
bool sea_areas_connect(int a, int b);
// How many of the West, East and Med bits the code holds.
int count_sea_areas(int code);
// A US Box hex shares the Atlantic with every West hex; other hexes share
// when their codes connect.
bool hexes_share_sea_area(int x1, int y1, int x2, int y2);
// The water-front bits both hexes have (a US Box hex counts as the West).
int common_sea_areas(int x1, int y1, int x2, int y2);
// A hex whose code connects with `code` holds a fleet at war both ways with
// the nation.
bool enemy_fleet_in_sea_area(int code, int nation);
// A hex within 4 of (x, y) holds an air unit at war both ways with the nation.
bool enemy_air_within_four(int nation, int x, int y);
// A fleet passes between the US Box and its entry hexes in one step.
bool us_box_link(int x1, int y1, int x2, int y2);
// A fleet of the nation entering (x, y) by a step in direction d may pass
// the strait there: no crossing hexsides, entry through a side of the
// second ocean-side set only, or the hex and a hex across its crossings
// held by the nation or its allies.
bool strait_open_to_nation(int x, int y, int nation, int direction);
// Before 1942 British and French fleets keep apart: Britain not to
// Marseilles while France is an Allied major, France not to British hexes,
// neither into a hex holding the other's units or to the point of an
// interception that carries the other's fleets.
bool anglo_french_intercept_allowed(int x, int y, int nation);
