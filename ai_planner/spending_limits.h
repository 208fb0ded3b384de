// The computer player's spending limits of the majors.
#pragma once

// Recomputes the limits of the phasing side's majors (every major during
// set-up) after their economies changed.
void update_spending_limits();
