// What the screen and sound layers release with the game data.
#pragma once

// Releases the fonts, windows, phase names, map pictures and sound of a game,
// then the game data (free_game_data): everything the game allocated.
void free_game_and_screen_data();
