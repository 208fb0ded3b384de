// Names of counter types as the set-up restriction messages give them
// ("1-3 infantry unit", "9-factor fleet"), read from the counter catalogue
// the world step has written into the game directory.
#pragma once

#include <string>

#include "generator/generator.h"

// Replaces every "{class:slot}" in the text with that counter type's name.
// Without a catalogue (or for an empty slot) the name is "required unit".
std::string fill_unit_phrases(const generator_context& ctx, const std::string& text);
