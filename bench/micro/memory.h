#pragma once

#include <cstddef>

// What the process holds now: bytes allocated on the heap and still in use,
// and resident pages. Read before and after a run of steps to tell whether
// each step leaves something behind.
std::size_t heapInUse();
std::size_t residentBytes();
