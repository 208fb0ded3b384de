// The units the computer gives up when it loses factors: in an exchange or
// a lost attack, in attrition, and when units must be eliminated.
#pragma once

#include <functional>

struct stack_rec;
class progress_guard;

// Entry index 0..10 of the order in which the loser of an attack gives up
// units, chosen by the factors still owed: the counter category (0 air,
// 1 infantry, 2 armour, 3 replacement, 4 airborne) with the entry's factors
// in `factors`; any other index gives category 0 and leaves `factors` alone.
int loss_preference_by_result(int index, int& factors);
// Entry index 0..9 of the one fixed order; any other index as above.
int loss_preference_fixed(int index, int& factors);
// The first outlined ground or air unit of the side with the category and
// exactly the factors, preferring hexes that do not face an enemy major:
// it is brought to the top and its hex returned. Units the guard has tried
// are passed over.
bool find_loss_unit(int category, int& x, int& y, int factors, int side, progress_guard* guard = nullptr);
// Where no preference fits: of the units `may_pay` accepts (unit, its hex),
// the smallest that covers the factors owed, else the largest, brought to
// the top of its hex; null when there is none.
stack_rec* best_covering_unit(int owed, const std::function<bool(const stack_rec&, int, int)>& may_pay, int& x,
                              int& y);
// 1 plus the front-line hexes the side's outlined ground units hold alone
// (a capital also when one other unit holds it with them).
int exposed_front_hex_count(int side);
// Queues the click that removes one unit of the side toward the factors
// still owed; when the preferences find nothing, the outlined unit that
// best covers what is owed. False when nothing could be clicked.
bool ai_take_combat_losses(int side, progress_guard* guard = nullptr);
