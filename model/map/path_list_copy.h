// A copy of a path found by the search, which outlives the search's nodes.
#pragma once

struct path_node_rec;

// New nodes holding the same records, from the given node back along its
// parent chain; each copy is linked to the next by both next and parent.
// Null for no path. Release the copy with free_path_copy.
path_node_rec* copy_path_list(const path_node_rec* head);
