// Italy's surrender to the Allies: when it is due, Italy's holdings passing
// to Germany, and the Axis seizing part of Italy's fleet.
#pragma once

// Two of the hex groups the surrender rule names: a, part of the Italian
// mainland (the south), and c, Sicily.
bool italian_hex_group_a(int x, int y);
bool italian_hex_group_c(int x, int y);

// True when Italy surrenders at the close of this Axis combat phase.
bool italian_surrender_due();
// Every hex Italy controls, every nation it occupies and every minor it
// took passes to Germany.
void italy_passes_to_germany();

// The naval factors of the nation's nationality in hexes of the sea area
// (water-front bit 1, 2 or 4); 0 when Germany controls no port there.
int italian_naval_factors_in_area(int nation, int area);
// True when an Axis-side nation controls a Mediterranean port in rows 10..39.
bool axis_port_in_italian_waters();
// The totals of the three sea areas kept when Italy falls, read while the
// seized fleet is placed.
void store_italian_area_factors();
// After Italy's fall: the Axis seizes a die roll plus 2 factors (at most
// what stood in the stored areas) and places them in German-controlled
// ports, one click a fleet.
void offer_italian_fleet_seizure();
void seize_italian_fleet_click(int x, int y);
// A port Germany controls.
bool german_controlled_port(int x, int y);
// The most seized factors a click on the hex may place there: 0 unless it
// is a German-controlled port whose sea area held Italian factors.
int seizable_factors_at(int x, int y);
// Seized factors still to place.
extern int seized_factors_left;
