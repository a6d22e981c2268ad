// Tests ReadNumberText in romaji, hiragana and kanji: readings, refusals and the whole range 0 to 99999; the window's
// use of it is tested elsewhere.
#include "reading/Reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/reading/ReadingTestSupport.h"
#include "tests/support/Utf8.h"

using namespace reading_tests;

namespace {

// One table row: the text handed to ReadNumberText and the exact reading it must give. Both
// members are views into string literals, which live for the whole program, so the constexpr
// tables own no memory.
struct ReadingCase {
  std::string_view text;
  std::string_view reading;
};

// One row for a text that must be refused. The kind is part of the expectation because a refusal
// has to say why: malformed and too large are told apart. A view made from a plain literal ends at
// its first zero character, so a text containing one needs the sv suffix.
struct RefusalCase {
  std::string_view text;
  Kind kind;
};

// Calls the one-argument form, so the reading passed in must be romaji. The EXPECT macros let the
// caller's loop go on after a mismatch, so one run reports each bad row.
void ExpectReading(std::string_view text, std::string_view reading) {
  // The failing lines are in this helper and are the same for each row, so the trace is what tells
  // which text went wrong.
  SCOPED_TRACE("text " + Visible(text));
  const reading::ReadingOutcome outcome = reading::ReadNumberText(text);
  EXPECT_EQ(outcome.kind, Kind::Reading);
  EXPECT_EQ(outcome.text, reading);
}

// The same check through the two-argument form; the trace names the script too, since the same
// text is tested in more than one.
void ExpectReadingIn(reading::Script script, std::string_view text, std::string_view reading) {
  SCOPED_TRACE("text " + Visible(text) + " in " + testing::PrintToString(script));
  const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script);
  EXPECT_EQ(outcome.kind, Kind::Reading);
  EXPECT_EQ(outcome.text, reading);
}

// A refusal is the same in every script, and in the romaji of the one-argument form.
void ExpectRefusal(std::string_view text, Kind kind) {
  // Covers the one-argument call and the loop over scripts below. The script is not in this trace,
  // so the checks inside the loop add it to their own messages.
  SCOPED_TRACE("text " + Visible(text));
  const reading::ReadingOutcome outcome = reading::ReadNumberText(text);
  EXPECT_EQ(outcome.kind, kind);
  EXPECT_EQ(outcome.text, "") << "a refusal carries no text";
  for (reading::Script script : AllScripts) {
    const reading::ReadingOutcome inScript = reading::ReadNumberText(text, script);
    EXPECT_EQ(inScript.kind, kind) << "in " << testing::PrintToString(script);
    EXPECT_EQ(inScript.text, "") << "in " << testing::PrintToString(script) << ": a refusal carries no text";
  }
}

