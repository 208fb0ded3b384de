// Numbered lines of the game's message files ("error.txt", "mess.txt",
// "critfail.txt" and the like): message N is the N-th line of the file.
#pragma once

#include <cstddef>

enum message_read_result { MESSAGE_FOUND, MESSAGE_NO_FILE, MESSAGE_PAST_END };

// Reads line n (from 1) of the file in the current directory into `out`,
// keeping at most `limit` characters and the line end ("\n"); a longer line
// is cut at the limit and its rest is skipped, so the lines after it keep
// their numbers. A CR before the line end is dropped. When the file ends
// before line n, `out` holds a notice naming n and the count of lines read.
// `out` must hold limit + 2 bytes.
message_read_result read_message_line(const char* file_name, int n, int limit, char* out, std::size_t size);
