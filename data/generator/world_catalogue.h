// The counter catalogue: eight classes of up to 17 counter types each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "model/state/codes.h"

// The world generator's own names, kept apart from the picture step's.
namespace world_data {

constexpr int CLASS_COUNT = 8;
constexpr int SLOT_COUNT = 17;

// Kinds and categories are the game's (KIND_*, CATEGORY_*); an empty slot
// has kind 0 and air units and fleets category 0.
constexpr int KIND_EMPTY = 0;
constexpr int CATEGORY_NONE = 0;

struct catalogue_entry {
  int kind = KIND_EMPTY;
  int factors = 0;
  int movement = 0;
  int category = CATEGORY_NONE;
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

}  // namespace world_data
