// Counts calls of the global operator new in the benchmark binary; it does not track sizes or frees.
#pragma once

#include <cstddef>

// Calls of the replaced global operator new since the program started.
std::size_t AllocationCount();
