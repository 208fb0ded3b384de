// The Lend-Lease route to the USSR through Persia, open while Allied majors
// hold both its ends.
#pragma once

// 1 when an Allied major holds (43,28) or (44,28) and also (42,20), (42,17)
// or (47,23); 0 when cut. With the USSR no Allied major the amounts
// waiting for it are dropped and the route counts as cut.
int lend_lease_route_status();
