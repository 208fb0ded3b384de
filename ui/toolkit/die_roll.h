// The die as the player meets it: typing a roll when manual rolls are on,
// seeing each roll when the display is on (keys Shift-F10 and F10).
#pragma once

// Asks for a die value over the middle of the screen: keys '1'..'6' give
// 1..6, any other key 0 (the game then rolls for the player).
int ask_die_value();
// "I Rolled a %d" in a message box.
void tell_die_roll(int value);
// Hands both to the die (model/state/random.h).
void install_die_roll_prompts();
