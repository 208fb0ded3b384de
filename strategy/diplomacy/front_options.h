// The front options of a player turn: each major of the phasing side, and
// each of its minor allies with units on the map, chooses Offensive, Pass
// or Attrition on the Eastern, Western and Mediterranean fronts in a grid
// of boxes in the hex information window. What the choices cost, and the
// Done and step back of the grid, are in strategy/diplomacy/front_option_costs.h.
#pragma once

// Builds the list of nations and the grid, and shows the first nation.
void open_front_options();
// Every front of the phasing side's majors back to Pass (Germany opens the
// 1939 war with an Offensive in the East).
void default_front_options();
// The grid's boxes show the current nation's three options.
void refresh_front_option_buttons();
// Takes the grid's boxes and picture away after the last nation.
void close_front_options();
