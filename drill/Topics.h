// The topics of the drill, one row each: everything the program knows of a topic apart
// from its reading, which is the number reading's business (ReadNumberText with a Topic).
// The context menu's items, the list of maxima, the session's memory of each topic and
// the window's look of the field and the reading all come from this table; a topic
// added is a row here (and its reading in reading/).
//
// Numbers is the drill's own: the list's entries 9 to 99999, a uniform draw, the digits
// alone in the field, as designed. Large numbers stand in the field in groups of four
// digits, the way Japanese counts them, joined by commas ("2,3500,0000"); prices as shops
// write them, in threes followed by 円 ("1,980円", "12,800円"). The user may type the
// commas too, only where a group ends, and a price's ¥ or 円; a typed number is read as
// typed, never regrouped. Times ("7:45")
// and dates ("4/1") stand as the reading reads them, the user typing ':' or '/'; a count
// stands with its counter ("3本"), of the counters the list keeps (all, a family of sound
// changes): the user types the count beside it, or alone.
//
// A drawn number is selected beyond the drill's own, so the first key typed replaces it
// (a count's digits only: the counter stays); a reading shown goes as soon as the user
// changes the field, so Enter reads what was typed.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drill/Draws.h"
#include "drill/Texts.h"
#include "reading/Reading.h"

// One entry of the list of maxima: its text and the largest number a draw may give; for
// times the step of the minutes drawn, for dates the last day of a month drawn.
struct TMaximum {
  std::string_view Caption;
  long long Value;
};

struct TTopicRow {
  reading::Topic Id;
  // The context menu's item: its name (for tools that inspect the menu), caption and
  // shortcut (with Ctrl); what the help box says of it, after the shortcut.
  std::string_view MenuName;
  std::string_view Caption;
  char ShortCut;
  std::string_view HelpText;
  // The list's caption (empty for the window's own) and entries, and the one selected
  // when the topic is first chosen.
  std::string_view ListCaption;
  std::span<const TMaximum> Maxima;
  int DefaultMaximum;
  // A number of the topic up to the maximum, as the reading reads it ("4096", "7:45", "3本").
  std::string (*Draw)(TDrawSource& draws, long long maximum);
  // The field's text of a number as the reading reads it, and back: the text to read of
  // what the field holds (a count typed alone takes the counter shown, `counter`).
  std::string (*FieldText)(std::string_view text);
  std::string (*Readable)(std::string_view fieldText, std::string_view counter);
  // The characters the field takes beside digits and backspace.
  std::string_view Takes;
  // The writing drill's help line while a number is asked; the message box's text for a
  // text the reading refused (`numberText` as read, too large or no number of the topic).
  std::string_view AskingHelp;
  std::string (*Refusal)(std::string_view numberText, bool tooLarge);
  // The longest text the field shows, which the field's font is fitted to; whether the
  // field reaches almost to the list.
  std::string_view LongestFieldText;
  bool WideField;
  // The drill as designed: the field in its own font and place while reading, its text
  // read as typed (no full-width digits), the reading on one line where the window
  // defines it. Other topics take the Japanese font in the field and shrink or break a
  // long reading.
  bool AsDesigned;
  // Whether the help line first says what the asked count's counter counts ("本: long, thin things").
  bool NamesCounter = false;
};

// Each topic's draw, field text and text to read.
std::string DrawPlain(TDrawSource& draws, long long maximum);
std::string DrawLarge(TDrawSource& draws, long long maximum);
std::string DrawPrice(TDrawSource& draws, long long maximum);
std::string DrawTime(TDrawSource& draws, long long step);
std::string DrawDate(TDrawSource& draws, long long lastDay);
std::string DrawCount(TDrawSource& draws, long long maximum);
std::string PlainFieldText(std::string_view text);
std::string GroupedFieldText(std::string_view text);
std::string PriceFieldText(std::string_view text);
std::string PlainReadable(std::string_view fieldText, std::string_view counter);
std::string GroupedReadable(std::string_view fieldText, std::string_view counter);
std::string PriceReadable(std::string_view fieldText, std::string_view counter);
std::string CountReadable(std::string_view fieldText, std::string_view counter);
std::string NumberRefusal(std::string_view numberText, bool tooLarge);
std::string LargeRefusal(std::string_view numberText, bool tooLarge);
std::string PriceRefusal(std::string_view numberText, bool tooLarge);
std::string TimeRefusal(std::string_view numberText, bool tooLarge);
std::string DateRefusal(std::string_view numberText, bool tooLarge);
std::string CountRefusal(std::string_view numberText, bool tooLarge);

