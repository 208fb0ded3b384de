// The computer side's builds of a construction phase: pool counters
// earmarked within each major's spending limit.
#pragma once

void allied_plan_builds();
void axis_plan_builds();
