// The pick of a Soviet hex east of the Urals (MODE_URALS_HEX). No step of a
// turn enters the mode; the pick is kept for the mode's click dispatch.
#pragma once

#include <cstdint>

// The hex picked, once a pick was accepted.
extern std::int32_t urals_hex_x;
extern std::int32_t urals_hex_y;

// Accepts a Soviet-held hex among the two easternmost of its row and ends
// the pick; any other hex leaves the pick running with a message.
void pick_urals_hex_click(int x, int y);
