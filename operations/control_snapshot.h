// The snapshot of every hex's controller taken before units move.
#pragma once

void snapshot_hex_control();
