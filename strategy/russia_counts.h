// Counts of the units standing in Russia.
#pragma once

// A garrison unit, a ground unit of no nationality, stands in the hex.
bool hex_has_nationless_ground_unit(int x, int y);
