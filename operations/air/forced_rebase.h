// Air units and fleets whose base is lost rebase: the first of them waits
// for the player to pick one of the outlined air bases or ports it may go
// to, and those carrying the rebase mark after it go to the nearest.
//
// No step of a turn sends units here: a captured hex displaces its enemy
// air and fleets at once to the nearest base (see the displacement).
#pragma once

struct stack_rec;

// Outlines the hexes a unit of the nation of that kind (air or naval) with
// that many factors may rebase to from (x, y), after clearing the
// outlines of an earlier rebase: for air, the hexes within `distance` + 1
// inside the square 8 around; for a fleet, the ports within `distance`
// sharing a sea area. How many were outlined.
int mark_rebase_hexes(int x, int y, int nation, int factors, int kind, int distance);
// No unit of the hex carries a rebase mark.
bool hex_free_of_rebase_marks(int x, int y);
// The units of (x, y) carrying a rebase mark leave it, each group behind
// a first unit that the player (or the computer) sends to an outlined hex;
// a unit with nowhere to go is eliminated.
void enter_forced_rebase(int x, int y);
// A click choosing where the waiting unit rebases.
void forced_rebase_click(int x, int y);
// Done: the waiting unit goes to its nearest base with those after it.
void finish_forced_rebase();
