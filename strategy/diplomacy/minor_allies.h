// Minor countries joining a major power.
#pragma once

// The minor joins the major: as its minor ally (nations 8, 10, 12, 16, 17,
// 19, 40, 41) or as a country it intervened in.
void activate_minor_ally(int minor, int major);
// Whether a minor may now join Germany: not while it is at war with the
// USSR and Germany is not.
bool minor_may_activate(int nation);
// At the end of a player turn, every aligned minor (Poland aside) whose
// territory holds a unit of its side's majors joins the major that entered.
void activate_entered_minor_allies();
