/*
 * Walks from the given node along parent and makes a heap copy of each; both next and parent of a
 * copy point to the following copy.
 */
#include "model/map/path_list_copy.h"

#include "model/map/path_search.h"

path_node_rec* copy_path_list(const path_node_rec* head) {
  path_node_rec* first = nullptr;
  path_node_rec* last = nullptr;
  for (const path_node_rec* n = head; n; n = n->parent) {
    path_node_rec* copy = new_path_node(n->x, n->y, n->spare, n->g, n->h, n->f, nullptr);
    if (last) {
      last->next = copy;
      last->parent = copy;
    } else {
      first = copy;
    }
    last = copy;
  }
  return first;
}
