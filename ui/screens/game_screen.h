// The windows of the game screen in the order a starting game makes them.
#pragma once

// In their order: scroll rosette, small map, hex information, zoom, odds,
// message line, commands and phase name.
void create_game_panels();
