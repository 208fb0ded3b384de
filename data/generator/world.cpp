#include "generator/generator.h"

void generate_world(const generator_context&) {}  // not built yet
