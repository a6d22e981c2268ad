// The texts the main window shows of its own: in a message box when it cannot read the
// field, and on the help line while the writing drill runs.
#pragma once

#include <string_view>

// The field holds no number: empty, or anything but blanks, a plus sign and digits.
inline constexpr std::string_view kNotANumberMessage = "Only able to translate numeric values... ";
// The field holds a number above 99999.
inline constexpr std::string_view kTooLargeMessage = "Sorry - only able to translate numbers less than 100,000";
// The field holds a large number or a price above what the drill reads (10^16 - 1).
inline constexpr std::string_view kTooLargeGroupedMessage =
    "Sorry - only able to translate numbers less than 10,000,000,000,000,000";

// The writing drill's texts: the help line while a number is asked, by topic, and while
// it is only heard; what follows a verdict; the captions over the field and the reading;
// the hint over the window.
inline constexpr std::string_view kAskingHelp =
    "Type the number in digits and press Enter (Enter on an empty field shows it)";
inline constexpr std::string_view kAskingTimeHelp =
    "Type the time as 7:45 and press Enter (Enter on an empty field shows it)";
inline constexpr std::string_view kAskingDateHelp =
    "Type the date as 4/1 and press Enter (Enter on an empty field shows it)";
inline constexpr std::string_view kAskingCountHelp =
    "Type the count in digits and press Enter (Enter on an empty field shows it)";
inline constexpr std::string_view kListeningHelp = "Listen, type what you hear and press Enter - Ctrl+G says it again";
inline constexpr std::string_view kNextHelp = " - Enter for the next number";
inline constexpr std::string_view kWriteFieldCaption = "Number to Write";
inline constexpr std::string_view kWriteReadingCaption = "Nihongo to Write as a Number";
inline constexpr std::string_view kWriteHint = "Use Enter to check your answer, then Enter again for the next number";
// Before the other readings as right as the one shown (reading drill).
inline constexpr std::string_view kAlsoRight = "Also right: ";