// The drill's own entries.
inline constexpr std::array<TMaximum, 5> kNumberMaxima = {{
    {"9", 9},
    {"99", 99},
    {"999", 999},
    {"9999", 9999},
    {"99999", 99999},
}};
// Named by the Japanese units the learner is to say (man 10^4, oku 10^8, chou 10^12).
inline constexpr std::array<TMaximum, 5> kLargeMaxima = {{
    {"100 man", 1'000'000},
    {"1 oku", 100'000'000},
    {"100 oku", 10'000'000'000},
    {"1 chou", 1'000'000'000'000},
    {"9999 chou", 9'999'9999'9999'9999},
}};
inline constexpr std::array<TMaximum, 5> kPriceMaxima = {{
    {"¥1,000", 1'000},
    {"¥10,000", 10'000},
    {"¥100,000", 100'000},
    {"¥1,000,000", 1'000'000},
    {"¥100,000,000", 100'000'000},
}};
inline constexpr std::array<TMaximum, 5> kTimeSteps = {{
    {"Hours", 60},
    {"Half hours", 30},
    {"Quarters", 15},
    {"5 minutes", 5},
    {"Any minute", 1},
}};
// Days 1 to 10 have readings of their own (ついたち ... とおか), as do 14, 20 and 24.
inline constexpr std::array<TMaximum, 2> kDateSpans = {{
    {"1st to 10th", 10},
    {"Any day", 31},
}};
// The counters a draw picks from: every one, or a family of sound changes (the value is
// the family, SoundFamily, as a number), each named by a counter of it in romaji (the help line says
// what the counter drawn counts).
inline constexpr long long kAllCounters = -1;
inline constexpr std::array<TMaximum, 8> kCounterChoices = {{
    {"All counters", kAllCounters},
    {"No change", static_cast<long long>(reading::SoundFamily::NoChange)},
    {"Native: tsu", static_cast<long long>(reading::SoundFamily::Native)},
    {"Like hon", static_cast<long long>(reading::SoundFamily::VoicedOrP)},
    {"Like haku", static_cast<long long>(reading::SoundFamily::PAfterN)},
    {"Like ko", static_cast<long long>(reading::SoundFamily::Doubled)},
    {"Like kai", static_cast<long long>(reading::SoundFamily::DoubledVoicedAfterN)},
    {"Like satsu", static_cast<long long>(reading::SoundFamily::DoubledOneEightTen)},
}};

// clang-format off
inline constexpr std::array<TTopicRow, 6> kTopics = {{
    {.Id = reading::Topic::Number, .MenuName = "NumbersMI", .Caption = "Numbers", .ShortCut = '4',
     .HelpText = "Numbers, 0 to 99,999", .ListCaption = "", .Maxima = kNumberMaxima, .DefaultMaximum = 3,
     .Draw = DrawPlain, .FieldText = PlainFieldText, .Readable = PlainReadable, .Takes = "",
     .AskingHelp = kAskingHelp, .Refusal = NumberRefusal, .LongestFieldText = "99999",
     .WideField = false, .AsDesigned = true},
    {.Id = reading::Topic::LargeNumber, .MenuName = "LargeMI", .Caption = "Large numbers", .ShortCut = '5',
     .HelpText = "Large numbers, up to sixteen digits", .ListCaption = "Largest number", .Maxima = kLargeMaxima, .DefaultMaximum = 4,
     .Draw = DrawLarge, .FieldText = GroupedFieldText, .Readable = GroupedReadable, .Takes = ",",
     .AskingHelp = kAskingHelp, .Refusal = LargeRefusal,
     .LongestFieldText = "9999,9999,9999,9999", .WideField = true, .AsDesigned = false},
    {.Id = reading::Topic::Price, .MenuName = "PricesMI", .Caption = "Prices", .ShortCut = '6',
     .HelpText = "Prices, in yen, as shops write them: 1,980円", .ListCaption = "Largest price", .Maxima = kPriceMaxima, .DefaultMaximum = 2,
     .Draw = DrawPrice, .FieldText = PriceFieldText, .Readable = PriceReadable, .Takes = ",",
     .AskingHelp = kAskingHelp, .Refusal = PriceRefusal,
     .LongestFieldText = "9,999,999,999,999,999円", .WideField = true, .AsDesigned = false},
    {.Id = reading::Topic::Time, .MenuName = "TimesMI", .Caption = "Times", .ShortCut = '7',
     .HelpText = "Times of the day, such as 7:30", .ListCaption = "Minutes", .Maxima = kTimeSteps, .DefaultMaximum = 4,
     .Draw = DrawTime, .FieldText = PlainFieldText, .Readable = PlainReadable, .Takes = ":",
     .AskingHelp = kAskingTimeHelp, .Refusal = TimeRefusal, .LongestFieldText = "99999",
     .WideField = false, .AsDesigned = false},
    {.Id = reading::Topic::Date, .MenuName = "DatesMI", .Caption = "Dates", .ShortCut = '8',
     .HelpText = "Dates, such as 12/24", .ListCaption = "Days", .Maxima = kDateSpans, .DefaultMaximum = 1,
     .Draw = DrawDate, .FieldText = PlainFieldText, .Readable = PlainReadable, .Takes = "/",
     .AskingHelp = kAskingDateHelp, .Refusal = DateRefusal, .LongestFieldText = "99999",
     .WideField = false, .AsDesigned = false},
    {.Id = reading::Topic::Counter, .MenuName = "CountersMI", .Caption = "Counters", .ShortCut = '9',
     .HelpText = "Counters: a count with the thing it counts, by family", .ListCaption = "Counters", .Maxima = kCounterChoices, .DefaultMaximum = 0,
     .Draw = DrawCount, .FieldText = PlainFieldText, .Readable = CountReadable, .Takes = "",
     .AskingHelp = kAskingCountHelp, .Refusal = CountRefusal, .LongestFieldText = "9999週間",
     .WideField = false, .AsDesigned = false, .NamesCounter = true},
}};
// clang-format on

// One row for each topic the reading lists, and one only.
static_assert(
    [] {
      if (kTopics.size() != reading::kEveryTopic.size()) return false;
      for (const reading::TopicEntry& entry : reading::kEveryTopic) {
        size_t rows = 0;
        for (const TTopicRow& row : kTopics) rows += row.Id == entry.topic ? 1 : 0;
        if (rows != 1) return false;
      }
      return true;
    }(),
    "kTopics has one row for each topic of reading::kEveryTopic");

// The topic the drill starts in.
inline constexpr reading::Topic kStartTopic = reading::Topic::Number;

// The row of a topic, and its place in the table.
constexpr size_t TopicIndex(reading::Topic topic) {
  for (size_t i = 0; i < kTopics.size(); ++i) {
    if (kTopics[i].Id == topic) return i;
  }
  return 0;
}
constexpr const TTopicRow& TopicRow(reading::Topic topic) { return kTopics[TopicIndex(topic)]; }

// The number as the field shows it, from its value or its reading's text.
std::string FieldTextOf(reading::Topic topic, long long value);
std::string FieldTextOf(reading::Topic topic, std::string_view text);
// The text to read of what the field holds: in the topics that group digits, the commas
// between digits and a price's closing 円 taken away; a count typed alone given the
// counter shown; anything else is left as it is, for the reading to refuse.
std::string ReadableText(reading::Topic topic, std::string_view fieldText, std::string_view counter = {});
// Whether the field takes the typed character beside digits and backspace.
bool TakesCharacter(reading::Topic topic, char key);

// The text with full-width digits (U+FF10 to U+FF19, what a Japanese input method types)
// and the full-width comma, colon and slash made their ASCII selves; the rest as it is.
std::string HalfWidth(std::string_view text);

// The counter of a count's text ("本" of "3本", "番目" of "2番目"), empty for any other text.
std::string_view CounterOf(std::string_view countText);
// The row of the reading's counter table of a counter as typed, null for none.
const reading::CounterEntry* CounterRow(std::string_view counter);

// The window's caption: the defined one, then the topic and the script beyond the drill's
// own numbers ("Vantu - Numbers - Times - hiragana"); in them the defined one alone.
std::string TopicCaption(std::string_view defined, reading::Topic topic, reading::Script script);

// Where the reading of `numberText` in `script` may be broken onto another line: before each
// of its words (ReadingWordStarts). The first line ends at FirstEnd, the next starts at
// SecondStart (a romaji blank between them is dropped). AfterGroup where the first line ends
// with a group's unit (GroupUnitWords: 万, 億, 兆; "-man", "-oku", "-chou"), the breaks a long
// number reads best at. In the order they stand; none for a refusal.
struct TLineBreak {
  size_t FirstEnd;
  size_t SecondStart;
  bool AfterGroup;
};
std::vector<TLineBreak> LineBreaksOf(std::string_view numberText, reading::Script script, reading::Topic topic);

// Of `form`, an accepted form of the reading `standard` of `numberText` (in `script`), the
// words that differ from the standard's, with "…" for the words left out before and after
// them: 10,1000,0000,0000 in romaji "jut-chou ichi-oku" with "jit-chou ichi-oku" gives
// "jit-chou…". The whole form when every word differs.
std::string DifferingWords(std::string_view numberText, reading::Script script, reading::Topic topic,
                           std::string_view standard, std::string_view form);

// `text` broken into `count` lines at `count` - 1 of `breaks` (in order): those whose widest
// line, as `width` measures a line, is narrowest; of equals, the first. Empty when there are
// fewer breaks than that, or count is below 1.
std::vector<std::string_view> BalancedLines(std::string_view text, std::span<const TLineBreak> breaks, int count,
                                            const std::function<int(std::string_view)>& width);
