// The snapshot of every hex's controller taken before units move, and the
// fortress-lost state kept beside it while a movement lasts.
#pragma once

// Copies every hex's controller into its snapshot, keeping the fortress state.
void snapshot_hex_control();
// Forgets which fortresses were levelled in this movement.
void clear_hex_capture_flags();
