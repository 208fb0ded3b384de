// The computer player's set-up of its nations at the start of a game, and of
// Vichy France when it is created in play.
#pragma once

#include <cstdint>


// Germany's 1939 opening group from its three route tests: 'A' all found,
// 'C' the first and third only, 'B' otherwise.
char germany_opening_group(bool r1, bool r2, bool r3);

// Nation 10's corps on its border under its own goal, the rest over the
// Soviet front: its 1942 set-up and its entry on turn 9.
void place_nation_10_on_its_front();

void ai_setup_france();
void ai_setup_britain();
void ai_setup_usa();
void ai_setup_ussr();
void ai_setup_germany();
void ai_setup_italy();
void ai_setup_nation_8();
void ai_setup_nation_10();
void ai_setup_nation_12();
void ai_setup_poland();
void ai_setup_nation_16();
void ai_setup_vichy();
void ai_setup_free_french();
// Vichy France created during play.
void ai_setup_vichy_forces();
