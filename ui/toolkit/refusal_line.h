// A refusal the message line keeps (a wrong unit picked, a stacking limit
// met) only while it still answers something: the next thing the player
// does that the step takes puts the line shown before it back, and a step
// that begins without a prompt of its own finds the line empty rather than
// telling of the step before.
#pragma once

// Shows the refusal on the message line, keeping the line it replaces.
void show_refusal_line(const char* text);
// The player did what the step asks: the line the refusal replaced comes
// back, when the refusal is still shown.
void end_refusal_line();
// Called on every pass of the event loop: once the step (or the side
// moving) has changed, a refusal still shown is taken off the line.
void drop_refusal_of_past_step();
