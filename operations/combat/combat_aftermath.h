// What follows a resolved attack: the loser of an exchange removing
// factors, the advance into the captured hex and the armour moved in for a
// breakthrough.
#pragma once

// A click while the loser of an exchange owes factors: a ground unit is
// lost whole, an air unit gives up the factors chosen.
void casualty_click(int x, int y);
struct combat_rec;
// While the loser owes factors: prompts for them, or, when nothing is owed
// any more (or no unit on the map can pay what is), goes on to the advance
// or the end of the attack.
void settle_casualties(combat_rec& c);
// A click after a capture: an attacker advances into the target and takes
// it; the first advance across water may leave a bridgehead.
void advance_click(int x, int y);
// A click choosing armour for the breakthrough: it moves into the captured
// hex with the attack number and will exploit.
void breakthrough_click(int x, int y);

// The bridgehead counter's state: after an attack across a river, or a
// capture by invaders from the beach.
enum : int { BEACH_BRIDGEHEAD = 0, RIVER_BRIDGEHEAD = 1 };
// The player (a computer-run side without asking) may place a bridgehead
// on the record's target; with the pool empty an old one is moved there.
void offer_bridgehead_on(combat_rec& c, int state);
