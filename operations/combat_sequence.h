// The order of the combat steps.
#pragma once

// Done of the sea transport moves.
void finish_sea_transport_moves();
