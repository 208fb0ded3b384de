/*
 * Expands "{class:slot}" placeholders in text into counter-type names read back from counter.bin
 * in the game directory. read_catalogue parses the binary class blocks into per-class vectors,
 * type_name turns one entry into a phrase, and fill_unit_phrases scans the text, validating each
 * placeholder and splicing the name in. The file is read only when the text holds a '{', and it is
 * read again on each such call.
 */
#include "generator/unit_phrases.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/byte_io.h"

namespace {

constexpr int catalogue_classes = 8;
constexpr std::size_t counter_picture_bytes = 450;

struct counter_type {
  int kind = 0;  // 1 ground, 2 naval, 3 air, 4 air base, 5 bridgehead
  int factors = 0, movement = 0, category = 0;
};

using catalogue = std::array<std::vector<counter_type>, catalogue_classes + 1>;

// "counter.bin": eight class blocks of a class number, a count and the
// entries; a file that cannot be read whole gives an empty catalogue.
catalogue read_catalogue(const generator_context& ctx) {
  // Index 0 stays empty; classes are stored at their numbers 1 to 8.
  catalogue classes;
  std::ifstream in(std::filesystem::path(ctx.game_dir) / "counter.bin", std::ios::binary);
  // A missing or unreadable file yields no bytes, so the block loop never runs and every
  // placeholder later becomes "required unit".
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  byte_reader file(bytes);
  // The class number read inside each block, not the block's position, picks the vector, so a
  // repeated class number appends to the same vector.
  for (int block = 0; block < catalogue_classes && !bytes.empty(); block++) {
    int class_number = file.u16();
    int count = file.u16();
    if (class_number < 1 || class_number > catalogue_classes) generator_fail("counter.bin: class out of range");
    // Stops reading entries once the reader has gone bad; the shortfall is reported after the
    // loop.
    for (int i = 0; i < count && file.ok(); i++) {
      counter_type type;
      type.kind = file.u8();
      // Kind 0 (an empty slot) and any unknown kind are kept as placeholders with no further bytes
      // read, so later entries keep their slot positions.
      if (type.kind < 1 || type.kind > 5) {
        classes[class_number].push_back(type);
        continue;
      }
      // Skips the 4-byte picture-pointer field.
      file.skip(4);
      // Ground (1) and air (3) carry three signed 16-bit numbers; naval (2) carries a factor byte
      // and a pad byte; air base and bridgehead (4, 5) have nothing between the pointer and the
      // picture.
      if (type.kind == 1 || type.kind == 3) {
        type.factors = file.s16();
        type.movement = file.s16();
        type.category = file.s16();
      } else if (type.kind == 2) {
        type.factors = file.u8();
        file.skip(1);
      }
      file.skip(counter_picture_bytes);
      classes[class_number].push_back(type);
    }
  }
  if (!file.ok()) generator_fail("counter.bin is too short");
  return classes;
}

std::string type_name(const counter_type& t) {
  // For example, factors 1, movement 3 and category 1 give "1-3 infantry unit".
  std::string fm = std::to_string(t.factors) + "-" + std::to_string(t.movement);
  switch (t.kind) {
    case 1:
      switch (t.category) {
        case 1: return fm + " infantry unit";
        case 2: return fm + " armor unit";
        case 3: return std::to_string(t.factors) + "-factor replacement unit";
        case 4: return fm + " airborne unit";
      }
      return fm + " ground unit";
    case 2: return std::to_string(t.factors) + "-factor fleet";
    case 3: return std::to_string(t.factors) + "-factor air unit";
  }
  // Air bases, bridgeheads, empty slots and unknown kinds all share this phrase.
  return "required unit";
}

}  // namespace

std::string fill_unit_phrases(const generator_context& ctx, const std::string& text) {
  if (text.find('{') == std::string::npos) return text;
  const catalogue classes = read_catalogue(ctx);
  std::string out;
  // at marks the first unconsumed character; each pass copies the literal text up to the next '{'
  // and then replaces that placeholder.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t open = text.find('{', at);
    if (open == std::string::npos) {
      out += text.substr(at);
      break;
    }
    std::size_t close = text.find('}', open);
    int class_number = 0, slot = -1;
    // Accepts only a class from 1 to 8 and a slot from 0 to 16: "{2:5}" passes, while "{2}",
    // "{9:0}" or an unclosed '{' fail. sscanf ignores anything after the second number, so
    // "{2:5x}" also passes.
    if (close == std::string::npos ||
        std::sscanf(text.substr(open + 1, close - open - 1).c_str(), "%d:%d", &class_number, &slot) != 2 ||
        class_number < 1 || class_number > catalogue_classes || slot < 0 || slot > 16)
      generator_fail("a unit is named {class:slot}: " + text);
    out += text.substr(at, open - at);
    const std::vector<counter_type>& types = classes[class_number];
    // A slot past the end of its class vector, as in an empty catalogue, gives "required unit".
    out += static_cast<std::size_t>(slot) < types.size() ? type_name(types[slot]) : "required unit";
    at = close + 1;
  }
  return out;
}
