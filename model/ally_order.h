// The minor allies' order and the voluntary destruction of units.
#pragma once

// Done of the voluntary destruction step.
void finish_unit_destruction();
// A click on a unit the player chooses to destroy.
void destroy_unit_click(int x, int y);
