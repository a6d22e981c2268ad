// The texts the main window shows in a message box when it cannot read the field.
#pragma once

#include <string_view>

// The field holds no number: empty, or anything but blanks, a plus sign and digits.
inline constexpr std::string_view kNotANumberMessage = "Only able to translate numeric values... ";
// The field holds a number above 99999.
inline constexpr std::string_view kTooLargeMessage = "Sorry - only able to translate numbers less than 100,000";
// The field holds a large number or a price above what the drill reads (10^16 - 1).
inline constexpr std::string_view kTooLargeGroupedMessage =
    "Sorry - only able to translate numbers less than 10,000,000,000,000,000";
