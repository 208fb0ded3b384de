// Lists of nation names in columns of eight below a header, drawn by the
// declarations-of-war panel and the list of declarations of war. (x, y) is
// where the next name goes, `count` the names in the current column and
// `widest` the widest text of that column; all four move on as names are
// drawn.
#pragma once

// The space between two columns of names.
constexpr int NAME_COLUMN_GAP = 15;
// From the top of one name to the next.
constexpr int NAME_STEP = 9;

// Every nation whose relation nibble from `nation` is `wanted` and that is
// not conquered.
void draw_relation_list(int nation, int& x, int& y, int& count, int& widest, int wanted);
// Every conquered nation whose occupier is `nation`.
void draw_conquered_list(int nation, int& x, int& y, int& count, int& widest);
