// The conquests a later scenario starts with, whose BRPs its opening bases
// already hold; the yearly base calculation must not count them again.
#pragma once

// 1 when the scenario's starting BRP base already counts the conqueror's
// conquest of the nation, else 0.
int conquest_in_scenario_base(int nation, int conqueror);
