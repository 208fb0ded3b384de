// The whole program as main runs it: the intro when exactly one argument
// follows the program's name, then the set-up screen. Never returns: every
// way out ends the process (dos_exit).
#pragma once

[[noreturn]] void run_program(int argc, char** argv);
