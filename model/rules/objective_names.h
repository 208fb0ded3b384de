// The names of the computer player's objectives, from "ainames.txt".
#pragma once

constexpr int AI_NAME_LENGTH = 25;  // 24 characters and the terminator
constexpr int AI_NAME_COUNT = 43;   // entry k names objective k; entry 0 none

extern char ai_names[AI_NAME_COUNT][AI_NAME_LENGTH];

// Reads objectives 1..42 from line 1..42; a short file leaves the rest as
// they were. Fatal when the file cannot be opened.
void load_ai_names();
