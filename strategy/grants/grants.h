// Grants and the Murmansk convoy.
#pragma once

// Done of the grant step.
void grant_step_done();
// A click on an escort of a grant.
void grant_escort_click(int x, int y);
// Opens the grant step after the phasing side's construction.
void start_grant_phase();
