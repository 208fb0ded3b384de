// Strategic redeployment.
#pragma once

// Opens the redeployment step after the grants.
void start_redeployment();
// A click in strategic redeployment.
void sr_hex_click(int x, int y);
// A click on a fleet passing Suez.
void pick_suez_fleet_click(int x, int y);
