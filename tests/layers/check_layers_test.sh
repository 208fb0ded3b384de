#!/usr/bin/env bash
# The include check on a small tree: an include that looks down passes, one
# that looks up fails and is printed, in a source file or a header, and a
# folder on the same floor may be included. A routine table is filled only
# in the wiring file that the README names.
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,model,ui,operations,strategy,scripts,program}
cat > "$tree/README.md" <<'README'
```layers
program               entry
operations strategy   steps
ui                    screens
model                 rules
platform              machine
```

```wiring
program/wiring.cpp
map_view
loop_calls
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
echo '#include "platform/gfx.h"' > "$tree/platform/host.h"
cat > "$tree/program/wiring.cpp" <<'CPP'
void wire() {
  map_view = {show_hex};
  loop_calls.run_key_command = run_key_command;
}
CPP
echo 'map_view_calls map_view = {no_hex};' > "$tree/model/map_view.cpp"
echo 'if (map_view == nothing) return;' >> "$tree/model/map_view.cpp"
"$check" "$tree" || fail "the tables' definitions or their fills in the wiring file are refused"

echo 'struct answer { answer() { map_view = {show_hex}; } } answering;' > "$tree/ui/map.cpp"
out=$("$check" "$tree" 2>&1) && fail "a static installer outside the wiring file passes"
grep -q 'ui/map.cpp:1:struct answer' <<<"$out" || fail "the installer's line is not printed: $out"

printf 'void keys() {\n  loop_calls.run_key_command = run;\n}\n' > "$tree/ui/map.cpp"
out=$("$check" "$tree" 2>&1) && fail "a table's entry filled outside the wiring file passes"
grep -q 'ui/map.cpp:2:  loop_calls.run_key_command = run;' <<<"$out" || fail "the fill is not printed: $out"
echo "check-layers: all cases pass"
