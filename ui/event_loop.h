// The one event loop of the game screen, every modal dialog and the
// computer opponent's replayed input.
#pragma once

// Runs passes until dialog_done is set or, while replaying_input is 1, until
// the input queue is empty.
void run_event_loop();
