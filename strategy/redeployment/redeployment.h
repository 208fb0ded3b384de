// Strategic redeployment: the last step a player takes in a player turn.
// Units, fleets and air move within their side's network, one unit per SR,
// each major paying from its allowance; ships may carry units by sea escort.
#pragma once

// The escort groups of this turn and the SR being made (see sr_steps.h).
extern int sr_count;
extern int sr_escort_group;
extern int sr_double_charge;
extern int sr_lend_charge;
extern int sr_from_us_box;

// Opens the SR step after grants; reopens it as a resumed pass from the end
// of the turn.
void start_redeployment();
void resume_redeployment();
// A click in strategic redeployment.
void sr_hex_click(int x, int y);
// Takes back the SR of the unit in the hex, which goes back to its origin.
void abort_sr(int x, int y);
// The units and fleets of an escort group are free again.
void release_sr_group(int group);
// Spring, Allied turn: ASW factors may come back from Murmansk.
void return_murmansk_asw();
// The Allies pick the fleet that blockades the Suez, and its click.
void choose_suez_fleet();
void pick_suez_fleet_click(int x, int y);
