/*
 * Reads back the counter catalogue file of the game directory into one entry per counter, each
 * with its class, its slot within the class, its kind, the numbers that kind carries and its
 * picture unpacked to a 30x30 canvas; entries whose kind is outside 1 to 5 are left out.
 */
#include "generator/counter_catalogue.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "generator/picture_sheets.h"
#include "platform/byte_io.h"

std::vector<catalogue_counter> read_catalogue_counters(const generator_context& ctx) {
  std::ifstream in(std::filesystem::path(ctx.game_dir) / "counter.bin", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<catalogue_counter> entries;
  byte_reader r(bytes);
  // At most eight blocks are read, each headed by its class and its count of entries.
  for (int block = 0; block < 8 && r.ok() && !r.at_end(); ++block) {
    int counter_class = r.u16(), count = r.u16();
    for (int slot = 0; slot < count && r.ok(); ++slot) {
      catalogue_counter e;
      e.counter_class = counter_class;
      e.slot = slot;
      e.kind = r.u8();
      if (e.kind < 1 || e.kind > 5) continue;
      r.skip(4);
      // Kinds 1 and 3 carry three 16-bit numbers and kind 2 one byte of factors plus a spare byte;
      // the other kinds carry no numbers.
      if (e.kind == 1 || e.kind == 3) {
        e.factors = r.u16();
        e.movement = r.u16();
        e.category = r.u16();
      } else if (e.kind == 2) {
        e.factors = r.u8();
        r.skip(1);
      }
      // 450 bytes hold the 900 pixels of a 30x30 picture, half a byte each.
      std::vector<std::uint8_t> picture(450);
      r.bytes(picture.data(), picture.size());
      if (!r.ok()) generator_fail("counter.bin ends inside an entry");
      e.picture = unpack_image(picture, 0, 30, 30);
      entries.push_back(e);
    }
  }
  return entries;
}
