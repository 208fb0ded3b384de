// What a convoy loses when its fleets are sunk under it: the factors its
// surviving fleets can no longer carry, and the return of its cargo to port.
#pragma once

struct stack_rec;
struct naval_path_rec;

// The surviving fleets of the task force on route `id` can carry two
// factors (sea transport) or three (invasion) less per naval factor lost:
// the excess cargo is eliminated. Fatal 46 when no route has the id.
void apply_transport_losses(int id, stack_rec* fleets);
// e factors of the route's cargo eliminated: air factors first, up to the
// number the player picks, then whole units from the head of the list.
void eliminate_carried_factors(naval_path_rec* route, int e);
// Removes that many air factors from the air units of the list.
void eliminate_carried_air(int factors, stack_rec*& list);
// The cargo whose mission word is above the threshold goes back to the
// route's start until f factors have gone: 0 then, else what was missing.
int return_path_units(naval_path_rec* route, int threshold, int f);
