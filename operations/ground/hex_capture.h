// A nation taking control of a hex: the alliance exceptions, capitals taken
// and retaken, the Suez Canal's damage and the levelling of fortresses.
#pragma once

struct movement_work_rec;

// The nation takes control of (x, y) where the rules allow it; a null work
// record means the one in the work buffer (none outside movement and combat).
void take_hex_control(int nation, int x, int y, movement_work_rec* work);
