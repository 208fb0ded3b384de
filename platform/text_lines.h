// The lines of a text file read whole (by dos_read_whole_file), taken one
// at a time as a file read line by line would give them.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class text_lines {
 public:
  explicit text_lines(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  // The next line with its "\n" (a last line may have none), valid while
  // the lines are; false at the end of the text.
  bool next(std::string_view& line);

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The line without its end: the "\n" and any CR before it.
std::string_view without_line_end(std::string_view line);
// The line's first `most` characters, ended at its first CR or LF.
std::string_view line_start(std::string_view line, std::size_t most);
