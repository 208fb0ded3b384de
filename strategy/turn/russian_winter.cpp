#include "strategy/turn/russian_winter.h"

#include "model/state/game_state.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/sound.h"

void announce_russian_winter() {
  russian_winter = 1;
  // The notice waits for a person even while the computer replays its input.
  int replaying = replaying_input;
  replaying_input = 0;
  show_message_box("Russian Winter rules are in effect this Game Turn");
  replaying_input = replaying;
  play_sound("winter.raw");
}
