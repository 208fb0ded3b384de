// A person playing one side against the computer, pressed through with
// Done and the first legal pick: he sets up his nations (a minor ally of
// his side in the computer's turn included) and makes his side's year
// purchases, and in the computer's turns reads its notices and answers
// only what is put to him.
#pragma once

// What the person does on one pump of the event loop while the computer
// plays `computer_side`. True when the pump was the computer's to play
// and the person answered only what it put to him.
bool person_against_computer_pump(int computer_side);
