// What the reorganisation actions share: their start and end, and taking
// counters from the force pool.
#pragma once

struct stack_rec;

// Keeps the message line, pushes the action's sub-mode of MODE_UNIT_DIALOG
// and shows the prompt.
void start_reorganisation(int sub_mode, const char* prompt);
// Puts back the message line kept at the start, leaves the action and
// redraws the hex-information window.
void finish_reorganisation();
// The action with that sub-mode is under way.
bool reorganisation_running(int sub_mode);
// Takes the head unit of a force-pool slot of the nation off its list.
stack_rec* take_pool_head(int nation, int slot);
// Takes a unit off its hex, wipes its turn state and puts it back on its
// pool list.
void send_unit_to_pool(int x, int y, stack_rec* unit);
// Puts each unit of the list on top of the hex, the list's last unit ending
// on top.
void stand_units_on_hex(int x, int y, stack_rec* list);

// Combining two air units or two partial fleets: the clicks choose the two
// in the same way, each kind with its own words for a refusal.
struct combining_action {
  int kind;
  const char* not_of_kind;
  const char* not_in_base;
  const char* other_hex;
  const char* other_nationality;
  // Done of the action, which a second unit of another nationality ends.
  void (*end)();
};
// The top unit of the hex when it is of the action's kind, else null with
// the refusal on the message line.
stack_rec* unit_to_combine(int x, int y, const combining_action& action);
// The unit standing in a friendly base becomes reorg_units[0], outlined,
// with its hex kept in (pick_x, pick_y); false with the refusal otherwise.
bool choose_first_to_combine(stack_rec* unit, int x, int y, const combining_action& action);
// The unit in the first's hex and of its nationality becomes
// reorg_units[1], outlined; false with the refusal otherwise (another
// nationality ends the action).
bool choose_second_to_combine(stack_rec* unit, int x, int y, const combining_action& action);
// The two units chosen go back to the force pool, the counters made from
// them stand on top of the hex (pick_x, pick_y) and nothing is chosen.
void stand_combined_counters(stack_rec* made);

// The hex may hold the nation's air units and fleets being combined:
// friendly to it and a capital, objective, port or city, with an air base,
// or in the US Box.
bool hex_is_friendly_base(int nation, int x, int y);
