// The intro's files: the two title animations, the eyes picture and its
// palette.
#pragma once

#include "generator/generator.h"

void generate_intro(const generator_context& ctx);
