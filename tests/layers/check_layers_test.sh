#!/usr/bin/env bash
# The include check on a small tree: an include that looks down passes, one
# that looks up fails and is printed, in a source file or a header, and a
# folder on the same floor may be included.
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,model,ui,operations,strategy,scripts}
cat > "$tree/README.md" <<'README'
```layers
operations strategy   steps
ui                    screens
model                 rules
platform              machine
```
README
echo '#include "platform/gfx.h"' > "$tree/model/units.cpp"
echo '#include "strategy/supply.h"' > "$tree/operations/moves.cpp"
echo '#include <vector>' > "$tree/ui/screen.cpp"
fail() { echo "FAILED: $*"; exit 1; }

"$check" "$tree" || fail "downward and same-floor includes are refused"

echo '  #include "ui/messages.h"' >> "$tree/model/units.cpp"
out=$("$check" "$tree" 2>&1) && fail "an upward include passes"
grep -q 'model/units.cpp:2:  #include "ui/messages.h"' <<<"$out" || fail "the offending line is not printed: $out"

echo '#include "platform/gfx.h"' > "$tree/model/units.cpp"
echo '#include "operations/moves.h"' > "$tree/platform/host.h"
out=$("$check" "$tree" 2>&1) && fail "an upward include in a header passes"
grep -q 'platform/host.h:1:#include "operations/moves.h"' <<<"$out" || fail "the offending header line is not printed: $out"
echo "check-layers: all cases pass"