// The reading of `value` (0 to 99999) worked out from its arithmetic, with the word of
// every digit in every place written out in full. It shares nothing with the library's
// walk over characters, so a fault in either shows as a mismatch.
std::string ExpectedReading(int value) {
  // The index is the digit itself. Slot 0 is empty in each of the five tables, and the joining
  // loop skips empty words, which is how a zero digit stays silent.
  static constexpr std::array<std::string_view, 10> units = {"",   "ichi", "ni",   "san",   "yon",
                                                             "go", "roku", "nana", "hachi", "kyuu"};
  // Slot 1 is plain "juu", without "ichi", so 11 gives "juu ichi".
  static constexpr std::array<std::string_view, 10> tens = {"",       "juu",      "ni-juu",   "san-juu",   "yon-juu",
                                                            "go-juu", "roku-juu", "nana-juu", "hachi-juu", "kyuu-juu"};
  // The digits 3, 6 and 8 change the sound here: "san-byaku", "rop-pyaku" and "hap-pyaku". Slot 1
  // is the bare "hyaku".
  static constexpr std::array<std::string_view, 10> hundreds = {"",          "hyaku",     "ni-hyaku",  "san-byaku",
                                                                "yon-hyaku", "go-hyaku",  "rop-pyaku", "nana-hyaku",
                                                                "hap-pyaku", "kyuu-hyaku"};
  // Only 3 and 8 change here, to "san-zen" and "has-sen"; 6 stays "roku-sen" although it changes
  // in the hundreds.
  static constexpr std::array<std::string_view, 10> thousands = {
      "", "sen", "ni-sen", "san-zen", "yon-sen", "go-sen", "roku-sen", "nana-sen", "has-sen", "kyuu-sen"};
  // Slot 1 keeps its multiplier, "ichi-man", unlike slot 1 of the tens, hundreds and thousands.
  static constexpr std::array<std::string_view, 10> tenThousands = {
      "", "ichi-man", "ni-man", "san-man", "yon-man", "go-man", "roku-man", "nana-man", "hachi-man", "kyuu-man"};

  // Zero has to be answered first: all five words would be empty and the result would be an empty
  // string.
  if (value == 0) return "zero";
  // Splits the value into its decimal digits, highest place first. For 20300 the digits are 2, 0,
  // 3, 0, 0, giving "ni-man", an empty word, "san-byaku" and two more empty words. The first index
  // has no remainder step, so a value of 100000 or more would index past the table, and a negative
  // one would be out of range as well.
  const std::array<std::string_view, 5> words = {
      tenThousands[static_cast<std::size_t>(value / 10000)], thousands[static_cast<std::size_t>(value / 1000 % 10)],
      hundreds[static_cast<std::size_t>(value / 100 % 10)], tens[static_cast<std::size_t>(value / 10 % 10)],
      units[static_cast<std::size_t>(value % 10)]};
  std::string reading;
  // A blank is added only when something has already been written, so there is none in front, none
  // at the end and no double blank where a zero was skipped: 10010 gives "ichi-man juu".
  for (std::string_view word : words) {
    if (word.empty()) continue;
    if (!reading.empty()) reading += ' ';
    reading += word;
  }
  return reading;
}

// The reading of `value` in `script`, each from its own oracle above.
std::string ExpectedReadingIn(reading::Script script, int value) {
  // Hiragana is converted from the romaji answer, so a wrong word in the tables above would show
  // up in both scripts. Kanji is worked out from the number and does not depend on those tables.
  switch (script) {
    case reading::Script::Romaji:
      return ExpectedReading(value);
    case reading::Script::Hiragana:
      return KanaOf(ExpectedReading(value));
    case reading::Script::Kanji:
      return KanjiOf(value);
  }
  // Reached only when the script matches no case. Returning a text that is no reading makes the
  // comparison fail visibly, where running off the end of the function would be undefined
  // behaviour.
  return "no such script";
}

// --- Readings ---

TEST(ReadNumberTextTest, WorkedReadings) {
  // Several rows combine rules. In 3608 the 3 gives "san-zen", the 6 "rop-pyaku", the 0 nothing
  // and the 8 a plain "hachi".
  constexpr ReadingCase cases[] = {
      {"7", "nana"},
      {"10", "juu"},
      {"11", "juu ichi"},
      {"40", "yon-juu"},
      {"105", "hyaku go"},
      {"300", "san-byaku"},
      {"608", "rop-pyaku hachi"},
      {"1000", "sen"},
      {"3000", "san-zen"},
      {"80", "hachi-juu"},
      {"3608", "san-zen rop-pyaku hachi"},
      {"8808", "has-sen hap-pyaku hachi"},
      {"10000", "ichi-man"},
      {"10010", "ichi-man juu"},
      {"12345", "ichi-man ni-sen san-byaku yon-juu go"},
      {"99999", "kyuu-man kyuu-sen kyuu-hyaku kyuu-juu kyuu"},
      {"007", "nana"},
      {"0012", "juu ni"},
  };
  for (const auto& c : cases) ExpectReading(c.text, c.reading);
}

TEST(ReadNumberTextTest, ZeroInAnyForm) {
  // Leading zeros are normally dropped, but a text of zeros alone must still give one "zero",
  // whatever its length and whether or not blanks or a plus come first.
  constexpr ReadingCase cases[] = {
      {"0", "zero"},  {"000", "zero"},  {"00000", "zero"}, {"0000000000000000000000000", "zero"},
      {"+0", "zero"}, {"   0", "zero"}, {" +000", "zero"},
  };
  for (const auto& c : cases) ExpectReading(c.text, c.reading);
}

TEST(ReadNumberTextTest, DigitOneInEachPlace) {
  // Only the tens drop the multiplier; the ten-thousands keep it.
  constexpr ReadingCase cases[] = {
      {"1", "ichi"},   {"10", "juu"},         {"100", "hyaku"},
      {"1000", "sen"}, {"10000", "ichi-man"}, {"11111", "ichi-man sen hyaku juu ichi"},
  };
  for (const auto& c : cases) ExpectReading(c.text, c.reading);
}

