// The geometry of the 51 x 40 hex grid: directions 1..6 clockwise from the
// upper right, odd rows shifted half a hex east; the playable outline; and
// the moves of units between hexes with the map view kept in step.
#pragma once

#include "model/map/hex_shape.h"
#include "model/state/hex_map.h"

struct stack_rec;

// Replaces (x, y) by its neighbour in direction 1..6; any other direction
// leaves them unchanged. No bounds test. Inline: every search step asks it.
inline void hex_neighbour(int& x, int& y, int direction) {
  const bool odd = (y % 2) != 0;
  switch (direction) {
    case 1: x += odd ? 1 : 0; y -= 1; break;
    case 2: x += 1; break;
    case 3: x += odd ? 1 : 0; y += 1; break;
    case 4: x -= odd ? 0 : 1; y += 1; break;
    case 5: x -= 1; break;
    case 6: x -= odd ? 0 : 1; y -= 1; break;
    default: break;
  }
}
// The direction 1..6 pointing back along a step in `direction`.
int opposite_direction(int direction);
// Direction 1..6 in which hex 2 is a playable neighbour of hex 1, else 0.
int hex_direction(int x1, int y1, int x2, int y2);
// True when the hexside is a land hexside, or with `crossing` a crossing.
inline bool hexside_passable(int x, int y, int direction, bool crossing) {
  if (direction < 1 || direction > 6) return false;
  const unsigned side = 1u << (direction - 1);
  const hex_rec& h = hex_at(x, y);
  return (hex_land_sides(h) & side) || (crossing && (hex_crossing_sides(h) & side));
}
// True when one of the six neighbours lies wholly inside the map view.
bool neighbour_visible(int x, int y);

// The path search's own direction does not test the map.
int path_hex_direction(int x1, int y1, int x2, int y2);


// Moves the top unit of hex 1 onto the top of hex 2, adding `cost` to its
// movement used; nothing when hex 1 is empty.
void move_top_unit_cost(int x1, int y1, int x2, int y2, int cost);
void move_top_unit(int x1, int y1, int x2, int y2);
void move_top_unit_step(int x, int y, int direction, int cost);
// True when the unit is (now) the top unit of the hex.
bool bring_unit_to_top(stack_rec* unit, int x, int y);
void move_unit_step_cost(stack_rec* unit, int x, int y, int direction, int cost);
void move_unit_step(stack_rec* unit, int x, int y, int direction);
// False when the unit is not in hex 1; a destination in the US Box becomes
// the box cell of the unit's kind and category.
bool move_unit_to_hex(stack_rec* unit, int x1, int y1, int x2, int y2);
// Moves the bottom unit of the hex to the top and returns the (new) top
// unit; a list of none or one unit is left unchanged.
stack_rec* rotate_stack(int x, int y);
// Label letters: code c gives the letter c + 64 below 27, else two equal
// letters c + 38 ("AA" for 27). `out` holds at least 3 bytes.
void hex_label_letters(int x, int y, char* out);
void hex_label_number(int x, int y, char* out, int size);
