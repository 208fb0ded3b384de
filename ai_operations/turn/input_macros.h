// Batches of synthetic input the computer player queues for the event loop
// to replay through a person's handlers: presses of fixed screen buttons,
// front-option picks, unit placements and clicks on marked hexes.
#pragma once

// a presses of the strategic-warfare purchase's left increment (the Axis's
// interceptors, the Allies' ASW), then b of its right one (submarines,
// SAC); a count of 0 or less presses nothing.
void queue_sw_purchase_axis(int interceptors, int submarines);
void queue_sw_purchase_allied(int asw, int sac);
// One click in the front-options grid for each front whose value is 1
// (Offensive), 2 (Pass) or 3 (Attrition), Eastern front first; any other
// value leaves the front alone.
void queue_front_option_clicks(int east, int west, int med);
// Declares the nation's war on the objective at once: its flag in the
// declarations step's bar, the objective's key hex and 'y', replayed now.
// A declaration the rules refuse leaves the bar as it was.
void queue_declaration_of_war(int nation, int objective);
// Picks the pool slot (17: the air-base key) and clicks the hex, as the
// set-up and build steps take a placement.
void queue_place_unit(int slot, int x, int y);
// queue_place_unit for the hex named by a map label.
void ai_place_at_label(int slot, const char* letters, const char* number);
// The nation's place in the grant step's flag bar, -1 when it has none.
int grant_flag_index(int nation);
// The grant step's flag bar: the grantor's flag, the recipient's flag, then
// n presses of the amount chooser's plus (none for n <= 0) and Done; a
// nation the bar does not show gets no click.
void queue_grant(int grantor, int recipient, int amount);
// A grant to the USSR: the two flags and Ok for the route's question.
void queue_grant_to_russia(int grantor);
// n presses of the amount chooser's plus when n > 0, then Done.
void queue_amount_clicks(int amount);
// A click on the first hex marked as an air-base or port candidate (the
// first click ends the rebase, so one is all it takes); false when none is.
bool queue_marked_base_click();
