// Saving a side's deployment as a setup script (key Shift-F7 during set-up).
#pragma once

void save_setup_script();
