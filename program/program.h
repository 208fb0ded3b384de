// The whole program as main runs it: the intro when one number follows the
// program's name, then the set-up screen (program/command_line.h). Never
// returns: every way out ends the process (dos_exit).
#pragma once

[[noreturn]] void run_program(int argc, char** argv);
