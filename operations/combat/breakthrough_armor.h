// Which armour may follow an attack into the captured hex for a
// breakthrough.
#pragma once

struct stack_rec;

// The unit (the top unit of (x, y) when null) may move into the target as
// breakthrough armour: the phasing side's unused, supplied, unselected
// armour without a mission (or a seaborne invader), standing in the target
// or, with from_attack_side, across one of the attack's sides or next to
// such a hex. A target of 0/0 means the combat record's target.
bool armor_may_advance(int x, int y, int target_x, int target_y, const stack_rec* unit, bool from_attack_side);
// Some unit of the hex or its neighbours, not friendly to the target hex,
// may advance into the target from an attack side.
bool armor_may_advance_into(int x, int y);
// An outlined unit within two rows and columns of the hex may break through.
bool breakthrough_armor_near(int x, int y);
// A unit next to the hex may advance into the first marked hex.
bool armor_can_reach_hex(int x, int y);
