// The plotted sea moves of task forces.
#pragma once

// The interception number of the route with that task-force id, 0 when no
// route has the id.
int interception_of_path(int id);
