// Naval movement.
#pragma once

// A click in naval movement.
void naval_move_click(int x, int y, int mouse_button);
// Done of naval movement.
void finish_naval_movement();
