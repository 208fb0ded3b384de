// Answers the computer player gives to questions, notices and steps by
// queuing the key a person would press.
#pragma once

// 'y' for a non-zero answer, 'n' for 0, for the next yes/no question.
void queue_yes_no_key(int answer);
// 'o', closing the next message box as its OK button would.
void queue_ok_key();
// 'd', ending the waiting step or chooser with its Done.
void queue_done_key();
// n presses of '+' (none for n <= 0) and 'd': the number chooser takes n,
// or its maximum when that is smaller.
void queue_amount_keys(int amount);
// 'd' as the close of a computer step; under debug_mode nothing, so that the
// person reading the traces presses Done.
void queue_ai_done();
