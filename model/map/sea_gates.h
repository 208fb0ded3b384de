// The hexes where one sea opens into another and that the rules name by
// place: the Suez canal and Gibraltar.
#pragma once

constexpr int SUEZ_X = 33, SUEZ_Y = 38;
constexpr int GIBRALTAR_X = 4, GIBRALTAR_Y = 26;
