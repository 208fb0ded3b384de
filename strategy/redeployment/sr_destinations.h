// Where a strategically redeployed unit may go: the pact line, the Russian
// garrison, the US Box's destinations and the minor countries' rules.
#pragma once

struct stack_rec;

// Who still holds the West for units leaving the US Box: 99 France and
// Britain, 2 Britain alone, 1 France alone, 42 neither.
int west_conquest_code();
// A first deployment from the US Box to a hex of the nations the code names
// (Britain only up to row 12).
bool initial_deployment_destination_ok(int x, int y);
// A port on the West front.
bool west_front_destination_ok(int x, int y);
// An SR out of the US Box: a French hex or a British hex of a row below 12
// while both are in play, the one left when the other has fallen, any West
// land hex when both have.
bool us_box_sr_destination_ok(int x, int y);
// The USSR has fallen and the Axis garrison in Russia is below 45 factors
// or below 30 ground factors.
bool russian_garrison_short();
// Before war with the USSR, German units stay out of the Soviet side of
// the pact line.
bool crosses_pact_line(int controller, int x, int y);
// A minor's unit stays where its country's rules allow: 0 when it may,
// else the refusal text.
const char* minor_unit_refusal(const stack_rec* unit, int x, int y);
