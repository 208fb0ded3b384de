// Air missions: the offensive missions of the side moving (counter-air,
// ground support, attacks on fleets in port), the defender's defensive air
// support and the attacker's interception of it. The same click serves the
// air steps of exploitation; fleets clicked in these steps go to the naval
// mission and interception handlers.
#pragma once

#include <cstdint>

// The mission the computer player gives the next air unit it sends on an
// offensive mission (MISSION_COUNTER_AIR or MISSION_GROUND_SUPPORT); 0 asks.
extern std::int32_t ai_air_mission;

// A click in an air mission step: picks an air unit, then its target hex.
void air_mission_click(int x, int y);
// Done of the offensive air missions: the counter-air missions are flown
// and the defender gives defensive air support.
void finish_offensive_missions();
// Done of the defensive air support step: the attacker may intercept it.
void finish_das_step();
// Done of the interception of defensive air support: the interceptions
// are flown, then the sea transports land.
void finish_das_interception();
// The defender counter-intercepts the naval interceptions.
void start_naval_interception_step();
// The air unit picked for a mission is let go.
void deselect_mission_unit();
// A war declared this turn is confirmed by the air units over the enemy and
// the invasion fleets with him.
void clear_dow_pending_by_mission();