TEST(ReadNumberTextTest, SoundChangesAndFixedDigitWords) {
  // The row 68686 puts the same two digits in neighbouring places: 8 changes in the thousands but
  // not in the tens, and 6 changes in the hundreds but not in the ten-thousands or units.
  constexpr ReadingCase cases[] = {
      {"300", "san-byaku"},
      {"600", "rop-pyaku"},
      {"800", "hap-pyaku"},
      {"3000", "san-zen"},
      {"8000", "has-sen"},
      {"6000", "roku-sen"},
      // 4, 7 and 9 keep one word in every place.
      {"44444", "yon-man yon-sen yon-hyaku yon-juu yon"},
      {"77777", "nana-man nana-sen nana-hyaku nana-juu nana"},
      {"99999", "kyuu-man kyuu-sen kyuu-hyaku kyuu-juu kyuu"},
      {"68686", "roku-man has-sen rop-pyaku hachi-juu roku"},
  };
  for (const auto& c : cases) ExpectReading(c.text, c.reading);
}

TEST(ReadNumberTextTest, InnerZerosAreSilent) {
  // Zeros at the end count too: 50000 is just "go-man". "zero" must not appear once any digit is
  // other than 0.
  constexpr ReadingCase cases[] = {
      {"10010", "ichi-man juu"}, {"10001", "ichi-man ichi"}, {"20300", "ni-man san-byaku"}, {"90009", "kyuu-man kyuu"},
      {"1001", "sen ichi"},      {"505", "go-hyaku go"},     {"50000", "go-man"},
  };
  for (const auto& c : cases) ExpectReading(c.text, c.reading);
}

TEST(ReadNumberTextTest, LeadingBlanksSignAndZerosAddNothing) {
  // The accepted order is blanks, then at most one plus, then zeros, then the digits that count.
  // The long rows show that the size limit applies to the number and not to the length of the
  // text.
  constexpr ReadingCase cases[] = {
      {" 12", "juu ni"},
      {"     12", "juu ni"},
      {"+12", "juu ni"},
      {"   +12", "juu ni"},
      {"  +7", "nana"},
      {"   42", "yon-juu ni"},
      {"+0012", "juu ni"},
      {"  +00012345", "ichi-man ni-sen san-byaku yon-juu go"},
      {"0000000000000000000000000000000000000000099999", "kyuu-man kyuu-sen kyuu-hyaku kyuu-juu kyuu"},
      {"                                        10010", "ichi-man juu"},
  };
  for (const auto& c : cases) ExpectReading(c.text, c.reading);
}

TEST(ReadNumberTextTest, ReadsOnlyTheCharactersInTheView) {
  // The views below end before the rest of their buffer; nothing past the end may count.
  constexpr std::string_view buffer = "1234567 x";
  // The views are "12", "345" and "12345", each followed in the buffer by another digit. A reader
  // that looked for a terminator instead of the view's size would run on into "67 x".
  ExpectReading(buffer.substr(0, 2), "juu ni");
  ExpectReading(buffer.substr(2, 3), "san-byaku yon-juu go");
  ExpectReading(buffer.substr(0, 5), "ichi-man ni-sen san-byaku yon-juu go");
  ExpectReadingIn(reading::Script::Hiragana, buffer.substr(0, 5), "いちまんにせんさんびゃくよんじゅうご");
  ExpectReadingIn(reading::Script::Kanji, buffer.substr(0, 5), "一万二千三百四十五");
  // The view is "123456", one digit too many. Reading on to the blank and the x would give
  // NotANumber instead, so the kind also shows where the reader stopped.
  ExpectRefusal(buffer.substr(0, 6), Kind::TooLarge);
}

// --- Hiragana and kanji ---

