// Ending the program on a request from outside (SIGTERM, SIGINT) while it
// cannot look at its own loop, as while a modal error box stands.
#pragma once

// From now on such a request ends the program at once with status
// 128 + the signal, and first kills the processes the calling thread
// started (the box may be shown by a child process of its own).
void end_at_once_on_request();
