#include "generator/generator.h"

void generate_texts(const generator_context&) {}  // not built yet
