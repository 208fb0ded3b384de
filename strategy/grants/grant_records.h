// The grant records of the majors' first build sets.
#pragma once

// With a non-zero flag the grants-made masks of majors 1..6 are cleared;
// then every major's BRPs granted this year become 0.
void reset_grant_records(int flag);
