// A test whose game waits for an input that nobody gives (a question with no
// answer left, a step whose rule a fault broke) ends its test program at
// once, naming the test and where the game stood, instead of waiting for
// ever.
#pragma once

// Watches every pump of the test program from now on.
void limit_waiting_in_tests();
