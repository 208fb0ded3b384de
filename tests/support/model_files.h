// Small game data files built in a test, for the loaders of the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_io.h"

// One catalogue entry: kinds 1 and 3 carry factors, movement and category,
// kind 2 naval factors, kinds 4 and 5 only a picture, others nothing.
struct catalogue_entry {
  std::uint8_t kind = 0;
  std::int16_t factors = 0;
  std::int16_t movement = 0;
  std::int16_t category = 0;
};

// The bytes of one class block of "counter.bin"; each picture is filled
// with `picture_byte`.
void write_catalogue_class(byte_writer& out, int class_number, const std::vector<catalogue_entry>& entries,
                           std::uint8_t picture_byte = 0x11);
// A whole "counter.bin": classes 1..8 in order with the given entries
// (missing classes are empty).
std::vector<std::uint8_t> counter_file(const std::vector<std::vector<catalogue_entry>>& classes);

// Writes bytes to a file of the current directory.
void write_test_file(const std::string& name, const std::vector<std::uint8_t>& bytes);
// Writes every picture file the catalogue loader and the air-base counters
// read, at the sizes the game reads.
void write_picture_files();
// A "binmap.bin" whose hexes all have the landform; hex labels follow the
// map's label arithmetic.
std::vector<std::uint8_t> binmap_file(unsigned landform);
// Makes an empty directory under the system's temporary directory and
// changes into it; returns its path.
std::string enter_empty_scratch_dir();
// Changes back to the directory the test started in and removes `path`.
void leave_scratch_dir(const std::string& path);
