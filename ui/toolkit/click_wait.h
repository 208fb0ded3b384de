// Waiting on a full-screen notice until the player is done reading it.
#pragma once

// Throws away a key that is waiting, so that a key typed before the notice
// came up does not close it.
void discard_waiting_key();
// Waits until the left mouse button (any button with `any_button`) is
// pressed or a key is typed; the key is consumed. Without `idle` the side
// banner stands still meanwhile (for pictures that cover it).
void wait_for_click_or_key(bool any_button, bool idle = true);
// A full-screen notice is waiting to be read.
bool notice_waiting();
