// The ranking of a computer-run side's priorities.
#pragma once

void allied_rank_priorities();
void axis_rank_priorities();
