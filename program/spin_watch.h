// A loop inside one step that never comes back to the event loop is not
// seen by a watch on the event loop's pumps: a thread beside the game
// watches the processor time the game thread spends between two pumps.
#pragma once

// Starts the watch on the calling (game) thread: once that thread has run
// for `limit_ms` of its own processor time without a pump, the watching
// thread interrupts it with a signal and `on_spin` runs on the game thread,
// in the signal's handler. The thread may stand anywhere, even inside the
// allocator: `on_spin` may do only what a handler may (no allocation, no
// standard output through its buffer), and should end the program.
void start_spin_watch(double limit_ms, void (*on_spin)());
// Called on each pump of the game thread.
void note_pump();
