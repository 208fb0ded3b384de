#include "model/rules/objective_names.h"

#include <cstdio>
#include <cstring>

#include "model/files/game_data.h"

char ai_names[AI_NAME_COUNT][AI_NAME_LENGTH] = {};

namespace {

// Drops the rest of a line longer than a name can hold.
void skip_rest_of_line(std::FILE* f) {
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') {
  }
}

// The line's end (LF or CR LF) is no part of the name.
void strip_line_end(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = '\0';
}

}  // namespace

void load_ai_names() {
  std::FILE* f = open_or_fail("ainames.txt", "r");
  for (int k = 1; k < AI_NAME_COUNT; k++) {
    char line[AI_NAME_LENGTH];
    if (!std::fgets(line, sizeof line, f)) break;
    bool whole_line = std::strchr(line, '\n') != nullptr;
    strip_line_end(line);
    if (!whole_line) skip_rest_of_line(f);
    std::memcpy(ai_names[k], line, sizeof line);
  }
  std::fclose(f);
}
