// The fronts of attrition combat: the options to resolve, the units
// committed on a front, and the hexes and units the defender can lose there.
#pragma once

struct movement_work_rec;
struct attrition_option_rec;

// The land-front bit of hex_rec for a front index (0 East, 1 West, 2 Med);
// 0 for any other index.
unsigned front_index_to_bit(int index);
// The nation's option (OPTION_*) on the front index.
int nation_front_option(int nation, int front);
// Fills the work record's option list with the phasing side's (or the
// minor ally's) Attrition options, front by front.
void build_attrition_options(movement_work_rec& work);
// The option being resolved; null when the index is past the list.
const attrition_option_rec* current_attrition_option();

// Marks the empty hexes as not to be taken and commits the phasing side's
// units facing the enemy on the current option's front.
void mark_attrition_front();
void commit_attrition_units(int x, int y, int direction, int nation, int front, int defender);
// Some unit on the map is committed.
bool find_committed_hex();
// The enemy hexes of the front next to committed units: how many (flag 1),
// or how many ground units stand in them (flag 0).
int count_attrition_targets(int flag);
// The first such hex holding a ground unit; false when there is none.
bool find_attrition_target(int& x, int& y);
// Caps the units at the units the defender has on the front, and the hexes
// at the front's hexes that may be taken.
void cap_attrition_losses(int& units, int& hexes);
// A minor's ground unit next to the hex, at war with the nation, could
// enter it, and the hex is not its own country.
bool foreign_minor_unit_adjacent(int nation, int x, int y);
// No hex with a scratch mark is empty.
bool marked_hexes_all_occupied();
// The top unit of the hex faces an enemy on a front where its own nation
// chose Offensive.
bool adjacent_to_offensive_enemy(int x, int y);
bool committed_unit_on_offensive_front();
// Every committed unit counts as used.
void mark_committed_units_used();
int hex_unit_count(int x, int y);
bool hex_has_bridgehead(int x, int y);
// The hex lies on the option's front and its holder is at war both ways
// with the option's nation.
bool enemy_hex_on_option_front(int x, int y);
// For a defender played by a person: the front's first hex he may lose
// units in comes into view, and every hex whose ground units he may give up
// gets the second mark. Cleared again when his choice ends; the computer's
// choice reads the marks and is left without them.
void mark_defender_choices();
void clear_defender_choices();
