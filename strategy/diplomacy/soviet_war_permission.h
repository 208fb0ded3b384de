// The Eastern-front garrison that lets the USSR declare war on Germany, and
// the Soviet declarations of war that lapse when they lead to nothing.
#pragma once

// Ground and air factors Germany must keep on the Eastern front.
constexpr int EAST_FRONT_GARRISON = 20;

// In the Axis turn of the 1939 and campaign games, with Germany short of
// its Eastern garrison: kinds 0 and 1 free the USSR to declare war on
// Germany and say so, kind 2 warns the Axis player, kind 4 says nothing.
void check_soviet_dow_permission(int kind);
// Each Soviet declaration still pending: settled when the USSR holds some of
// the country, cancelled when an Axis major's unit stands in it.
void settle_soviet_dow_captures();
// Factors of German-controlled ground and air units in hexes of the Eastern
// land front, nations 16 and 19 aside.
int german_factors_on_east_front();
