// The counter catalogue: eight classes of up to 17 counter types each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/generator.h"

constexpr int CLASS_COUNT = 8;
constexpr int SLOT_COUNT = 17;

enum catalogue_kind { KIND_EMPTY = 0, KIND_GROUND_UNIT = 1, KIND_FLEET = 2, KIND_AIR_UNIT = 3 };
enum catalogue_category { CATEGORY_NONE = 0, CATEGORY_INF = 1, CATEGORY_ARM = 2, CATEGORY_REPL = 3, CATEGORY_ABN = 4 };

struct catalogue_entry {
  catalogue_kind kind = KIND_EMPTY;
  int factors = 0;
  int movement = 0;
  catalogue_category category = CATEGORY_NONE;
  std::string label;
};

struct catalogue_block {
  std::vector<catalogue_entry> slots;  // slot 0 first; trailing empty slots dropped
};

struct catalogue_source {
  catalogue_block classes[CLASS_COUNT + 1];  // 1..8
  const catalogue_entry& type(int class_number, int slot) const;
};

void read_counter_catalogue(const generator_context& ctx, catalogue_source& catalogue);
// "counter.bin": the eight class blocks with their counter pictures.
std::vector<std::uint8_t> encode_catalogue(const catalogue_source& catalogue);
