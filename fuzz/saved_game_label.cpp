// Fuzzes the labels of the saved-game list, made from the first bytes of
// each file.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/front_end.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char label[100];
  std::memset(label, 0x7f, sizeof label);
  saved_game_file_label(std::vector<std::uint8_t>(data, data + size), label, sizeof label);
  if (!std::memchr(label, '\0', sizeof label)) std::abort();
  return 0;
}
