// Naval interception.
#pragma once

// A click choosing an intercepting fleet.
void interception_click(int x, int y, int mouse_button);
// Done of the interception step.
void resolve_interceptions();
// The prompts of the interception step: who may counter-intercept, and the
// stage of the designation (1 choose the target).
void prompt_counter_interception();
void prompt_interception_step(int stage);
