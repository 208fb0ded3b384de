// Answers the computer player gives to questions and notices by queuing the
// key a person would press.
#pragma once

// 'y' for a non-zero answer, 'n' for 0, for the next yes/no question.
void queue_yes_no_key(int answer);
// 'o', closing the next message box as its OK button would.
void queue_ok_key();
// 'o', closing the attrition front chooser with the choice it shows.
void ai_accept_attrition_fronts();
