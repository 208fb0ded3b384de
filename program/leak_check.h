// The leak check of a sanitizer build at the end of a computer game, which
// leaves without the end-of-process check.
#pragma once

// In a build with AddressSanitizer, reports the memory nothing points to
// any more and ends the program with the sanitizer's failure status when
// there is any; in any other build it does nothing.
void check_leaks_before_exit();
