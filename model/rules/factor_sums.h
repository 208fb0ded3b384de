// Factor sums of unit lists and the force-pool counters that best fit a
// number of factors, shared by combat, loss taking and conquest.
#pragma once

struct stack_rec;

// The factors a unit counts for: ground and air units their type's
// factors, fleets their naval factors, every other kind 0.
int unit_factors(const stack_rec* unit);

int stack_factors(const stack_rec* list);
// Ground units that are not airdropped or seaborne invaders; the nation is
// not used.
int stack_ground_factors(int nation, const stack_rec* list);
// Air units on ground support whose controller is not (is) at war both
// ways with the nation; for Poland, at war with East Europe counts too.
int friendly_air_support_factors(int nation, const stack_rec* list);
int enemy_air_support_factors(int nation, const stack_rec* list);
// The units on ground support when there are any, else the unused ones
// (else all of them).
int mission_or_unused_factors(const stack_rec* list);
int mission_or_all_factors(const stack_rec* list);

constexpr int NO_POOL_SLOT = 999;
// The force-pool slot whose head unit is a fleet (an air unit) with the
// largest factors not above max; the higher slot on equal factors;
// NO_POOL_SLOT when none.
int largest_pool_fleet(int nation, int max);
int largest_pool_air(int nation, int max);
