// The BRPs the USSR loses once to whoever takes Leningrad and Moscow.
#pragma once

// When Leningrad (29,3) or Moscow (34,7) is held by a nation other than the
// USSR, that city's BRPs pass once from the USSR (not below 0) to its
// holder. Runs at the end of every change of hex control.
void transfer_russian_city_brps();
