// The computer side's builds of a construction phase: pool counters
// earmarked within each major's spending limit.
#pragma once

struct allocation_state;
struct enemy_force_rec;
struct force_level_rec;

// Once a build phase: the side's priorities re-ranked, its goals and every
// pool earmark cleared, and the allocation run afresh.
void allied_plan_builds();
void axis_plan_builds();
// The allocation of the side's budgets over its ranked objectives.
void allied_allocate_forces(allocation_state& books, const enemy_force_rec* enemy, const force_level_rec* levels);
void axis_allocate_forces(allocation_state& books, const enemy_force_rec* enemy, const force_level_rec* levels);
// Italian air outside western North Africa is flown by Germany while the
// two are allied and both stand; column 0 is left as it is.
void axis_set_italian_air_operators();
