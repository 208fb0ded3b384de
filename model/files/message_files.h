// Numbered lines of the game's message files ("error.txt", "mess.txt",
// "critfail.txt" and the like): message N is the N-th line of the file.
#pragma once

#include <cstddef>

// A message a line, the highest numbers in the hundreds, each line far
// shorter than 256 bytes: a longer file is no message file.
constexpr std::size_t MOST_MESSAGE_FILE_BYTES = 1000 * 256;

enum message_read_result { MESSAGE_FOUND, MESSAGE_NO_FILE, MESSAGE_PAST_END };

// Reads line n (from 1) of the file in the current directory into `out`,
// keeping at most `limit` characters and the line end ("\n"); a longer line
// is cut at the limit and its rest is skipped, so the lines after it keep
// their numbers. A CR before the line end is dropped. When the file ends
// before line n, `out` holds a notice naming n and the count of lines read.
// `out` must hold limit + 2 bytes. A file that is not a plain file, or is
// longer than a message file can be, is not read (MESSAGE_NO_FILE) and is
// named on the error output.
message_read_result read_message_line(const char* file_name, int n, int limit, char* out, std::size_t size);
