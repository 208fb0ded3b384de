// Units of the real counter catalogue put on the map of a headless game.
#pragma once

struct stack_rec;

// A ground unit of the category, of a type moving at least 3, on top of the
// hex; null when the catalogue has none.
stack_rec* place_ground(int x, int y, int nation, int category);
// A ground unit of the category with exactly that many factors on top of
// the hex; null when the catalogue has none.
stack_rec* place_ground_of_factors(int x, int y, int nation, int category, int factors);
// An air unit of 1 to 5 factors on top of the hex; null when there is none.
stack_rec* place_air(int x, int y, int nation);
