// Naval interception.
#pragma once

// A click choosing an intercepting fleet.
void interception_click(int x, int y, int mouse_button);
// Done of the interception step.
void resolve_interceptions();
