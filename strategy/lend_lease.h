// Lend-Lease to the USSR: its route through Persia and the grants pending.
#pragma once

// 1 while the Persian route is open, 0 when it is cut.
int lend_lease_route_status();
// The Actions menu's "Recall Lend-Lease Grant": the pending grants go back
// to the majors that made them.
void recall_lend_lease();
