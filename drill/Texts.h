// The texts the main window shows of its own: in a message box when it cannot read the
// field, and on the help line while the writing drill runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The field holds no number: empty, or anything but blanks, a plus sign and digits.
inline constexpr std::string_view kNotANumberMessage = "Only able to translate numeric values... ";
// The field holds a number above 99999.
inline constexpr std::string_view kTooLargeMessage = "Sorry - only able to translate numbers less than 100,000";
// Beyond the drill's own numbers each topic says what it takes, its limits grouped as
// its field groups digits: large numbers by four, prices by three.
inline constexpr std::string_view kNotALargeNumberMessage = "Type a number in digits, such as 2,3500,0000";
inline constexpr std::string_view kTooLargeLargeMessage =
    "Sorry - only able to translate numbers less than 1,0000,0000,0000,0000";
inline constexpr std::string_view kNotAPriceMessage = "Type a price in digits, such as 1,980円 or ¥12,800";
inline constexpr std::string_view kTooLargePriceMessage =
    "Sorry - only able to translate prices less than ¥10,000,000,000,000,000";
inline constexpr std::string_view kNotATimeMessage = "Type a time as 7:45 (0:00 to 23:59)";
// After the time typed: "24:00 is not a time of the day (0:00 to 23:59)".
inline constexpr std::string_view kNoSuchTimeMessage = " is not a time of the day (0:00 to 23:59)";
inline constexpr std::string_view kNotADateMessage = "Type a date as month/day, such as 4/1";
// After the date typed: "2/30 is not a day of the year".
inline constexpr std::string_view kNoSuchDayMessage = " is not a day of the year";
inline constexpr std::string_view kNotACountMessage = "Type the count in digits, such as 3";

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
// The speaking drill's texts: the help line while a number is asked, when the answer is
// neither romaji nor kana, after a sound change was missed; the captions and the hint.
inline constexpr std::string_view kSayAskingHelp =
    "Type its reading in romaji or kana and press Enter (Enter on an empty field shows it)";
inline constexpr std::string_view kSayNotSaidHelp = "Type the reading in romaji or kana (not digits or kanji)";
inline constexpr std::string_view kSayMoreOften = " - more numbers with it from now on";
inline constexpr std::string_view kSayFieldCaption = "Reading to Say";
inline constexpr std::string_view kSayReadingCaption = "Number to Say";
inline constexpr std::string_view kSayHint = "Type the reading, Enter to check it, then Enter again for the next number";
// Before the other readings as right as the one shown (reading drill).
inline constexpr std::string_view kAlsoRight = "Also right: ";

// The help box that F1 and the context menu's last item open: every key, the drills,
// the scripts, the topics and speaking. A row is "key<TAB>what it does"; a line
// without a tab is a heading; an empty line a gap (forms/Dialogs.h, LayOutHelp).
// Each menu item is named in the row of its shortcut, or in a row of its own when it
// has none. The rows of the drills, scripts and topics come from their tables
// (HelpLines, drill/Help.cpp); these are the rest.
inline constexpr std::string_view kHelpTitle = "Keys and modes";
inline constexpr std::string_view kHelpWindowLines[] = {
    "The window",
    "Enter\tShow the reading; once shown, draw the next number",
    "Esc\tQuit",
    "Tab\tTo the list of maxima and back",
    "Shift+F10, Menu key\tThe menu of modes below (or right-click)",
    "F1\tKeys and modes: this help",
};
inline constexpr std::string_view kHelpDrillsHeading = "Drills (Ctrl+R switches between reading and writing)";
inline constexpr std::string_view kHelpScriptsHeading = "Scripts of the readings";
inline constexpr std::string_view kHelpTopicsHeading = "Topics";
inline constexpr std::string_view kHelpSpeakingLines[] = {
    "Speaking",
    "Ctrl+T\tSpeak readings: each reading shown is also spoken",
    "Ctrl+G\tSay it again",
    "Ctrl+L\tListen only: in Write the number, hear the number asked",
};
// The speeds have no shortcut: one row names them all.
inline constexpr std::string_view kHelpSpeedsKey = "Menu only";
inline constexpr std::string_view kHelpSpeedsText = ": how fast readings are spoken";

// Every line of the help box, in order.
std::vector<std::string> HelpLines();
