// A new game's scenario: the scenario file into the nation table, the
// majors' schedules, the force pools and the set-up list; then the opening
// state that every scenario applies in code.
#pragma once

#include <cstdint>

#include "platform/byte_io.h"

// The scenario file of `scenario` (1..4): "39scen.bin", "42scen.bin",
// "44scen.bin", "campscen.bin".
const char* scenario_file_name(int scenario_number);

// The first and last turns of the scenario, as its file gives them; false
// when the file cannot be read.
bool scenario_turns(int scenario_number, int& first, int& last);
// Needs the hex map and the catalogue loaded, `scenario` set and a
// WORKBUF_SETUP work buffer.
void load_scenario();
// Reads one 16-bit value: fatal 28 on a short read, fatal 29 outside
// [min, max]; `nation` (0 for none) and `label` name the value in the error.
int read_scenario_value(byte_reader& in, const char* label, int nation, const char* file_name, int min,
                        int max);
// The opening state every scenario applies in code after its file is read
// draws on the rules of the steps (fortress groups, minor allies, grant
// records), so the flow of play puts it here as the program starts; without
// it a scenario opens as its file leaves it.
extern void (*init_scenario_state)();

// Hexside lines: 67 triples (x, y, hexside mask; bit j = hexside j + 1).
constexpr int LINE_TRIPLES = 67;
struct hexside_line_entry {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t mask = 0;
};
extern hexside_line_entry pact_line[LINE_TRIPLES];   // the partition line
extern hexside_line_entry front_line[LINE_TRIPLES];  // the opening front line

// "nsppline.bin" goes to pact_line, any other file to front_line.
void load_hexside_lines(const char* file_name);
constexpr int CONTROL_BITMAP_BYTES = 280;  // 40 rows of 7 bytes
// Makes the nation the controller of every hex marked in the 280-byte file.
void load_control_bitmap(int nation, const char* file_name);
// Every hex owned by France and controlled by Vichy France becomes Vichy's.
void vichy_territory_to_vichy();
// Every special-area hex of x 10..40 becomes East Europe's, held by Germany.
void special_area_to_east_europe();