TEST(ReadNumberTextTest, WorkedReadingsInHiragana) {
  // Words run together without the blanks and hyphens of romaji. Zero is the exception in
  // spelling, being written in katakana.
  constexpr ReadingCase cases[] = {
      {"12345", "いちまんにせんさんびゃくよんじゅうご"},
      {"0", "ゼロ"},
      {"00000", "ゼロ"},
      {"1", "いち"},
      {"10", "じゅう"},
      {"11", "じゅういち"},
      {"100", "ひゃく"},
      {"1000", "せん"},
      {"10000", "いちまん"},
      {"10010", "いちまんじゅう"},
      {"20300", "にまんさんびゃく"},
      {"99999", "きゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう"},
      {" +0042", "よんじゅうに"},
  };
  for (const auto& c : cases) ExpectReadingIn(reading::Script::Hiragana, c.text, c.reading);
}

TEST(ReadNumberTextTest, SoundChangesAndFixedDigitWordsInHiragana) {
  // The doubled consonant of "rop-pyaku", "hap-pyaku" and "has-sen" becomes a small っ, as in ろっぴゃく
  // for 600.
  constexpr ReadingCase cases[] = {
      {"300", "さんびゃく"},
      {"600", "ろっぴゃく"},
      {"800", "はっぴゃく"},
      {"3000", "さんぜん"},
      {"8000", "はっせん"},
      // the words that keep their sounds beside them
      {"100", "ひゃく"},
      {"400", "よんひゃく"},
      {"6000", "ろくせん"},
      {"80", "はちじゅう"},
      {"68686", "ろくまんはっせんろっぴゃくはちじゅうろく"},
      // 4, 7 and 9 keep one word in every place.
      {"4", "よん"},
      {"7", "なな"},
      {"9", "きゅう"},
      {"44444", "よんまんよんせんよんひゃくよんじゅうよん"},
      {"77777", "ななまんななせんななひゃくななじゅうなな"},
      {"99999", "きゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう"},
  };
  for (const auto& c : cases) ExpectReadingIn(reading::Script::Hiragana, c.text, c.reading);
}

TEST(ReadNumberTextTest, WorkedReadingsInKanji) {
  // Sound changes do not show in kanji, so 600 and 8000 are simply digit and place. The dropped
  // one does show: 11111 has 一 before 万 and as the last digit, but not before 千, 百 or 十.
  constexpr ReadingCase cases[] = {
      {"12345", "一万二千三百四十五"},
      {"0", "零"},
      {"00000", "零"},
      {"1", "一"},
      {"10", "十"},
      {"11", "十一"},
      {"20", "二十"},
      {"100", "百"},
      {"1000", "千"},
      {"10000", "一万"},
      {"11111", "一万千百十一"},
      {"10010", "一万十"},
      {"10001", "一万一"},
      {"20300", "二万三百"},
      {"600", "六百"},
      {"8000", "八千"},
      {"99999", "九万九千九百九十九"},
      {" +0042", "四十二"},
  };
  for (const auto& c : cases) ExpectReadingIn(reading::Script::Kanji, c.text, c.reading);
}

// --- Refusals ---

