#include "operations/combat_aftermath.h"

// not built yet: the clicks after an attack do nothing; Done ends the attack.
void casualty_click(int, int) {}
void advance_click(int, int) {}
void breakthrough_click(int, int) {}
