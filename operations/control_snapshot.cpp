#include "operations/control_snapshot.h"

// not built yet: no snapshot is taken.
void snapshot_hex_control() {}
