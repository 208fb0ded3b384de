// Booking a grant's BRPs and giving up a grant not yet booked.
#pragma once

// The grantor pays n BRPs toward the recipient: this step's pair amount,
// its BRPs granted this year, its BRPs and its BRPs spent.
void pay_grant(int grantor, int recipient, int n);
// An ordinary grant: paid, received at once, and marked in the grantor's
// grants-made mask so that the recipient never grants back.
void make_ordinary_grant(int grantor, int recipient, int n);
// Ends the grant under way: a held escort is freed with its SR, the
// escorts and nations chosen are forgotten, and BRPs set aside for a grant
// that was never booked go back; the step waits for the next grant.
void release_grant();
