#include "operations/combat_odds.h"

// not built yet: the combat tables; this is their column lookup alone.
int odds_column(float ratio) {
  if (ratio < 0.25f) return 8;
  if (static_cast<double>(ratio) < 1.0 / 3.0) return 0;
  if (ratio < 0.5f) return 1;
  if (ratio < 1.0f) return 2;
  if (ratio < 2.0f) return 3;
  if (ratio < 3.0f) return 4;
  if (ratio < 4.0f) return 5;
  if (ratio < 5.0f) return 6;
  return 7;
}

// not built yet: the combat record; no attack is ever set up.
int attack_odds_strengths(int*, int*) { return 0; }
