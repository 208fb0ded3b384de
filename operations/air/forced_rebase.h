// Units that must rebase when their base is lost.
#pragma once

// A click choosing where a unit rebases.
void forced_rebase_click(int x, int y);
