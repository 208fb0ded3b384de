// The bar of major powers' flags in the hex information window, from which
// the player picks the nation that acts: the declaring nation in the
// declarations of war, the granting nation in the grants step. Each slot
// shows a flag, the nation's name and the BRPs it may still spend.
#pragma once

// Returned by flag_bar_slot_at for a point on no flag.
constexpr int NO_FLAG_SLOT = 99;
// Width of a slot with the gap that follows it, and of its flag.
constexpr int FLAG_SLOT_STEP = 70;
constexpr int FLAG_SLOT_WIDTH = 55;

// Centres a bar of `count` flags in the window (sets flag_bar_x).
void centre_flag_bar(int count);
// The slot under the screen point, 0.., or NO_FLAG_SLOT in a gap, above or
// below the flags or left of the first. Slots beyond the bar's own count
// are the caller's to refuse.
int flag_bar_slot_at(int x, int y);
// Draws the major's flag, name and spendable BRPs in the slot.
void draw_flag_slot(int nation, int slot);
