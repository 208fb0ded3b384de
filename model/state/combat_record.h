// The record of the attack (or, in the air-mission steps, the mission) in
// progress. It lives from the end of ground movement to the start of
// construction; every combat step reads and writes it.
#pragma once

#include <cstdint>

struct stack_rec;

struct combat_rec {
  stack_rec* mission_unit = nullptr;  // the air or airborne unit of a mission or drop
  std::int32_t target_x = 0;  // NO_HEX: none chosen
  std::int32_t target_y = 0;
  std::uint8_t attack_sides = 0;         // bit d-1: an attacker stands across hexside d
  std::uint8_t resolved = 0;             // 1 once resolved and the hex taken
  std::uint8_t breakthrough_stage = 0;   // 1 while armour moves in for a breakthrough
  std::uint8_t casualties_pending = 0;   // 1 while the loser of an exchange removes factors
  std::uint8_t loser = 0;                // LOSER_*
  std::uint8_t advanced = 0;             // 1 once a unit advanced into the captured hex
  std::uint8_t bridgehead_choice = 0;    // 1 while an old bridgehead is picked
  std::int32_t armor_count = 0;          // armour among the attackers; after resolution 1/0
  std::int32_t attack_factors = 0;       // ground factors of the attackers
  std::int32_t defence_factors = 0;      // ground factors of the defender
  std::int32_t attacker_air = 0;         // attacker's ground support in the target
  std::int32_t defender_air = 0;         // defender's ground support in the target
  std::int32_t factors_to_remove = 0;    // still owed by the loser of an exchange
  std::int32_t attack_strength = 0;
  std::int32_t defence_strength = 0;     // with the terrain multiplier
  std::int32_t plain_defence = 0;        // without it (the defender's counter-attack)
  std::int32_t invasion_state = 0;       // INVASION_*
  std::int32_t bombardment = 0;          // shore bombardment factors
  std::int32_t invaders_present = 0;     // 1 when seaborne invaders stand in the target
};

// Who removes factors after an exchange.
enum : std::uint8_t { LOSER_DEFENDER = 1, LOSER_ATTACKER = 2 };
// The invasion state of an attack.
enum : std::int32_t { INVASION_NONE = 0, INVASION_FLEET = 1, INVASION_SENDING_BACK = 2 };

// The record of the combat phase, held by the movement work record; null
// outside the phase.
combat_rec* combat_record();
// A new zeroed record for the combat phase in the movement work record,
// replacing any old one; fatal 38 when memory is exhausted.
combat_rec* alloc_combat_record();
// Releases the record at the end of the combat phase.
void free_combat_record();
