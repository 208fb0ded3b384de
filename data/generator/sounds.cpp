#include "generator/generator.h"

void generate_sounds(const generator_context&) {}  // not built yet
