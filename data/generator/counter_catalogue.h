// The counter catalogue as the world step wrote it ("counter.bin"), read
// back for the pictures that show its counters (legend, forces chart,
// counter sheet).
#pragma once

#include <vector>

#include "generator/generator.h"
#include "generator/picture_canvas.h"

struct catalogue_counter {
  int counter_class = 0;
  int slot = 0;
  int kind = 0;
  int factors = 0;
  int movement = 0;
  int category = 0;
  canvas picture{30, 30};
};

// Every entry with a picture, class by class; empty when there is no
// catalogue in the game directory yet.
std::vector<catalogue_counter> read_catalogue_counters(const generator_context& ctx);
