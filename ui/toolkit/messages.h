// Numbered message texts, the message line and the screen's side of fatal
// errors.
//
// Rule refusals are lines of "error.txt", prompts lines of "mess.txt" and
// fatal conditions lines of "critfail.txt"; callers pass only the number and,
// for some fatal errors, the values to put into the line.
#pragma once

#include <cstdint>

#include "model/files/fatal_errors.h"

// The text the message line (window 9) shows, at most 149 characters, and
// where the current line is kept while an error line is shown over it.
constexpr int MESSAGE_LINE_BYTES = 150;
constexpr int SAVED_MESSAGE_LINE_BYTES = 180;
extern char message_line_text[MESSAGE_LINE_BYTES];
extern char saved_message_line[SAVED_MESSAGE_LINE_BYTES];

// Puts the text (cut to 149 characters) on the message line and redraws it.
void set_message_line(const char* text);
// The prompt with a count put into it ("Select up to %d ...").
void set_message_line_count(const char* format, int n);
// Shows the text with the refusal sound for 81 ticks of the 40 Hz clock
// (about two seconds), then the line shown before it again.
void show_error_line(const char* text);
// The error line with a nation's name put into it ("You can only move %s
// units!"); an unknown nation's name is left blank.
void error_line_with_name(const char* format, int nation);
// Line n of "error.txt" as an error line.
void show_error_message(int n);
// Line n of "error.txt" with the refusal sound, left on the message line
// until the next message replaces it.
void show_lasting_error_message(int n);
// Line n of "mess.txt" on the message line; a "mess.txt" that is missing
// or ends before line n stops the game naming the file.
void show_mess_message(int n);
// Waits n seconds (n * 40 + 1 changes of the 40 Hz clock), doing the idle work.
void pause_seconds(int n);

// Shows a fatal error in a box (where the host has a desktop), sets the
// start-up video mode again and releases the game data and the work buffers:
// the program's fatal reporter.
void report_fatal_on_screen(const char* text);
