// The computer player's spending limits: the BRPs the planner may commit
// for each major in one player turn. Apart from the nation's own spending
// cap (nation_rec::spending_limit), which bounds it.
#pragma once

#include <cstdint>

extern std::int32_t ai_spending_limit[7];  // per major 1..6

// The limit of one major from its BRPs, the season and its cap.
void compute_spending_limit(int nation);
// Recomputes the limits of the phasing side's majors (every major during
// set-up) after their economies changed.
void update_spending_limits();
// Under debug_mode, a box per unconquered major of the side with its limit.
void show_spending_limits(int side);
void show_spending_limit(int nation);
