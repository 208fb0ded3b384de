// The computer player's builds: the earmarked pool counters bought and
// placed for nation n of the side.
#pragma once

// Places every earmarked counter the nation can pay for and find a hex
// for; the United States' builds go to the US Box.
void ai_place_builds(int nation, int side);
// Where a build for the objective is placed: the objective's hexes, else
// the nation's own (build_hex_from_home then set), by the search code.
bool ai_find_build_hex(int nation, int objective, int side, int code, int build_class, int& x, int& y);
// Turn 2 only: builds for Romania, and for Poland in German hexes west of
// column 24, are marked to move on in redeployment.
bool build_marked_for_redeploy(int x, int y, int objective);

extern int build_hex_from_home;

// A replacement unit stands in the hex.
bool hex_has_replacement_unit(int x, int y);
