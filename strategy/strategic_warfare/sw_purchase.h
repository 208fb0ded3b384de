// The year's strategic-warfare purchase: Germany buys submarines and
// interceptors, then Britain and (once at war) the USA buy ASW and SAC,
// each with the plus and minus buttons of the hex information window; the
// submarines and ASW may then go to the Murmansk box. The last Done starts
// the game turn.
#pragma once

#include <cstdint>

constexpr int SW_GERMAN_PRICE = 2;
constexpr int SW_ALLIED_PRICE = 3;
constexpr int SW_COUNTER_BYTES = 450;

// The shown nation's BRPs when its purchase opened.
extern int sw_buy_start_brps;
// The two counter pictures of the shown side's columns.
extern std::uint8_t sw_counter_images[2][SW_COUNTER_BYTES];

void open_sw_purchase();
// The four buttons: 1 and 2 plus and minus of the first column, 3 and 4 of the second.
void sw_purchase_button(unsigned button_id, int mouse_button);
// Done of the purchase: on to the next nation, or into the game turn.
void murmansk_sw_movement();
// Every major may spend half its BRPs in the new year; nothing spent yet.
void reset_spending_limits();
// The shown nation's purchases of its first and second column.
int& sw_first_column();
int& sw_second_column();
