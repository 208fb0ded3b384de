// The movement work record: the state of a player turn's movement and
// combat steps (work buffer type WORKBUF_MOVEMENT).
#pragma once

// not built yet: the fields come with the movement steps.
struct movement_work_rec {};
