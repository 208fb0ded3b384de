// What the replay of a queued force-pool pick needs: the nation being set up
// or building, and where each of its pool slots is on the set-up panel.
#pragma once

// The nation of the set-up or construction work record; 0 when the work
// buffer holds no such record.
int handled_nation();
// 1 when the head unit of the nation's pool slot (0..16) is an air unit.
int pool_slot_is_air(int nation, int slot);
// Chooses the air factors of the slot's head unit on the set-up panel.
void select_pool_slot_factors(int nation, int slot);
// The panel cell (0-based) that shows the slot of the nation being handled.
int pool_slot_column(int slot);
// The screen point of the slot's cell in the panel's unit bar, scrolling the
// bar so that the cell shows.
void pool_slot_screen_pos(int nation, int slot, int* x, int* y);
