// The mode machine: the pair (current_mode, current_sub_mode) moves on only
// through these calls.
#pragma once

// A value of 0 (or less) keeps that element of the pair.
void set_mode(int mode, int sub_mode);
