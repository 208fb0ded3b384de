// The BRPs the USSR loses once to whoever takes Leningrad and Moscow.
#pragma once

// When Leningrad (29,3) or Moscow (34,7) is held by a nation other than the
// USSR, that city's BRPs pass once from the USSR (not below 0) to its
// holder. Runs at the end of every change of hex control.
void transfer_russian_city_brps();
// 1 when the USSR controls the hex and a safe path for Soviet units joins it
// to Moscow (34,7) or to an eastern edge hex of rows 0..25.
int soviet_hex_linked_east(int x, int y);
