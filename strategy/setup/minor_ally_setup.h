// The set-up of minor countries that joined a side this turn (and of Vichy
// France after its creation), before the front options.
#pragma once

// Queues every nation with forces to set up and makes the first queued
// nation current; with nobody queued the front options follow at once.
void setup_new_minor_allies();
// Vichy France's fleets come out of its pool by size, 9 factors first,
// until its naval factors to place are used up, into the stack at Toulon.
void setup_vichy_fleet();
