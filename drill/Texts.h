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

// The help box that F1 and the context menu's last item open: every key, the drills,
// the scripts, the topics and speaking. A row is "key<TAB>what it does"; a line
// without a tab is a heading; an empty line a gap (forms/Dialogs.h, LayOutHelp).
// Each menu item is named in the row of its shortcut, or in a row of its own when it
// has none.
inline constexpr std::string_view kHelpTitle = "Keys and modes";
inline constexpr std::string_view kHelpLines[] = {
    "The window",
    "Enter\tShow the reading; once shown, draw the next number",
    "Esc\tQuit",
    "Tab\tTo the list of maxima and back",
    "Shift+F10, Menu key\tThe menu of modes below (or right-click)",
    "F1\tKeys and modes: this help",
    "",
    "Drills (Ctrl+R switches between them)",
    "Ctrl+R\tRead the number: say it, Enter shows its reading",
    "Ctrl+R\tWrite the number: a reading is shown, type its number",
    "",
    "Scripts of the readings",
    "Ctrl+1\tRomaji",
    "Ctrl+2\tHiragana",
    "Ctrl+3\tKanji",
    "",
    "Topics",
    "Ctrl+4\tNumbers, 0 to 99,999",
    "Ctrl+5\tLarge numbers, up to sixteen digits",
    "Ctrl+6\tPrices, in yen",
    "Ctrl+7\tTimes of the day, such as 7:30",
    "Ctrl+8\tDates, such as 12/24",
    "Ctrl+9\tCounters: a count with the thing it counts",
    "",
    "Speaking",
    "Ctrl+T\tSpeak readings: each reading shown is also spoken",
    "Ctrl+G\tSay it again",
    "Ctrl+L\tListen only: in Write the number, hear the number asked",
    "Menu only\tSlow, Normal or Fast: how fast readings are spoken",
};
