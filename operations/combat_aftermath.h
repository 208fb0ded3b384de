// What follows a resolved attack: the loser of an exchange removing
// factors, the advance into the captured hex and the armour moved in for a
// breakthrough.
#pragma once

// A click while the loser of an exchange owes factors: a ground unit is
// lost whole, an air unit gives up the factors chosen.
void casualty_click(int x, int y);
// A click after a capture: an attacker advances into the target and takes
// it; the first advance across water may leave a bridgehead.
void advance_click(int x, int y);
// A click choosing armour for the breakthrough.
void breakthrough_click(int x, int y);
