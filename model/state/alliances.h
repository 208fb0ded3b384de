// Alliances between nations.
#pragma once

// The low nibble of a's relation byte toward b (0 for numbers outside 0..42).
int relation_nibble(int a, int b);
// Both relation bytes of a and b toward each other hold the at-war nibble.
bool at_war_both_ways(int a, int b);

// Makes a and b allies and extends the alliance, and the wars, to the
// nations allied with either.
void make_allies(int a, int b);
