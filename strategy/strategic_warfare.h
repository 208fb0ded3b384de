// Strategic warfare.
#pragma once

// A click choosing an air unit lost to strategic warfare.
void sw_air_loss_click(int x, int y);
// Done of the year start's strategic warfare allocation.
void murmansk_sw_movement();
