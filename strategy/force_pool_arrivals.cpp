#include "strategy/force_pool_arrivals.h"

// not built yet: the arriving units stay in their schedule.
void deliver_arrivals(int, int) {}
