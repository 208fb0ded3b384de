// The computer player's strategic warfare: its purchases and the air units
// Germany gives up to its interceptors, made as queued clicks and keys.
#pragma once

// Queues the German purchase's button presses and Done.
void ai_buy_axis_sw();
// What Britain buys of the Allied SAC and ASW: as many SAC, then ASW, as a
// tenth of its BRPs pays at 3 BRPs a factor; the USA buys the rest.
void british_sw_share(int british_brps, int sac, int asw, int& british_sac, int& british_asw);
// Queues Britain's purchase and keeps the rest of the Allied amounts for the USA.
void ai_buy_british_sw();
// Queues the USA's purchase of what Britain left.
void ai_buy_us_sw();
// Clicks German air units on the map until five factors are given up.
void ai_remove_german_air();
