/*
 * Builds byte images of counter.bin, binmap.bin and the picture files with byte_writer, and writes
 * them to the current directory. The scratch directory helpers remember where the first scratch
 * entry started, so they can return there.
 */
#include "tests/support/model_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "model/state/hex_map.h"

namespace fs = std::filesystem;

namespace {
fs::path start_dir;
}

// Each block is a u16 class number and a u16 entry count, then for each entry the kind byte, its
// kind's fields and 450 picture bytes. A kind outside 1..5 gets only its kind byte, with no
// picture, though the count still includes it.
void write_catalogue_class(byte_writer& out, int class_number, const std::vector<catalogue_entry>& entries,
                           std::uint8_t picture_byte) {
  out.u16(static_cast<std::uint16_t>(class_number));
  out.u16(static_cast<std::uint16_t>(entries.size()));
  for (const catalogue_entry& e : entries) {
    out.u8(e.kind);
    switch (e.kind) {
      case 1:
      case 3:
        out.u32(0xdeadbeef);
        out.s16(e.factors);
        out.s16(e.movement);
        out.s16(e.category);
        break;
      case 2:
        out.u32(0xdeadbeef);
        // Kind 2 keeps only the low byte of factors.
        out.u8(static_cast<std::uint8_t>(e.factors));
        out.u8(0);
        break;
      case 4:
      case 5: out.u32(0xdeadbeef); break;
      default: continue;
    }
    out.fill(picture_byte, 450);
  }
}

std::vector<std::uint8_t> counter_file(const std::vector<std::vector<catalogue_entry>>& classes) {
  byte_writer out;
  // Classes past the given list are written empty. Picture bytes are 0x10 + c, so class 1's are
  // 0x11 and class 8's 0x18, and the classes' pictures can be told apart.
  for (int c = 1; c <= 8; ++c) {
    static const std::vector<catalogue_entry> none;
    write_catalogue_class(out, c, c <= static_cast<int>(classes.size()) ? classes[c - 1] : none,
                          static_cast<std::uint8_t>(0x10 + c));
  }
  return out.out;
}

void write_test_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(name, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write_picture_files() {
  struct picture_file {
    const char* name;
    int count, size;
  };
  const picture_file files[] = {
      {"brhead.img", 2, 450},   {"smbrhead.img", 2, 28}, {"bfleet.img", 4, 450},    {"airbase.img", 6, 450},
      {"nums.map", 7, 7},       {"boxnums.img", 10, 333}, {"stack.img", 1, 450},    {"selectr2.img", 4, 450},
      {"mark.img", 2, 45},      {"flags.img", 6, 1120},  {"selector.img", 1, 648}, {"hex.map", 1, 441},
      {"scounts.img", 56, 28},
      // The banners the scenarios open with: Poland's, Britain's, the USA's.
      {"neut15.tur", 6, 1540},  {"allies1.tur", 6, 1540}, {"allies2.tur", 6, 1540},
  };
  for (const picture_file& f : files) {
    std::vector<std::uint8_t> bytes;
    // Picture i of a file is filled with the byte i+1; brhead.img, for example, is 450 bytes of 1
    // followed by 450 bytes of 2.
    for (int i = 0; i < f.count; ++i) bytes.insert(bytes.end(), static_cast<std::size_t>(f.size), std::uint8_t(i + 1));
    write_test_file(f.name, bytes);
  }
}

std::vector<std::uint8_t> binmap_file(unsigned landform) {
  byte_writer out;
  // Records go column by column. The label number is x - y/2 + 16, so x 0, y 4 gives 14, and the
  // letter is y+1.
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec h;
      h.label_letter = static_cast<std::uint8_t>(y + 1);
      h.label_number = static_cast<std::uint8_t>(x - y / 2 + 16);
      h.terrain_word = landform << HEX_LANDFORM_SHIFT;
      write_hex_rec(out, h);
    }
  }
  return out.out;
}

std::string enter_empty_scratch_dir() {
  // Only the first call records the start directory; later calls keep that first one.
  if (start_dir.empty()) start_dir = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "morvane-model-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  fs::current_path(pattern);
  return pattern;
}

// Changes back to the start directory before removing the path; errors from the removal are
// ignored.
void leave_scratch_dir(const std::string& path) {
  fs::current_path(start_dir);
  std::error_code ignored;
  fs::remove_all(path, ignored);
}
