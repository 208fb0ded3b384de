// The movement steps the objective movers are made of. Each is applied to
// one hex of the objective's list for one nation, and spends units from one
// of the mover's counters of that nation (lowered by 1 for every unit held
// or routed in; some steps may take it below 0).
#pragma once

#include <cstdint>

struct candidate_hex_list;

// Units placed this movement step on the two hexes of objective 30.
extern std::int32_t objective_30_first_hex_units;
extern std::int32_t objective_30_second_hex_units;

// Line steps: around the list hex (x, y) when it is hostile.
using line_step = void (*)(int x, int y, int objective, int nation, const candidate_hex_list& list,
                           std::int32_t& counter);
void move_in_front_line_infantry(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                 std::int32_t& counter);
void move_in_front_line_armor_attacking(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                        std::int32_t& counter);
void fill_in_infantry_gaps(int x, int y, int objective, int nation, const candidate_hex_list& list,
                           std::int32_t& counter);
void move_in_front_line_armor_holding(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                      std::int32_t& counter);
void fill_in_armor_gaps(int x, int y, int objective, int nation, const candidate_hex_list& list,
                        std::int32_t& counter);
void grab_hexes_with_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                           std::int32_t& counter);
void move_in_second_line_infantry(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                  std::int32_t& counter);
void fill_in_infantry_gaps_second_line(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                       std::int32_t& counter);
void move_in_second_line_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                               std::int32_t& counter);
void fill_in_armor_gaps_second_line(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                    std::int32_t& counter);
void move_in_third_line_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                              std::int32_t& counter);
void move_in_third_line_infantry(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                 std::int32_t& counter);

// Other steps with the same arguments.
void advance_infantry(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter);
void advance_armor(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter);
void move_stacked_front_line_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                   std::int32_t& counter);
void move_stacked_armor_out(int x, int y, int objective, int nation, const candidate_hex_list& list,
                            std::int32_t& counter);
void move_stacked_infantry_out(int x, int y, int objective, int nation, const candidate_hex_list& list,
                               std::int32_t& counter);
void protect_beaches(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter);
void move_in_exploiters(int x, int y, int objective, int nation, const candidate_hex_list& list,
                        std::int32_t& counter);

// Garrisons the head hex (x, y) of the objective's list.
void move_to_capital(int x, int y, int objective, int nation, const candidate_hex_list& list,
                     std::int32_t& infantry, std::int32_t& armor);
// At most one unit on each of (18,34) and (26,36) per movement step.
void move_to_capital_objective_30(int nation, const candidate_hex_list& list, std::int32_t& infantry,
                                  std::int32_t& armor);
// An airborne unit of the hex to a city or air base of the list.
void move_paratrooper(int x, int y, int objective, int nation, const candidate_hex_list& list);
