/*
 * Keeps the naval path records and the hex-side rules that hand steps and the route search share.
 * A path's side_set_flags name the set or sets of ocean sides its last hex was entered by;
 * entry_side_set_flags derives them from a step and step_keeps_side_set tests the next step
 * against them. Paths listed in the movement record are numbered from 1, and a finished fleet
 * carries its path's number in movement_used, which move_path_units matches.
 */
#include "operations/naval/naval_paths.h"

#include "model/map/hex_geometry.h"
#include "model/state/blocks.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "operations/naval/sea_areas.h"
#include "ui/map/map_view.h"

std::uint8_t start_side_set_flags(int x, int y) {
  // Kiel starts a path with both sets open; any other hex with the first set only.
  return x == KIEL_X && y == KIEL_Y ? PATH_FIRST_SET | PATH_SECOND_SET : PATH_FIRST_SET;
}

std::uint8_t entry_side_set_flags(int x, int y, int direction) {
  const hex_rec& h = hex_at(x, y);
  // A hex is entered through the side opposite the step's direction; side d is bit d-1 of each
  // set, so side 3 is bit value 4.
  unsigned side = 1u << (opposite_direction(direction) - 1);
  return static_cast<std::uint8_t>(((hex_ocean_sides(h) & side) ? PATH_FIRST_SET : 0) |
                                   ((hex_ocean_sides_second(h) & side) ? PATH_SECOND_SET : 0));
}

bool step_keeps_side_set(int flags, int x, int y, int direction) {
  const hex_rec& h = hex_at(x, y);
  unsigned side = 1u << (direction - 1);
  return ((flags & PATH_FIRST_SET) && (hex_ocean_sides(h) & side)) ||
         ((flags & PATH_SECOND_SET) && (hex_ocean_sides_second(h) & side));
}

bool path_sea_area_allows(const naval_path_rec* path, int x, int y) {
  return sea_areas_connect(static_cast<int>(hex_water_fronts(hex_at(x, y))), path->common_areas);
}

naval_path_rec* new_naval_path(int x, int y) {
  movement_work_rec* work = movement_work();
  // The path starts with one point, the selected hex; its common sea areas are those shared by
  // that hex and the given (x, y).
  naval_path_rec* path = new_record<naval_path_rec>(40);
  path->point_count = 1;
  path->points[0] = {static_cast<std::uint8_t>(work->selected_x), static_cast<std::uint8_t>(work->selected_y)};
  if (work->selected_unit) {
    path->nation = work->selected_unit->controller;
    path->mission = work->selected_unit->mission;
  }
  path->common_areas = static_cast<std::uint8_t>(common_sea_areas(x, y, work->selected_x, work->selected_y));
  path->side_set_flags = start_side_set_flags(work->selected_x, work->selected_y);
  return path;
}

void append_naval_path(naval_path_rec*& list, naval_path_rec* path) {
  path->next = nullptr;
  if (!list) {
    path->id = 1;
    list = path;
    return;
  }
  naval_path_rec* last = list;
  while (last->next) last = last->next;
  // Each new path takes the tail's id plus one; freeing a path does not renumber the rest.
  path->id = last->id + 1;
  last->next = path;
}

void free_naval_path(int id) {
  movement_work_rec* work = movement_work();
  if (!work) return;
  for (naval_path_rec** link = &work->path_list; *link; link = &(*link)->next)
    if ((*link)->id == id) {
      naval_path_rec* path = *link;
      *link = path->next;
      // current_path is cleared so it does not point at the freed record; an unknown id frees
      // nothing.
      if (work->current_path == path) work->current_path = nullptr;
      delete_naval_path(path);
      return;
    }
}

namespace {

void set_path_marks(const naval_path_rec* path, bool on) {
  for (int i = 0; i < path->point_count; ++i) {
    hex_rec& h = hex_at(path->points[i].x, path->points[i].y);
    h.marks = static_cast<std::uint8_t>(on ? h.marks | HEX_MARK_STEP : h.marks & ~HEX_MARK_STEP);
    redraw_hex(path->points[i].x, path->points[i].y);
  }
}

}  // namespace

void mark_path_hexes(const naval_path_rec* path) { set_path_marks(path, true); }
void unmark_path_hexes(const naval_path_rec* path) { set_path_marks(path, false); }

void move_path_units(int id, int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  stack_rec* moving = nullptr;  // in their order, the top one first
  stack_rec** tail = &moving;
  for (stack_rec** link = &hex_at(x1, y1).units; *link;) {
    stack_rec* u = *link;
    // Only units tagged with this id move; the others keep their places.
    if (u->movement_used != id) {
      link = &u->next;
      continue;
    }
    *link = u->next;
    u->next = nullptr;
    *tail = u;
    tail = &u->next;
  }
  if (moving) {
    *tail = hex_at(x2, y2).units;
    hex_at(x2, y2).units = moving;
  }
  redraw_hex(x1, y1);
  redraw_hex(x2, y2);
}

void move_path_units_to_end(int x, int y, const naval_path_rec* path) {
  const naval_point& end = path->points[path->point_count - 1];
  move_path_units(path->id, x, y, end.x, end.y);
}

void place_unit_in_hex(stack_rec* unit, int x, int y) { push_unit(hex_at(x, y).units, unit); }

// True at the first naval unit the nation controls, scanning the whole map.
bool nation_has_fleet_on_map(int nation) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_NAVAL && u->controller == nation) return true;
  return false;
}
