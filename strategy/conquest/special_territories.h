// The territories that change hands with their key hexes, and what Britain
// pays for Gibraltar and for Suez with Alexandria.
#pragma once

// Tries each territory in turn (conquering it for its new holder), then
// charges Britain 25 BRPs once for each of the two losses.
void britain_gibraltar_suez_losses();
