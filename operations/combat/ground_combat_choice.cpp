/*
 * Sets up an attack through two kinds of click. A click on a hex makes it the target only when
 * target_refused finds no rule against it; take_target then writes the defender's factors, the air
 * support, any invasion and the bombardment into the combat record and marks the hex. Each later
 * click on a unit passes through attacker_refused, whose checks run in a fixed order and show the
 * first one that fails. A unit that passes then joins or leaves by its outline, and the record's
 * attack_sides bits, armor_count and attack_factors follow it.
 */
#include "operations/combat/ground_combat_choice.h"

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "operations/combat/combat_resolution.h"
#include "operations/combat/ground_combat.h"
#include "operations/naval/naval_missions.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/messages.h"

namespace {

// The side that may attack a hex held by the nation; 0 when either may.
int side_allowed_to_attack(int holder) {
  // A holder of either allied order may only be attacked by the axis, and a holder of either axis
  // order only by the allies; any other order leaves the choice open.
  switch (setup_order_of(holder)) {
    case ORDER_ALLIED_MAJOR:
    case ORDER_ALLIED_MINOR: return SIDE_AXIS;
    case ORDER_AXIS_MAJOR:
    case ORDER_AXIS_MINOR: return SIDE_ALLIES;
    default: return 0;
  }
}

bool at_war_with_minor(int minor, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  int holder = hex_controller(h);
  if (at_war_both_ways(holder, minor)) return true;
  // In a hex of the special area, war between the holder and East Europe also counts.
  return (h.owner_word & HEX_SPECIAL_AREA) && at_war_both_ways(holder, NATION_EAST_EUROPE);
}

// Some unused ground unit at war with the holder stands in the hex or
// across a land or crossing hexside, or invaders are coming.
bool somebody_can_attack(int holder, int x, int y) {
  // An enemy in the target hex itself counts as well as one next to it.
  if (hex_has_enemy_ground_unused(holder, x, y)) return true;
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, true)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny) && hex_has_enemy_ground_unused(holder, nx, ny)) return true;
  }
  return hex_has_invasion_force(x, y);
}

bool target_refused(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  const int holder = hex_controller(h);
  if (int minor = combat_subturn_minor()) {
    if (!at_war_with_minor(minor, x, y)) {
      error_line_with_name("You can only choose a hex at war with %s", minor);
      return true;
    }
  } else if (int side = side_allowed_to_attack(holder); side && side != phasing_side) {
    show_error_message(114);
    return true;
  }
  // Only the first failing rule is shown, tested in this order: no possible attacker, then an
  // empty hex in exploitation combat, then a hex already attacked.
  int rule = 0;
  if (!somebody_can_attack(holder, x, y))
    rule = 115;
  else if (in_exploitation_combat() && !hex_has_ground_unit(x, y))
    rule = 116;
  else if (h.owner_word & HEX_ATTACKED)
    rule = 117;
  if (rule) show_error_message(rule);
  return rule != 0;
}

void take_target(combat_rec& c, int x, int y) {
  hex_rec& h = hex_at(x, y);
  const int holder = hex_controller(h);
  c.target_x = x;
  c.target_y = y;
  attack_across_water = 0;
  h.marks |= HEX_MARK_STEP;
  redraw_hex(x, y);
  // Defence factors and both air supports are read once here; attack_factors starts at 0 and moves
  // with each attacker committed or withdrawn.
  c.defence_factors = stack_ground_factors(holder, h.units);
  c.defender_air = friendly_air_support_factors(holder, h.units);
  c.attack_factors = 0;
  c.attacker_air = enemy_air_support_factors(holder, h.units);
  c.invasion_state = hex_has_invasion_fleet(x, y) ? INVASION_FLEET : INVASION_NONE;
  if (c.invasion_state) {
    c.bombardment = shore_bombardment_factors(x, y);
    c.invaders_present = hex_has_seaborne_invaders(x, y);
  } else {
    c.bombardment = 0;
  }
  add_dropped_airborne_to_attack(x, y);
  select_hex(x, y);
  if (c.invasion_state) {
    // The first invader is brought to the top of the stack, since a click on a hex takes only its
    // top unit as the attacker.
    for (stack_rec* u = h.units; u; u = u->next)
      if (u->mission == MISSION_INVADER) {
        bring_unit_to_top(u, x, y);
        break;
      }
    redraw_hex(x, y);
  }
  set_message_line("Select units to attack marked hex.");
  ai_dispatch_pending = 1;  // a computer-run attacker names its attackers
}

bool is_category(const stack_rec* u, int category) { return u->type && u->type->category == category; }

