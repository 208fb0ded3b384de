// Where a unit that must leave its hex can go.
#pragma once

struct stack_rec;

// The nearest hex within nine hexes (and inside the square eight hexes
// around) with air room for the factors that the nation's air unit may
// enter; true with (x, y) replaced by it.
bool nearest_air_base(int& x, int& y, int nation, int factors);
// The nearest port sharing a sea area with (x, y) with naval room for the
// factors that the nation's fleet may enter (none from the canal hex while
// the canal is damaged); true with (x, y) replaced by it.
bool nearest_port(int& x, int& y, int nation, int factors);
// The nation whose bases a unit that must leave its hex looks for: an air
// unit its controller's, a fleet its own nationality's (an Italian fleet
// under German control looks as German).
int rebase_nation(const stack_rec* unit);
// The factors a unit that must leave its hex needs room for at its base:
// naval factors for a fleet, air factors for an air unit.
int rebase_factors(const stack_rec* unit);
