// The USSR's collapse: its offer of surrender when the Axis stands in Russia
// in strength, and the garrison the Axis must keep there once it has fallen.
#pragma once

constexpr int USSR_SURRENDER_FACTORS = 50;
constexpr int RUSSIAN_GARRISON_FACTORS = 45;
constexpr int RUSSIAN_GARRISON_GROUND_FACTORS = 30;
constexpr int CITY_LOSS_BRPS = 15;

// Holding 1, `request` asks for the factors the USSR must build to stave off
// surrender: the answer is 1 and the count comes back in it while the rule
// applies. Null (or holding anything else) the surrender is offered when the
// rule applies: 1 when the Axis accepts. 2 when the USSR, still an Allied
// major, has no ground or air factors left on the map outside its own
// Allied turn (or after the offer was made); else 0.
int check_ussr_surrender(int* request);
// Once the USSR has fallen: 1 when the Axis garrison in Russia is short and
// a garrison unit took the first free Soviet objective, else 0.
int check_russian_garrison();
