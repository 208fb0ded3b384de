// Conquest of nations: capitals lost and taken, the conquest itself with
// its effects on units, control, alignment, BRPs and relations, the
// recapture bookkeeping of minors, the Soviet garrisons and the checks run
// at the close of each combat phase.
#pragma once

// The checks at the close of the combat phase: the Italian surrender, lost
// capitals not retaken, capitals taken in this phase, the special
// territories with Britain's losses, failed recaptures, the end of the game.
void end_turn_conquest_checks();

// Conquers nation n for the conqueror c; with `garrison` set, the USSR's
// objective hexes get Soviet garrisons first.
void conquer_nation(int n, int c, int garrison);
// As conquer_nation; an occupied nation is announced as captured.
void conquer_nation_checked(int n, int c);
void conquer_ussr(int conqueror, int garrison);

// Whenever a minor's capital changes hands (b the new holder).
void update_minor_recapture(int minor, int b);
// The units of every activated minor ally of the major leave the map.
void remove_minor_allies_of(int major);

// Every USSR-controlled objective hex gets a garrison; place_soviet_garrison
// puts the first unit of the USSR's pool slot 3, belonging to nobody, on
// top of the hex (nothing when that slot is empty).
void place_soviet_garrisons();
void place_soviet_garrison(int x, int y);

// After the Allied construction: the USSR surrenders when the collapse rule
// says so.
void check_ussr_surrender_at_build();
// Clears the pending Soviet declaration of every nation the USSR now holds
// territory or units of.
void clear_ussr_dow_pending();

// Clears the attacked-this-phase mark of every hex.
void clear_attacked_marks();
// The controlling nation of the first outlined ground unit in map order
// (x 0..50, then y 0..39, each stack from the top); 0 when none.
int first_outlined_ground_controller();
// After an attack on the hex: units of the phasing side standing in it
// take it, and a bridgehead may be offered.
void offer_bridgehead(int x, int y);
