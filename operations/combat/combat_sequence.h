// The order of the combat steps: the close of each combat stage, the
// landing of sea-transported units, and the picture shown as a player turn
// ends.
#pragma once

// Ends the first attrition stage (on to the offensive, or to the remaining
// attrition) or, from any later stage, the combat phase.
void close_combat_step();
// The landing step of sea-transported units (or the loading step's prompt).
void start_sea_transport_moves();
// Done of the sea transport moves.
void finish_sea_transport_moves();
// Every sea-transported unit loses its mark.
void clear_sea_transport_marks();
// Redraws the hexes that hold sea-transported units.
void redraw_sea_transported_units();
// The corner picture of a new player turn, with the panels around it.
void show_reinter_picture();
