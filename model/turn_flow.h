// The flow of a player turn from step to step.
#pragma once

// Done of the declarations of war: on to the next diplomacy step.
void finish_declarations();
