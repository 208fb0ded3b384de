// In the computer's player turn the person at the machine is sometimes the
// one to act: he sets up a minor ally of his side that the computer's
// declaration brought in, picks the losses of his units, flies defensive
// air support. The computer then waits, and the message line, where the
// step's prompt already stands, says so first: "Your move: " before the
// prompt.
#pragma once

// Called as the event loop rests with nothing to do: while the computer
// alone plays the phasing side, the step waits for the person.
void say_the_person_is_to_move();
// Called as the event loop takes an input: the person's move (or the
// computer's) has begun, and the line that said it was his, prompt and
// all, is taken off; whatever his move brings (a notice, the computer's
// next step) stands over an empty line. Should the step still wait for
// him afterwards with nothing new to say, the next rest puts its prompt
// back.
void person_acts();
