// Air factors beyond what a hex can base are lost at the end of the turn.
#pragma once

// In every hex, air units are reduced until the hex's air factors fit its
// capacity for their controller.
void eliminate_excess_air();
