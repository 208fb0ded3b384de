// The program's own files: the running program and what the build wrote
// beside it (the other programs, the build's own files). A save written
// over one of them would leave a program that no longer starts, or a build
// that no longer builds.
#pragma once

#include <string>

// Why a saved game may not replace the file at `name` (links followed): it
// is the running program, under any name, or a file in the program's own
// folder that is not a saved game the loader accepts; "" otherwise, and
// for a name where no file stands yet.
std::string program_file_refusal(const char* name);
