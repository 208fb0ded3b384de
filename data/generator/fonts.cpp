#include "generator/generator.h"

void generate_fonts(const generator_context&) {}  // not built yet
