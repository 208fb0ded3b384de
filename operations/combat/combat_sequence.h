// The order of the combat steps.
#pragma once

// The sea transports land, and their units may move on.
void start_sea_transport_moves();
// Redraws the hexes of the units that came by sea.
void redraw_sea_transported_units();
// Done of the sea transport moves.
void finish_sea_transport_moves();
// Ends the first attrition stage (the attacks or the remaining fronts
// follow) or, from any later stage, the combat phase.
void close_combat_step();
