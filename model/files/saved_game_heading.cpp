#include "model/files/saved_game_heading.h"

#include <cstdio>

#include "platform/byte_io.h"

namespace {

// The scenario is the last of the four numbers after the description, the
// turn the last of the three after those.
constexpr int NUMBERS_TO_SCENARIO = 4, NUMBERS_TO_TURN = 3;

}  // namespace

bool read_saved_game_heading(const std::vector<std::uint8_t>& bytes, saved_game_heading& heading) {
  heading = saved_game_heading{};
  byte_reader in(bytes);
  in.bytes(heading.description, SAVE_DESCRIPTION_BYTES);
  for (int i = 0; i < NUMBERS_TO_SCENARIO; i++) heading.scenario = in.s32();
  for (int i = 0; i < NUMBERS_TO_TURN; i++) heading.turn = in.s32();
  if (in.ok()) return true;
  heading.scenario = heading.turn = 0;
  return false;
}

std::string turn_season_text(int turn) {
  static const char* const seasons[] = {"Spr", "Sum", "Fall", "Win"};
  char text[16];
  std::snprintf(text, sizeof text, "%s%d", seasons[((turn % 4) + 4) % 4], turn / 4 + 39);
  return text;
}
