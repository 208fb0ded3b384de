// The Murmansk box (5, 1): German fleets and air units that threaten the
// Murmansk convoys stand there while an Axis major holds the Murmansk port
// (18, 2). Its units go home when the port is lost, and Germany moves them
// between Norway and the box at the start of its movement.
#pragma once

constexpr int MURMANSK_PORT_X = 18, MURMANSK_PORT_Y = 2;

// The port is held by an Axis major (not by a minor ally or anyone else).
bool murmansk_port_held_by_axis_major();

// Sends home the box's German units of the kind (KIND_NAVAL or KIND_AIR),
// one at a time, each to a German hex the player picks; a unit for which no
// German hex has room is eliminated, with a note on the message line. Runs
// the event loop until every such unit has left the box. A computer-run
// Axis picks the first hex with room.
void send_box_units_home(int kind);

// A click placing the box's outlined fleet (air unit) out of the box.
void place_murmansk_fleet_click(int x, int y);
void place_murmansk_air_click(int x, int y);

// A click of the Murmansk movement: on the box, takes its top unit to
// place; with a unit taken, places it in a German-held Norwegian hex; else
// moves the top fleet or air unit of a Norwegian hex into the box.
void murmansk_box_place_click(int x, int y);
// Done of the Murmansk movement: naval movement begins.
void finish_murmansk_movement();

// Rotates the stack of (x, y) until its top unit has the kind and outlines
// that unit, bringing the hex into view; a stack without the kind is only
// shown.
void bring_kind_to_top(int x, int y, int kind);
