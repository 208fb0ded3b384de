// The computer player's lists of hexes, read from text files.
#pragma once

void load_ops_hex_lists();
