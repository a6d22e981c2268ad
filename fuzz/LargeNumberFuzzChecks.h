// The fuzz target's checks of the readings of large numbers and prices, called on every input.
#pragma once

#include <string>

// Traps when a reading of `input` as a large number or a price breaks the form the header
// promises or disagrees with the other readings of the same input.
void CheckLargeNumberTopics(const std::string& input);
