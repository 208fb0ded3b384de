// A player at the set-up panel: places the forces of the nation being set
// up by clicking the panel's cells and the map's hexes, as a person does,
// minding each scenario's garrison rules, so that Done lets the nation go.
#pragma once

// Places everything the current nation of the set-up work record has to
// place: the scenario's garrison rules first, then the rest in the hexes it
// holds. False when something could not be placed.
bool place_current_nation_forces();
// True while place_current_nation_forces is placing (the game may pump
// input from inside it, during a refusal's pause).
bool setup_player_busy();
// While the pushed mode of the 1944 Italian fleet waits for its port: clicks
// the German-held Mediterranean ports until one takes the fleet.
bool place_italian_fleet_in_a_port();
// The screen point of the panel's cell (0-based), scrolling the panel's
// slider value so that it is shown.
void panel_cell_point(int cell, int* x, int* y);
// While a German unit of the Murmansk box waits for its way home: clicks the
// German hexes with room for it until one takes it.
bool send_murmansk_box_unit_home();
