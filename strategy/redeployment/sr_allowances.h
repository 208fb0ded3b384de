// The strategic-redeployment allowances of the majors: how many SRs each
// has left this turn, who pays for a unit's SR, and the US units already
// sent out of the US Box.
#pragma once

struct stack_rec;

// The SRs each major may make in a player turn.
constexpr int SR_ALLOWANCE[7] = {0, 5, 7, 10, 6, 9, 5};

// SRs the USA had already spent (on Lend-Lease escorts) when the SR step
// opened; counted against its units leaving the US Box.
extern int us_sr_left;
// Set by the computer player around its own SR clicks (3 or 5), 0 while a
// person plays: 3 and 5 take No to the lending and strait questions, 5 also
// answers the escort and air-hop questions ahead.
extern int ai_sr_mode;

// Every major's allowance starts again.
void reset_sr_allowances();
// SRs left to the nation; 0 for anything that is not a major.
int sr_left_of(int nation);
// The nation spends n SRs when it has them; false (nothing spent) when it
// is no major or has fewer left.
bool spend_srs(int nation, int n);
// An SR given back (an aborted SR), never above the allowance.
void refund_sr(int nation);
// The major that pays for the unit's SR: Germany for Vichy French units,
// the controller when it is a major, else the major that controls the
// minor; 0 when none does.
int sr_paying_major(const stack_rec* unit);
// Takes us_sr_left as the SR step opens.
void note_us_srs_spent();
// Units that began the turn in the US Box and stand outside it, plus the
// SRs the USA spent while it has Lend-Lease on the way.
int us_units_deployed();
