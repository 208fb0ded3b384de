// The grants work record (work buffer type WORKBUF_GRANTS).
#pragma once

// not built yet: the fields come with the grant step.
struct grants_work_rec {};
