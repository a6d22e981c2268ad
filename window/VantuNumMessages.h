// The texts the main window shows of its own: in a message box when it cannot read the
// field, and on the help line while the writing drill runs.
#pragma once

#include <string_view>

// The field holds no number: empty, or anything but blanks, a plus sign and digits.
inline constexpr std::string_view kNotANumberMessage = "Only able to translate numeric values... ";
// The field holds a number above 99999.
inline constexpr std::string_view kTooLargeMessage = "Sorry - only able to translate numbers less than 100,000";

// The help line while the writing drill asks a number.
inline constexpr std::string_view kAskingHelp =
    "Type the number in digits and press Enter (Enter on an empty field shows it)";
// Follows the verdict on the help line once an answer is judged ("Right: 42 - Enter ...").
inline constexpr std::string_view kNextHelp = " - Enter for the next number";
