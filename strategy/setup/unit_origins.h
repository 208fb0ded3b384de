// Where each unit stood when a step began: a unit whose origin is no
// longer its hex has moved in the step.
#pragma once

// Every unit on the map takes its hex as its origin.
void record_unit_origins();
