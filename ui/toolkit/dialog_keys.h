// What the keys Done ('d'), Yes ('y'), No ('n'), Ok ('o' or Enter) and the
// number chooser's plus and minus ('+', '-') do
// while a modal dialog is up: each presses the dialog's button as a click on
// it would, so a key the computer opponent queues answers a dialog exactly
// as a person's click does. Enter, and the O the computer replays, also
// press Yes of a question; a person's O does not, a question having no Ok.
#pragma once

// Runs the key for the dialog that is up; 1 when the key meant something to
// it, else 0 (also when no dialog is up).
int dialog_key_command(int ascii);
