// The strength of anti-submarine warfare by year: ASW counts once until
// 1942, half again in 1943, double in 1944 and 1945, and once from 1946.
// Held in halves so that every product stays a whole number, each truncated
// toward zero as the rules require.
#pragma once

// The year's factor in halves: 2, 3 or 4.
int year_factor_halves();
// trunc(value x factor) and trunc(value / factor).
int times_year_factor(int value);
int divided_by_year_factor(int value);
