#include "model/rules/turn_hand_on.h"

namespace {

void nothing_to_hand_on() {}

}  // namespace

turn_hand_on_calls hand_on = {nothing_to_hand_on, nothing_to_hand_on, nothing_to_hand_on, nothing_to_hand_on};
