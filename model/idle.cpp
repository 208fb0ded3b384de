#include "model/idle.h"

#include "model/game_state.h"

void timer_tick() { tick_count++; }

// not built yet: the side banner's animation.
void idle_tick() {
  if (tick_count > 1800) tick_count = 0;
}
