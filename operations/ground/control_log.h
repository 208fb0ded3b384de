// The control log of a moving ground unit: the hexes it took in this
// movement with their previous controllers, so that an aborted move gives
// them back.
#pragma once

struct stack_rec;

// Empties the log of every unit on the map.
void clear_control_logs();
// Notes (x, y) with its present controller in the first free entry of the
// unit's log; nothing when all six are in use or the unit keeps no log.
void record_taken_hex(int x, int y, stack_rec* unit);
// Gives back the hexes of the unit's log, then empties it.
void undo_unit_control(stack_rec* unit);
// Another friendly unit that also took (x, y) in this movement keeps it;
// true when one was found.
bool hand_over_taken_hex(stack_rec* unit, int x, int y, int previous);
// When the unit's log holds (x, y): that entry's previous controller becomes
// `previous` and a capital capture passes to the unit's controller.
bool note_hex_control_taken(stack_rec* unit, int x, int y, int previous);
