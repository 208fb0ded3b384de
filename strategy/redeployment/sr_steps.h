// The steps of one strategic redeployment, shared by the files of the SR
// step: choosing the unit, choosing where it goes, and paying.
#pragma once

struct redeploy_work_rec;
struct stack_rec;

// State 1: a click on a unit to redeploy (or on one that has, to abort).
void sr_select_unit(redeploy_work_rec& work, int x, int y);
// State 2: a click on a destination (or on the unit's hex, to cancel).
void sr_choose_destination(redeploy_work_rec& work, int x, int y);
// The SR is paid (a second one first when it costs two) and the record
// cleared.
void charge_sr(redeploy_work_rec& work, stack_rec* unit);
// The record is cleared for the next unit.
void clear_sr_record(redeploy_work_rec& work);
// Asks a question; a computer-run phasing side takes No without asking.
bool sr_question(const char* text);
bool phasing_side_computer_run();
// A question the computer answers ahead with a queued key when ai_sr_mode
// is 5.
bool sr_question_answered_ahead(const char* text, int ahead_answer);