TEST(ReadNumberTextTest, NotANumber) {
  using namespace std::string_view_literals;
  // Two literals are split on purpose. A hex escape takes in all hex digits that follow, so "\xa0"
  // must end before "12", and "\0" followed directly by 2 would become a single octal escape. The
  // sv suffix keeps the full three characters of the row with the zero character; without it the
  // view would be just "1", a valid number.
  constexpr RefusalCase cases[] = {
      // nothing to read
      {"", Kind::NotANumber},
      {" ", Kind::NotANumber},
      {"     ", Kind::NotANumber},
      {"   ", Kind::NotANumber},
      {"+", Kind::NotANumber},
      {"  +", Kind::NotANumber},
      // blanks anywhere but in front, and other white space
      {"12 ", Kind::NotANumber},
      {"1 2", Kind::NotANumber},
      {"4 2", Kind::NotANumber},
      {"42 ", Kind::NotANumber},
      {"+ 12", Kind::NotANumber},
      {"+ 7", Kind::NotANumber},
      {"\t12", Kind::NotANumber},
      {"12\n", Kind::NotANumber},
      {"\xa0"
       "12",
       Kind::NotANumber},
      // letters and punctuation
      {"abc", Kind::NotANumber},
      {"12a", Kind::NotANumber},
      {"a12", Kind::NotANumber},
      {"1.5", Kind::NotANumber},
      {"1,000", Kind::NotANumber},
      {"1e3", Kind::NotANumber},
      {"1\0"
       "2"sv,
       Kind::NotANumber},
      {"\xef\xbc\x91\xef\xbc\x92", Kind::NotANumber},  // full-width digits 1 2
      // signs: one plus in front only; any minus is refused
      {"++12", Kind::NotANumber},
      {"++5", Kind::NotANumber},
      {"+-5", Kind::NotANumber},
      {"12+", Kind::NotANumber},
      {"+-12", Kind::NotANumber},
      {"-+12", Kind::NotANumber},
      {"-5", Kind::NotANumber},
      {"-0", Kind::NotANumber},
      {" -12345", Kind::NotANumber},
      {"-99999", Kind::NotANumber},
      {"-100000", Kind::NotANumber},
      {"-2147483648", Kind::NotANumber},
      {"5-", Kind::NotANumber},
      // a bad character right after leading zeros, or among them
      {"0 ", Kind::NotANumber},
      {"000 ", Kind::NotANumber},
      {"00x", Kind::NotANumber},
      {"0a0", Kind::NotANumber},
      {" 0 12", Kind::NotANumber},
      // hexadecimal forms, including those whose digits are all decimal
      {"$1F", Kind::NotANumber},
      {"0x1F", Kind::NotANumber},
      {"0X1F", Kind::NotANumber},
      {"0X10", Kind::NotANumber},
      {"$10", Kind::NotANumber},
      {"x1F", Kind::NotANumber},
      {"X1F", Kind::NotANumber},
      {"$12", Kind::NotANumber},
      {"0x12", Kind::NotANumber},
      {"x12", Kind::NotANumber},
      {"1F", Kind::NotANumber},
      // a malformed text stays not a number however large its digits
      {"100000 ", Kind::NotANumber},
      {"99999999999999999999x", Kind::NotANumber},
      {"-99999999999999999999", Kind::NotANumber},
  };
  // For the last rows to hold, the whole text has to be examined before its size decides: in
  // "100000 " the sixth digit comes before the bad blank, yet the answer is NotANumber.
  for (const auto& c : cases) ExpectRefusal(c.text, c.kind);
}

TEST(ReadNumberTextTest, TooLarge) {
  // 100000 is the first value past the range. A plus, blanks or zeros in front do not alter the
  // verdict, just as they do not alter a reading.
  constexpr RefusalCase cases[] = {
      {"100000", Kind::TooLarge},
      {"100001", Kind::TooLarge},
      {"999999", Kind::TooLarge},
      {"+100000", Kind::TooLarge},
      {"   100000", Kind::TooLarge},
      {"000000100000", Kind::TooLarge},
      {"2147483647", Kind::TooLarge},
      {"2147483648", Kind::TooLarge},
      {"4294967295", Kind::TooLarge},
      // These wrap to 0, 1 and 12 in 32 bits and to 0 in 64 bits.
      {"4294967296", Kind::TooLarge},
      {"4294967297", Kind::TooLarge},
      {"4294967308", Kind::TooLarge},
      {"18446744073709551616", Kind::TooLarge},
      {"99999999999999999999", Kind::TooLarge},
  };
  for (const auto& c : cases) ExpectRefusal(c.text, c.kind);
}

TEST(ReadNumberTextTest, TooLargeHoweverManyDigits) {
  // Six digits is the shortest length that is too large without leading zeros. Eighty is far
  // beyond what a 64-bit integer can hold, so a reader that adds up the value without a limit
  // would overflow on the way.
  for (std::size_t digits = 6; digits <= 80; ++digits) {
    std::string oneAndZeros(digits, '0');  // 100000, 1000000, ...
    oneAndZeros.front() = '1';
    ExpectRefusal(oneAndZeros, Kind::TooLarge);
    ExpectRefusal(std::string(digits, '9'), Kind::TooLarge);
    // Digits beyond the fifth place must count even when the last five read something.
    std::string endingInAReading = oneAndZeros;
    // With six digits this is 100005, whose last five characters would read "go" on their own.
    endingInAReading.back() = '5';
    ExpectRefusal(endingInAReading, Kind::TooLarge);
  }
}

// --- The whole range ---

