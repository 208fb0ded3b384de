// The computer player puts its 1-factor air counters back together before
// it redeploys: 1-factor units of one major in one hex that serve the same
// goal and are alike in use this turn become one counter of up to 5
// factors from the force pool (never a 4: there is none).
#pragma once

struct stack_rec;

// The unit's goal for the phasing side.
int Get_Current_Goal(const stack_rec* unit);

// Every hex, every major of the phasing side still in the war: its small
// air units are merged while pairs are left and the pool has the counters.
void ai_merge_air_units();
// The hex (on the map or in the US Box) holds two 1-factor air units of the
// nationality with matching goals and the same use this turn; the stack is
// left with the first of them the first met from the top.
bool can_merge_air_units(int nationality, int x, int y);
// How many 1-factor air units go with the first one met from the top (in
// the US Box whatever their goals), that one included.
int mergeable_air_factors(int nationality, int x, int y);
// Merges them into one counter from the pool; false, and nothing changes,
// when the pool has no counter of that size.
bool merge_air_units(int nationality, int x, int y);
// Merges while pairs are left and the pool has the counters.
void merge_all_air_units(int nationality, int x, int y);

// Air counters the computer has made by merging since the program started.
extern int air_merges_made;
