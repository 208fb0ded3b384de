// Declarations of war: the first step of every player turn, in which each
// major of the phasing side may declare war on another nation.
#pragma once

// BRPs a declaration of war costs: on a neutral minor, on anyone else.
constexpr int DOW_COST_MINOR = 10;
constexpr int DOW_COST_MAJOR = 35;

// A click on a country to declare war on (the left button; another button
// shows the hex).
void declare_war_click(int x, int y, int mouse_button);
// The chosen declarer declares war on the owner of hex (x, y) (or on whom
// that country stands for) after the rule checks and the player's yes. 1
// when the step may go on (declared, or answered No), 0 when refused.
int declare_war(int x, int y);
// Whether the declarer of the work record may declare war on its target: 1
// allowed, with the cost written into the record; 0 refused, with the
// reason shown when `report` is set.
int check_declaration_of_war(int report);
// The declaration of war of `declarer` on `target` lapses: the wars it
// began end, and a minor that joined no side goes back to neutrality with
// its units off the map.
void cancel_declaration_of_war(int declarer, int target);
