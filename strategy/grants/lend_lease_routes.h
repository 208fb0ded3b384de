// The Lend-Lease route to the USSR: whether it is open, the delivery of the
// BRPs booked in the grant step, their charging and their recall, and the
// overland route of the grant step.
#pragma once

// At the opening of each Allied grant step: the booked BRPs (and any frozen
// earlier) reach the USSR when the route is open; when it is cut they are
// frozen until it opens or the grantors recall them.
void deliver_lend_lease();
// Each grantor with BRPs on the way pays one SR for them.
void charge_lend_lease_srs();
// The grantors take back the BRPs not yet delivered.
void recall_lend_lease();
// 1 when a hex of the overland route is in Soviet supply and linked by sea
// to an Allied major's Mediterranean coast.
int overland_lend_lease_route_open();
int allied_sea_link_to(int x, int y);
