// The computer player's builds: the earmarked pool counters bought and
// placed for nation n of the side.
#pragma once

void ai_place_builds(int nation, int side);
