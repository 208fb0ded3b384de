// The main of the benchmarks: the floors are wired as the program wires
// them, so that what is timed is what the game runs.
#include <benchmark/benchmark.h>

#include "program/floor_wiring.h"

int main(int argc, char** argv) {
  wire_the_floors();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
