// Alliances between nations.
#pragma once

// Makes a and b allies and extends the alliance, and the wars, to the
// nations allied with either.
void make_allies(int a, int b);