// The checks on a unit clicked to join the attack, in their order; the
// direction of its hex from the target is returned in `side` (0 inside).
bool attacker_refused(const combat_rec& c, const stack_rec* u, int x, int y, int& side) {
  const int tx = c.target_x, ty = c.target_y;
  const int holder = hex_controller(hex_at(tx, ty));
  const bool in_target = x == tx && y == ty;
  if (int minor = combat_subturn_minor()) {
    if (u->nationality != minor) {
      error_line_with_name("You can only choose %s units!", minor);
      return true;
    }
  } else if (setup_order_of(u->controller) != phasing_side) {
    show_error_line(phasing_side == SIDE_ALLIES ? "You may Select only an Allied unit" : "You may Select only an Axis unit");
    return true;
  }
  int rule = 0;
  // hex_direction gives 0 for the target itself; for any other hex a 0 is refused below as not
  // next to the target.
  side = in_target ? 0 : hex_direction(tx, ty, x, y);
  if (!at_war_both_ways(u->controller, holder))
    rule = 118;
  else if (!nation_offensive_on_front(u->controller, static_cast<int>(hex_land_fronts(hex_at(tx, ty)))))
    rule = 119;
  else if (u->kind != KIND_GROUND)
    rule = 120;
  if (rule) {
    show_error_message(rule);
    return true;
  }
  // An airdropped unit whose own hex still holds enemy ground units may not join an attack on any
  // other hex.
  if (u->mission == MISSION_AIRDROP && !in_target && hex_has_enemy_ground(u->controller, x, y)) {
    show_error_line("This unit must attack the hex it dropped on");
    return true;
  }
  // Any mission other than none, airdrop or invasion commits the unit. Such units may attack only
  // in exploitation combat, where units with no mission may not.
  const bool committed_mission = u->mission != MISSION_NONE && u->mission != MISSION_AIRDROP && u->mission != MISSION_INVADER;
  // The checks also run for a unit already outlined, so a withdrawal must pass them too.
  if (is_category(u, CATEGORY_REPLACEMENT))
    rule = 121;
  else if (in_exploitation_combat() && u->mission == MISSION_NONE)
    rule = 122;
  else if (u->mission == MISSION_INVADER && !in_target)
    rule = 123;
  else if (is_category(u, CATEGORY_INFANTRY) && !hex_has_ground_unit(tx, ty))
    rule = 124;
  else if (!outlined_neighbours_cooperate(x, y, tx, ty))
    rule = 125;
  else if (!in_target && side == 0)
    rule = 126;
  else if (!in_target && !hexside_passable(tx, ty, side, true))
    rule = 127;
  else if (u->used)
    rule = 128;
  else if (committed_mission && !in_exploitation_combat())
    rule = 129;
  if (rule) show_error_message(rule);
  return rule != 0;
}

bool other_outlined_in_hex(const stack_rec* unit, int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u != unit && u->outline == 1) return true;
  return false;
}

void withdraw_attacker(combat_rec& c, stack_rec* u, int x, int y, int side) {
  // An airdropped unit can never be withdrawn.
  if (u->mission == MISSION_AIRDROP) return;
  u->outline = 0;
  // Each side bit stands for one direction: side 3 is bit 1 << 2, value 4. The bit goes only when
  // no other outlined unit is left in that hex.
  if (side && !other_outlined_in_hex(u, x, y)) c.attack_sides &= static_cast<std::uint8_t>(~(1u << (side - 1)));
  if (is_category(u, CATEGORY_ARMOR)) --c.armor_count;
  c.attack_factors -= unit_factors(u);
}

void commit_attacker(combat_rec& c, stack_rec* u, int x, int y, int side) {
  const bool may_always_join = is_category(u, CATEGORY_AIRBORNE) || u->mission == MISSION_AIRDROP;
  // Outside exploitation combat, airborne and airdropped units are spared the stacking check that
  // refuses other units.
  if (!in_exploitation_combat() && !may_always_join && several_outlined_units(x, y)) {
    show_error_message(130);
    return;
  }
  if (side) c.attack_sides |= static_cast<std::uint8_t>(1u << (side - 1));
  u->outline = 1;
  // Only attackers from a neighbour hex in normal combat record their hex as origin. Units inside
  // the target, such as invaders, keep their own origin, which send_invader_back uses.
  if (side && !in_exploitation_combat()) {
    u->origin_x = static_cast<std::uint8_t>(x);
    u->origin_y = static_cast<std::uint8_t>(y);
  }
  if (is_category(u, CATEGORY_ARMOR)) ++c.armor_count;
  c.attack_factors += unit_factors(u);
}

}  // namespace

bool in_exploitation_combat() { return current_sub_mode == SUB_COMBAT_EXPLOIT_ATTACK; }

int combat_subturn_minor() {
  const movement_work_rec* work = movement_work();
  if (!work || !work->minor_subturns) return 0;
  // An index outside the nation range counts as being outside a sub-turn.
  if (work->subturn_index < 0 || work->subturn_index >= NATION_COUNT) return 0;
  return work->subturn_nations[work->subturn_index];
}

void choose_combat_target(int x, int y) {
  combat_rec* c = combat_record();
  if (!c) return;
  unsigned landform = hex_landform(hex_at(x, y));
  if (landform == LAND_IMPASSABLE || landform == LAND_OCEAN) {
    set_message_line("Choose a ground hex");
    return;
  }
  if (target_refused(x, y)) return;
  take_target(*c, x, y);
}

void toggle_attacker(int x, int y) {
  combat_rec* c = combat_record();
  if (!c) return;
  stack_rec* u = hex_at(x, y).units;
  if (!u) {
    set_message_line("Select the Phasing-Player ground unit(s) that will attack the marked hex");
    return;
  }
  int side = 0;
  // side is filled by the checks and passed on, so joining and leaving agree on the bit.
  if (attacker_refused(*c, u, x, y, side)) return;
  if (u->outline == 1)
    withdraw_attacker(*c, u, x, y, side);
  else
    commit_attacker(*c, u, x, y, side);
  redraw_hex(x, y);
}
