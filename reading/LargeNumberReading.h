// The readings of Topic::LargeNumber and Topic::Price, which ReadNumberText(text, script, topic) hands on to; their
// contract is in reading/NumberReading.h. Internal to reading/.
#pragma once

#include <string_view>

#include "reading/NumberReading.h"

// The reading of a number from 0 to 10^16 - 1, grouped by 万, 億 and 兆, in `script`.
ReadingOutcome ReadLargeNumberText(std::string_view numberText, Script script);

// The same number read as a price in yen, in `script`.
ReadingOutcome ReadPriceText(std::string_view numberText, Script script);
