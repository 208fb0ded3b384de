/*
 * Reads world/counters.txt into eight classes of counter types indexed by slot, and encodes them
 * as counter.bin with a generated picture after each entry. read_counter_catalogue validates each
 * line as it reads it and requires every class exactly once. catalogue_source::type gives a
 * bounds-checked lookup, and encode_catalogue writes class blocks 1 to 8 in order, in the layout
 * unit_phrases.cpp parses back.
 */
#include "generator/world_catalogue.h"

#include <map>

#include "generator/counter_pictures.h"
#include "generator/world_sources.h"
#include "platform/byte_io.h"

namespace world_data {

const catalogue_entry& catalogue_source::type(int class_number, int slot) const {
  // An out-of-range class or slot returns this shared entry of kind KIND_EMPTY, so callers test
  // the kind instead of handling a failure.
  static const catalogue_entry empty;
  if (class_number < 1 || class_number > CLASS_COUNT || slot < 0) return empty;
  const std::vector<catalogue_entry>& slots = classes[class_number].slots;
  return slot < static_cast<int>(slots.size()) ? slots[slot] : empty;
}

void read_counter_catalogue(const generator_context& ctx, catalogue_source& catalogue) {
  struct kind_info {
    int kind;
    int category;
  };
  // Maps the second word of a type line to the game's kind and category; air and fleet entries
  // have no category.
  static const std::map<std::string, kind_info> kinds = {
      {"infantry", {KIND_GROUND, CATEGORY_INFANTRY}}, {"armor", {KIND_GROUND, CATEGORY_ARMOR}},
      {"replacement", {KIND_GROUND, CATEGORY_REPLACEMENT}}, {"airborne", {KIND_GROUND, CATEGORY_AIRBORNE}},
      {"air", {KIND_AIR, CATEGORY_NONE}}, {"fleet", {KIND_NAVAL, CATEGORY_NONE}}};
  // 0 means no class line has been seen yet.
  int current = 0;
  bool seen[CLASS_COUNT + 1] = {};
  for (const source_line& line : read_source(ctx, "world/counters.txt")) {
    if (line.words[0] == "class") {
      if (line.words.size() != 2) source_fail(line, "a class reads: class N");
      current = parse_number(line, line.words[1], 1, CLASS_COUNT);
      if (seen[current]) source_fail(line, "class " + line.words[1] + " is given twice");
      seen[current] = true;
      continue;
    }
    if (current == 0) source_fail(line, "a counter type before the first class");
    if (line.words.size() < 3) source_fail(line, "a counter type reads: slot kind factors [movement] label");
    int slot = parse_number(line, line.words[0], 0, SLOT_COUNT - 1);
    auto kind = kinds.find(line.words[1]);
    if (kind == kinds.end()) source_fail(line, "unknown counter kind '" + line.words[1] + "'");
    catalogue_entry type;
    type.kind = kind->second.kind;
    type.category = kind->second.category;
    std::size_t next = 3;
    // Fleets give only factors, so their label starts at word 3. Ground and air types give factors
    // 1 to 9 and movement 0 to 6, with the label from word 4: "3 armor 4 6 Panzer Korps" gives
    // slot 3, factors 4, movement 6 and label "Panzer Korps".
    if (type.kind == KIND_NAVAL) {
      type.factors = parse_number(line, line.words[2], 1, 9);
    } else {
      if (line.words.size() < 4) source_fail(line, "ground and air types give factors and movement");
      type.factors = parse_number(line, line.words[2], 1, 9);
      type.movement = parse_number(line, line.words[3], 0, 6);
      next = 4;
    }
    for (std::size_t i = next; i < line.words.size(); ++i) type.label += (type.label.empty() ? "" : " ") + line.words[i];
    std::vector<catalogue_entry>& slots = catalogue.classes[current].slots;
    // Pads the class with empty entries up to the slot, so slots may be listed in any order. Gaps
    // stay KIND_EMPTY, and the vector ends at the highest slot given.
    if (static_cast<int>(slots.size()) <= slot) slots.resize(slot + 1);
    // Duplicates are caught because a padded or untouched slot still has the default kind.
    if (slots[slot].kind != KIND_EMPTY) source_fail(line, "slot " + line.words[0] + " is given twice");
    slots[slot] = type;
  }
  // Checked after the whole file has been read, so a class may appear anywhere in it.
  for (int c = 1; c <= CLASS_COUNT; ++c)
    if (!seen[c]) generator_fail("world/counters.txt: class " + std::to_string(c) + " is missing");
}

std::vector<std::uint8_t> encode_catalogue(const catalogue_source& catalogue) {
  byte_writer out;
  for (int c = 1; c <= CLASS_COUNT; ++c) {
    const catalogue_block& cls = catalogue.classes[c];
    out.u16(static_cast<std::uint16_t>(c));
    // The count includes interior empty slots, each written below as a single zero kind byte.
    out.u16(static_cast<std::uint16_t>(cls.slots.size()));
    for (const catalogue_entry& type : cls.slots) {
      out.u8(static_cast<std::uint8_t>(type.kind));
      // An empty slot is only its kind byte, which is the case unit_phrases.cpp reads without
      // skipping further.
      if (type.kind == KIND_EMPTY) continue;
      out.u32(0);  // where the game keeps the picture pointer
      // Only the three kinds from the kinds map reach here: fleets write a factor byte and a pad
      // byte, while ground and air write three signed 16-bit numbers.
      if (type.kind == KIND_NAVAL) {
        out.u8(static_cast<std::uint8_t>(type.factors));
        out.u8(0);
      } else {
        out.s16(static_cast<std::int16_t>(type.factors));
        out.s16(static_cast<std::int16_t>(type.movement));
        out.s16(static_cast<std::int16_t>(type.category));
      }
      // The picture follows the numbers; its bytes are what the reader in unit_phrases.cpp skips.
      std::vector<std::uint8_t> picture = counter_picture(c, type.kind, type.factors, type.movement, type.category);
      out.bytes(picture.data(), picture.size());
    }
  }
  return out.out;
}

}  // namespace world_data
