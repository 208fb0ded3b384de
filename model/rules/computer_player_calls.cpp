/*
 * Fills every slot of the table with a routine that does nothing, so a call made before the real
 * routines are put in does nothing.
 */
#include "model/rules/computer_player_calls.h"

namespace {

void nothing_asked() {}

}  // namespace

computer_player_calls computer_player = {nothing_asked, nothing_asked, nothing_asked, nothing_asked,
                                         nothing_asked, nothing_asked, nothing_asked, nothing_asked,
                                         nothing_asked, nothing_asked, nothing_asked};
