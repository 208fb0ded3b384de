// The per-hex movers the line builders run on each list hex of a line: each
// holds units of a nation serving an objective where they stand, or routes
// more in, lowering the mover's counter for every unit held or routed.
#pragma once

#include <cstdint>

struct candidate_hex_list;

// front_flag 1 on the front line: a hex whose moved unit is armour still
// takes infantry.
void infantry_to_hex(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter,
                     int front_flag);
// Armour against the hostile hex (hx, hy) from the list hex (x, y).
void attack_hex_with_armor(int x, int y, int hx, int hy, int objective, int nation, const candidate_hex_list& list,
                           std::int32_t& counter);
void fill_hex_with_infantry(int x, int y, int objective, int nation, const candidate_hex_list& list,
                            std::int32_t& counter);
void armor_to_hex(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter);
void fill_hex_with_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                         std::int32_t& counter);
void fill_hex_with_armor_in_view(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                 std::int32_t& counter);
void grab_hex_with_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                         std::int32_t& counter);
// Armour of the side serving the objective has moved next to the hostile hex.
bool moved_armor_beside_hostile_hex(int hx, int hy, int objective, int side);
