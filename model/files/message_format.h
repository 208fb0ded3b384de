// Fills a message line used as a format with the caller's values.
//
// The line comes from a data file, so it is never handed to printf: each
// conversion (%d %i %u %x %X %c %s, with flags, a width and an 'l') takes the
// next value; a number asked for as text is written as a number and a text
// asked for as a number is written as the text; a conversion with no value
// left, or one the formatter does not know, is copied as it stands.
#pragma once

#include <cstddef>

#include "model/files/fatal_errors.h"

// Writes at most size - 1 characters and the terminator into out.
void format_message(char* out, std::size_t size, const char* format, const message_arg* args, int count);
