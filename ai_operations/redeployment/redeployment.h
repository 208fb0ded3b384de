// The computer player's strategic redeployment, by the priority of its
// objectives.
#pragma once

// The whole redeployment of the phasing side: the opening moves, then four
// passes over its objectives from the top priority down.
void ai_redeploy_by_priority();
bool objective_has_sr_capacity(int objective, int side);
// Replays the queued clicks of the computer's redeployments; a unit a
// refused move left picked is then let go, as a person would, by a click
// on its own hex, so that the next unit's clicks are not taken for its
// destinations.
void replay_sr_clicks();
void ai_sr_for_objective(int objective, int side);
// No enemy next to the hex, and no hostile hex within two land steps.
bool hex_quiet_for_objective(int x, int y, int nation, int goal);
