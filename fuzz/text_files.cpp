// Fuzzes the readers of text files: an even first byte makes the rest the
// nation names and adjectives, an odd one a message file whose line (from
// the second byte) is read.
#include <cstring>

#include "fuzz/model_fuzz_files.h"
#include "model/files/message_files.h"
#include "strategy/diplomacy/nation_names.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::vector<std::uint8_t> text(data + 2, data + size);
  if (data[0] % 2 == 0) {
    model_fuzz::write_file("names.txt", text);
    model_fuzz::write_file("names2.txt", text);
    model_fuzz::run(read_nation_names);
    return 0;
  }
  model_fuzz::write_file("mess.txt", text);
  constexpr int LIMIT = 80;
  char line[LIMIT + 2];
  read_message_line("mess.txt", 1 + data[1], LIMIT, line, sizeof line);
  if (!std::memchr(line, '\0', sizeof line)) std::abort();
  return 0;
}
