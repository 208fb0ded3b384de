// The computer player's redeployment by sea (directly or past Gibraltar),
// an Italian unit sent to Africa in a German one's place, the opening moves
// of the first turns, and the US Box emptied from turn 12.
#pragma once

#include <vector>

struct sr_unit;

// The ports of a lift: embarkation E (with its escort fleet), landing L.
struct sea_lift {
  int ex = 0, ey = 0, lx = 0, ly = 0;
};

// Whether a port of the side may take part in a lift for the unit.
bool sea_lift_port_ok(int x, int y, int nation, int objective, int side_code, int nationality);
// The two hexes' seas join (or the first lies in the US Box and the second
// on the Atlantic).
bool ports_share_sea(int nation, int x1, int y1, int x2, int y2);
// The first port that shares a sea with (x, y) and is reached safely from
// (x2, y2); for an air unit, one from which it flies to (x2, y2) in a hop.
bool find_sea_lift_port(int x, int y, int nation, int& px, int& py, int x2, int y2, int nationality, bool air);
// An escorted lift from the start to the end hex through Gibraltar.
bool sea_lift_via_gibraltar(int sx, int sy, int ex, int ey, int nation, int nationality, bool air, sea_lift& lift);
// How the redeployment handler is to answer its questions meanwhile.
enum : int { AI_SR_SEA = 3, AI_SR_PAST_GIBRALTAR = 99 };
// One click of a lift: a hex, or with key set a yes ('y') or no ('n').
struct sr_click {
  int x, y, key;
};
// The clicks replayed together under one answer mode.
struct sea_leg {
  int sr_mode;
  std::vector<sr_click> clicks;
};
// The legs of the unit's lift to the destination, direct or past
// Gibraltar; none when no lift exists.
std::vector<sea_leg> plan_sea_sr(const sr_unit& unit, int dx, int dy);
// Queues and replays the lift of the unit (on top of its hex) to the
// destination; false when no lift exists (nothing queued).
bool ai_queue_sea_sr(const sr_unit& unit, int dx, int dy);
// An Italian unit of the German unit's class goes to western North Africa
// in its place; the German unit goes to the Italian's objective instead.
bool ai_sr_to_africa(const sr_unit& unit, int dx, int dy);

void ai_opening_sr_axis_turn3();
void ai_opening_sr_allied_1();
void ai_opening_sr_allied_2();
void ai_opening_sr_allied_3();

// The Allies move units out of the US Box, until six are deployed.
void ai_empty_off_map_boxes();
// Where the US Box's units land first: France while it stands, then
// Britain, and with both fallen the one where the Axis has more ground.
int us_box_first_target();
