/*
 * Turns the year, turn_number / 4, into the ASW factor in halves and applies it by multiplying
 * before dividing.
 */
#include "strategy/production/year_factor.h"

#include "model/state/game_state.h"

int year_factor_halves() {
  switch (turn_number / 4) {
    case 4: return 3;
    case 5:
    case 6: return 4;
    default: return 2;
  }
}

int times_year_factor(int value) { return value * year_factor_halves() / 2; }

int divided_by_year_factor(int value) { return value * 2 / year_factor_halves(); }
