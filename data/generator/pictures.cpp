#include "generator/generator.h"

void generate_pictures(const generator_context&) {}  // not built yet
