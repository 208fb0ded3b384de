// Counts of the ground and air factors standing in Russia and on the map,
// by which the USSR's collapse and the Axis garrison after it are judged.
#pragma once

// Ground and air factors controlled by the nation in hexes the USSR owns.
int factors_in_russia(int nation);
// Ground and air factors controlled by the nation anywhere on the playable map.
int factors_on_map(int nation);
// Factors in hexes the USSR owns whose controller has that alignment
// (ORDER_*): ground and air units, or ground units alone.
int side_factors_in_russia(int alignment, bool ground_only);
// A garrison unit, a ground unit of no nationality, stands in the hex.
bool hex_has_nationless_ground_unit(int x, int y);
