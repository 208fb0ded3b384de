#include "model/files/message_files.h"

#include <cstdio>

#include "platform/dos.h"

namespace {

// Reads one line into out (at most limit characters, plus "\n" when the line
// ended within the limit). Returns false at the end of the file.
bool read_one_line(std::FILE* file, int limit, char* out) {
  int n = 0;
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    if (c == '\r') continue;
    if (n < limit) out[n++] = static_cast<char>(c);
  }
  if (c == '\n' && n < limit) out[n++] = '\n';
  out[n] = '\0';
  return true;
}

}  // namespace

message_read_result read_message_line(const char* file_name, int n, int limit, char* out, std::size_t size) {
  if (static_cast<std::size_t>(limit) + 2 > size) limit = static_cast<int>(size) - 2;
  out[0] = '\0';
  std::FILE* file = dos_fopen(file_name, "rb");
  if (!file) return MESSAGE_NO_FILE;
  int read = 0;
  while (read < n && read_one_line(file, limit, out)) read++;
  std::fclose(file);
  if (read == n) return MESSAGE_FOUND;
  std::snprintf(out, size, "Message %d not found in '%s' after %d lines\n", n, file_name, read);
  return MESSAGE_PAST_END;
}
