// How many processors the program may run on: those of its affinity, which a
// user or a container may have narrowed, not all the machine has, so that a
// command does not start more threads than can run at once.
#pragma once

#include <cstddef>

namespace qinglan {

// At least 1.
size_t usableCores();

}  // namespace qinglan
