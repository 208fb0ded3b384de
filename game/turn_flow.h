// The frame of game turns and player turns: who moves first, the start and
// the end of each player turn, the turn advance with the US entry, the
// Soviet permission to declare war, arrivals and the year start.
#pragma once

constexpr int US_ENTRY_COST = 35;

// After the set-up of a new game.
void start_first_turn();
void start_game_turn();
// Sets first_side and phasing_side.
void decide_first_side();
void start_player_turn();
void start_declarations();
// Done of the declarations of war: on to the next diplomacy step.
void finish_declarations();
// The last step of every player turn and of every minor ally's movement.
void end_player_turn();
// The United States enters the war on the Allied side.
void us_enters_war();
// Airborne units away from any base, capital, objective, port or city get
// their mark set.
void mark_airborne_bases();
// "Paris", "London", "Moscow", "Berlin", "Rome"; "Poughkeepsie" otherwise.
const char* capital_name(int nation);
