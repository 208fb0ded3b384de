#include "strategy/lend_lease.h"

// not built yet: the route counts as open and no grant is pending.
int lend_lease_route_status() { return 1; }
void recall_lend_lease() {}
