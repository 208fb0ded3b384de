// The small rules of BRP grants: who may take part, how far a grant may
// go, and how many escorts it needs by sea.
#pragma once

struct grants_work_rec;

constexpr int NO_GRANT_PAIR = -1;
// Most BRPs one grantor may send one recipient in a step (and all grantors
// together the USSR), and the Lend-Lease caps: per grant and on the way.
constexpr int GRANT_STEP_LIMIT = 40;
constexpr int LEND_LEASE_GRANT_LIMIT = 20;
constexpr int LEND_LEASE_WAITING_LIMIT = 40;
// A 9-factor fleet escorts up to 20 BRPs by sea.
constexpr int BRPS_PER_ESCORT = 20;
constexpr int ESCORT_FACTORS = 9;

// The bit of a major in the grants-made masks (Germany 1, Italy 2,
// France 4, USA 8, Britain 16, USSR 32); 0 for any other nation.
int grant_nation_bit(int nation);
// Index of the pair amount of grantor g to recipient r: Allied majors at
// 4g + r - 5, Axis majors at 4g + r - 9; NO_GRANT_PAIR across the sides.
int grant_pair_index(int g, int r);
// The nation is allied to some major of the phasing side.
int has_grant_partner(int nation);
// Escorts (and SRs) a grant of n BRPs needs by sea: 1 up to 20, 2 above.
int escorts_needed(int n);
// The largest grant of g to r by the method in this step, never below 0.
int grant_maximum(const grants_work_rec& work, int g, int r, int method);
// The grantor's BRPs granted this year (schedule set 0).
int brps_granted_this_year(int nation);
