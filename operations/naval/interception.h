// Naval interception: after naval movement (and for naval missions in
// combat) the side not moving designates fleets and air against the moving
// task forces; implemented interceptions roll for success, may be
// counter-intercepted, and are resolved point by point along each target's
// route.
#pragma once

struct naval_path_rec;
struct stack_rec;
struct interception_rec;

// The click of the interception steps (button 1 the left button).
void interception_click(int x, int y, int mouse_button);
void intercept_click_adapter(int x, int y);
// The side that may intercept the moves of a minor ally in its sub-turn:
// its enemies.
int minor_intercept_side(int minor);
// Done of the interception steps.
void resolve_interceptions();
// Who may counter-intercept now, and the stage of the designation (1 the
// target, 2 an intercepting unit).
void prompt_counter_interception();
void prompt_interception_step(int stage);

// The intercepting fleet being designated reached the end of its route
// (its point, or a hex of the target's route where it stopped): it joins
// the interception's naval force.
void intercepting_fleet_arrived(naval_path_rec* route, stack_rec* fleet, int x, int y);
// Its move was called off and it is back in port.
void intercepting_move_called_off(stack_rec* fleet);

// Every implemented interception, newest first; in movement the routes are
// then done with.
void resolve_all_interceptions();
void resolve_path_interceptions(interception_rec* record);
void air_attack_on_task_force(int x, int y, int id, interception_rec* record, int point);
// 1 when the task force sails on, 0 when it is stopped or turned back.
int naval_interception_combat(int x, int y, int id, interception_rec* record, int point);
void return_intercepted_force(int id, interception_rec* record, int point);
