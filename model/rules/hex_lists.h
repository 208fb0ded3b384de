// The computer player's lists of hexes, read from text files: for every
// objective 1..42 its mops, aops and iops lists, and the four sea areas.
// Each list ends with the entry (255, 255); list j starts after the
// (j-1)-th end entry of its arrays.
#pragma once

#include <cstdint>
#include <string>

constexpr int MOPS_ENTRIES = 1000;
constexpr int AOPS_ENTRIES = 2000;
constexpr int IOPS_ENTRIES = 3000;
constexpr int SEA_AREA_ENTRIES = 1000;
constexpr std::uint8_t HEX_LIST_END = 255;

extern std::uint8_t mops_x[MOPS_ENTRIES], mops_y[MOPS_ENTRIES];
extern std::uint8_t aops_x[AOPS_ENTRIES], aops_y[AOPS_ENTRIES];
extern std::uint8_t iops_x[IOPS_ENTRIES], iops_y[IOPS_ENTRIES];
extern std::uint8_t sea_area_x[SEA_AREA_ENTRIES], sea_area_y[SEA_AREA_ENTRIES];

enum ops_list_kind : int { OPS_MOPS, OPS_AOPS, OPS_IOPS };

// The file objective j's list of a kind is read from, chosen by the fall of
// France and Vichy France and by the turn; "" when it has no list.
std::string ops_hex_list_name(ops_list_kind kind, int j);

// Clears every list and reads them all again (game start, game load, turn 16
// and the fall of France or Vichy France).
void load_ops_hex_lists();
void clear_ops_hex_lists();
void load_mops_lists();
void load_aops_lists();
void load_iops_lists();
void load_sea_hex_lists();
