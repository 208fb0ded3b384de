// The start of each year: strategic warfare is resolved, every major's BRP
// base and BRPs for the new year are worked out before the player's eyes,
// BRPs of minors taken by two allies may be shared, and then the year's
// strategic-warfare purchase leads into the game turn.
#pragma once

// Called once the game turn has advanced to a Spring turn (and at turn 28).
void run_year_start();
// The "Yearly Start Sequence Base Calculations" window: every major's new
// base and BRPs shown and applied.
void yearly_base_calculation();
// Offers each pair of allies that share a conquered minor to divide its BRPs.
void split_cooperative_conquest();
// 1 when two city-like hexes of the minor are held by two different nations
// of the same alignment, which come back in first and second.
int cooperative_conquest_partners(int minor, int& first, int& second);
