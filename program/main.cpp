// The program's entry point.
#include "program/program.h"

int main(int argc, char** argv) { run_program(argc, argv); }