TEST(ReadNumberTextTest, EveryValueHasTheShapeAndWordsOfItsArithmetic) {
  // Counts failing values so that a widespread fault stops the loop at 20 instead of printing
  // messages for up to 100000 values.
  int failures = 0;
  for (int value = 0; value <= 99999 && failures < 20; ++value) {
    const std::string text = std::to_string(value);
    const reading::ReadingOutcome outcome = reading::ReadNumberText(text);
    const std::string expected = ExpectedReading(value);
    // An empty string means the shape is good. A refusal has no text to examine, so it is left to
    // the kind check below.
    const std::string shape = outcome.kind == Kind::Reading ? ShapeProblem(outcome.text) : "";
    EXPECT_EQ(outcome.kind, Kind::Reading) << "text \"" << text << "\"";
    // The shape is judged from the text alone, without the expected reading, so the two checks do
    // not rest on the same tables.
    EXPECT_EQ(shape, "") << "text \"" << text << "\" read \"" << outcome.text << "\"";
    EXPECT_EQ(outcome.text, expected) << "text \"" << text << "\"";
    // A value counts once, even if all three of its checks fail.
    if (outcome.kind != Kind::Reading || !shape.empty() || outcome.text != expected) ++failures;
  }
  // Tells whoever reads the log that the limit was reached, so later values may not have been
  // tried.
  EXPECT_LT(failures, 20) << "stopped after 20 failing values";
}

TEST(ReadNumberTextTest, EveryValueInEveryScriptReadsAsItsOracle) {
  for (reading::Script script : AllScripts) {
    SCOPED_TRACE("in " + testing::PrintToString(script));
    // Declared inside the script loop, so each script gets its own allowance and a broken one does
    // not keep the next from being tested.
    int failures = 0;
    for (int value = 0; value <= 99999 && failures < 20; ++value) {
      const std::string text = std::to_string(value);
      const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script);
      const std::string expected = ExpectedReadingIn(script, value);
      std::u32string codePoints;
      // The returned string describes a decoding problem and must be empty. It is checked apart
      // from the comparison, so bytes that are not valid UTF-8 are reported as such.
      const std::string encoding = DecodeUtf8(outcome.text, codePoints);
      EXPECT_EQ(outcome.kind, Kind::Reading) << "text \"" << text << "\"";
      EXPECT_EQ(outcome.text, expected) << "text \"" << text << "\"";
      EXPECT_EQ(encoding, "") << "text \"" << text << "\"";
      // Romaji is left out because it separates its words with blanks; in the other scripts a
      // blank would mean that separator had leaked in.
      if (script != reading::Script::Romaji) {
        EXPECT_EQ(outcome.text.find(' '), std::string::npos) << "text \"" << text << "\" has a blank";
      }
      if (outcome.kind != Kind::Reading || outcome.text != expected || !encoding.empty()) ++failures;
    }
    EXPECT_LT(failures, 20) << "stopped after 20 failing values";
  }
}

TEST(ReadNumberTextTest, EveryValueReadsTheSameWithLeadingBlanksSignOrZeros) {
  // Each prefix keeps the accepted order of blanks, plus, zeros, so putting it before a plain
  // number leaves the text well formed: " +000" and 42 make " +00042". The 40 zeros make a text
  // longer than any 64-bit number.
  const std::array<std::string, 6> prefixes = {"0", "0000", std::string(40, '0'), " ", "    +", " +000"};
  for (reading::Script script : AllScripts) {
    SCOPED_TRACE("in " + testing::PrintToString(script));
    int failures = 0;
    for (int value = 0; value <= 99999 && failures < 20; ++value) {
      const std::string text = std::to_string(value);
      // The reference is the library's own answer for the bare number, so this test shows only
      // that a prefix changes nothing; whether that answer is right is for the oracle test above.
      // If both forms were refused the texts would match as empty, and the kind check would still
      // fail.
      const std::string plain = reading::ReadNumberText(text, script).text;
      for (const std::string& prefix : prefixes) {
        const reading::ReadingOutcome outcome = reading::ReadNumberText(prefix + text, script);
        EXPECT_EQ(outcome.kind, Kind::Reading) << "text \"" << prefix + text << "\"";
        EXPECT_EQ(outcome.text, plain) << "text \"" << prefix + text << "\"";
        // Failures are counted per text here, up to six for one value. The limit is tested only
        // between values, so the count can pass 20: 19 failures and then a value failing with
        // every prefix makes 25.
        if (outcome.kind != Kind::Reading || outcome.text != plain) ++failures;
      }
    }
    EXPECT_LT(failures, 20) << "stopped after 20 failing texts";
  }
}

}  // namespace
