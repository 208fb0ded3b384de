// Changing a settings file held in memory (see config_file.h). Every edit
// keeps the text in one piece and refuses (result 0, nothing changed) to grow
// it past the 1024 spare bytes it was opened with; config_close writes an
// edited file back.
#pragma once

#include "ui/toolkit/config_file.h"

// Replaces the current key's value (from its first non-blank to the line's end).
int config_replace_value(config_file_rec* config, const char* text);
// Replaces the current key's value with the number: hexadecimal behind the
// old value's first two characters when its second character is 'x', else decimal.
int config_replace_number(config_file_rec* config, long number);
// Sets the key's value to "Yes" or "No"; 0 when the key is not in the section.
int config_set_yes_no(config_file_rec* config, const char* key, int flag);
// Replaces the key's value, or, when the section has no such key, inserts at
// the section's first line the key padded with blanks to `width`, "= ", the text.
int config_set_string(config_file_rec* config, const char* key, int width, const char* text);
// As config_set_string with the number: base 16 writes "0x" and hexadecimal
// digits, any other base decimal.
int config_set_number(config_file_rec* config, const char* key, long number, int width, int base);
// Removes the key's line.
int config_delete_key(config_file_rec* config, const char* key);
// Removes the section from its header up to the next header or the text's end.
int config_delete_section(config_file_rec* config, const char* name);
// Appends a new empty section and makes it current; 0 when it exists already.
int config_add_section(config_file_rec* config, const char* name);
