// The computer player's grants: the United States' grant to the USSR and
// Italy's grant to Germany, queued as a person would make them.
#pragma once

// The grant step's answer of the phasing computer side, replayed at once.
void ai_make_grants();
void ai_us_grant_to_russia();
void ai_axis_partner_grant();

// BRPs the nation grants the USSR: at most 20, what the Lend-Lease route
// still carries, its BRPs and what its spending cap leaves; never below 0.
int us_grant_amount(int nation);
// BRPs Italy grants Germany in this step; 0 or less means none.
int axis_partner_grant_amount();
// Queues the grant that opens the Persian route and charges its 25 BRPs to
// the planner's limit; false when the nation's spending cap cannot pay.
bool buy_persian_route(int nation);
