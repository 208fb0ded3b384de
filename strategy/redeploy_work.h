// The strategic-redeployment work record (work buffer type WORKBUF_REDEPLOY).
#pragma once

// not built yet: the fields come with the redeployment step.
struct redeploy_work_rec {};
