// Whether a nation setting up still has room for what is left in its force
// pool, judged where the set-up rules surely take its units.
#pragma once

struct nation_rec;

// Some force-pool list starts with a ground unit.
bool pool_has_ground_unit(const nation_rec& n);
// A hex the nation owns and controls (outside a special area) takes one of
// its pooled ground units under the stacking limit, or the smallest air
// counter its air factors left still cover within the air capacity.
bool setup_room_left(int nation);
