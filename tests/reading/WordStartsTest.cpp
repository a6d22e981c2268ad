// Tests of where a reading may be broken onto another line: the starts of its words in each script.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Reading.h"
#include "tests/reading/ReadingTestSupport.h"

namespace {

// The reading of `text` with a '|' at each word start.
std::string Marked(std::string_view text, reading::Script script, reading::Topic topic) {
  // The reading and its word starts come from two separate calls, so both must get the same text,
  // script and topic for the offsets to fit the string.
  const std::string reading = reading::ReadNumberText(text, script, topic).text;
  std::string marked;
  std::size_t from = 0;
  // The starts are byte offsets in rising order; one smaller than the last would make at - from
  // wrap around. The first word's start at 0 is not listed, so n words give n - 1 marks and a
  // one-word reading has none.
  for (const std::size_t at : reading::ReadingWordStarts(text, script, topic)) {
    // In romaji the blank stays with the word before it: "ichi-man" fills bytes 0 to 7, the blank
    // is byte 8, and the first start is 9, which gives "ichi-man |".
    marked += reading.substr(from, at - from) + "|";
    from = at;
  }
  return marked + reading.substr(from);
}

// The last field is what Marked should return, so romaji cases have a blank before each bar while
// kana and kanji cases have none.
struct MarkedCase {
  std::string_view text;
  reading::Topic topic;
  reading::Script script;
  std::string_view marked;
};

TEST(WordStartsTest, WordsOfWorkedReadings) {
  // A unit or counter is never split from the number word before it: 21本 breaks as 二十|一本, and 300本
  // and いっせんまん are single words.
  const MarkedCase cases[] = {
      {"12345", reading::Topic::Number, reading::Script::Romaji, "ichi-man |ni-sen |san-byaku |yon-juu |go"},
      {"12345", reading::Topic::Number, reading::Script::Hiragana, "いちまん|にせん|さんびゃく|よんじゅう|ご"},
      {"12345", reading::Topic::Number, reading::Script::Kanji, "一万|二千|三百|四十|五"},
      {"7", reading::Topic::Number, reading::Script::Hiragana, "なな"},
      {"0", reading::Topic::Number, reading::Script::Romaji, "zero"},
      {"10000000", reading::Topic::LargeNumber, reading::Script::Hiragana, "いっせんまん"},
      {"3000100000000", reading::Topic::LargeNumber, reading::Script::Hiragana, "さんちょう|いちおく"},
      {"1980", reading::Topic::Price, reading::Script::Hiragana, "せん|きゅうひゃく|はちじゅうえん"},
      {"10000", reading::Topic::Price, reading::Script::Romaji, "ichi-man-en"},
      {"7:45", reading::Topic::Time, reading::Script::Romaji, "shichi-ji |yon-juu |go-fun"},
      {"7:45", reading::Topic::Time, reading::Script::Hiragana, "しちじ|よんじゅう|ごふん"},
      {"12/24", reading::Topic::Date, reading::Script::Hiragana, "じゅう|にがつ|にじゅう|よっか"},
      {"300本", reading::Topic::Counter, reading::Script::Hiragana, "さんびゃっぽん"},
      {"21本", reading::Topic::Counter, reading::Script::Kanji, "二十|一本"},
  };
  for (const MarkedCase& c : cases) {
    // The script is part of the trace because the same text occurs in several scripts, and the
    // text alone would not tell which case failed.
    SCOPED_TRACE(::testing::PrintToString(c.script) + " " + std::string(c.text));
    EXPECT_EQ(Marked(c.text, c.script, c.topic), c.marked);
  }
}

// An empty list is also what a one-word reading such as "7" gives, so it does not by itself tell a
// refusal.
TEST(WordStartsTest, RefusalsHaveNoWords) {
  EXPECT_TRUE(reading::ReadingWordStarts("", reading::Script::Hiragana, reading::Topic::Number).empty());
  EXPECT_TRUE(reading::ReadingWordStarts("100000", reading::Script::Romaji, reading::Topic::Number).empty());
  EXPECT_TRUE(reading::ReadingWordStarts("24:00", reading::Script::Kanji, reading::Topic::Time).empty());
}

// In romaji every blank, and nothing else, starts a word; the hiragana's words are the romaji's
// words in kana, one for one (by an oracle that shares nothing with the reading).
TEST(WordStartsTest, RomajiWordsAreItsBlanksAndHiraganaWordsSpellThem) {
  const struct {
    reading::Topic topic;
    std::vector<std::string> texts;
  } samples[] = {
      {reading::Topic::Number, {"12345", "99999", "10010", "86420", "300", "8000"}},
      {reading::Topic::LargeNumber,
       {"9999999999999999", "1010101010101010", "8888888888888888", "6600000000000000", "10000000"}},
      {reading::Topic::Price, {"9999999999999999", "1980", "4", "100000000"}},
      {reading::Topic::Time, {"0:00", "9:30", "4:07", "23:59", "12:10"}},
      {reading::Topic::Date, {"4/1", "7/7", "12/24", "2/29"}},
      {reading::Topic::Counter, {"1人", "20歳", "999本", "3階", "10つ"}},
  };
  for (const auto& sample : samples) {
    for (const std::string& text : sample.texts) {
      SCOPED_TRACE(text);
      const std::string romaji = reading::ReadNumberText(text, reading::Script::Romaji, sample.topic).text;
      const std::vector<std::size_t> romajiStarts =
          reading::ReadingWordStarts(text, reading::Script::Romaji, sample.topic);
      // The expected starts are worked out from the romaji string alone: each word begins one byte
      // after a blank.
      std::vector<std::size_t> blanks;
      for (std::size_t i = 0; i < romaji.size(); ++i) {
        if (romaji[i] == ' ') blanks.push_back(i + 1);
      }
      EXPECT_EQ(romajiStarts, blanks) << romaji;

      const std::string kana = reading::ReadNumberText(text, reading::Script::Hiragana, sample.topic).text;
      const std::vector<std::size_t> kanaStarts =
          reading::ReadingWordStarts(text, reading::Script::Hiragana, sample.topic);
      // The loop below pairs words by index, so unequal counts would compare words that do not
      // belong together. ASSERT leaves the whole test at this point, not just this sample.
      ASSERT_EQ(kanaStarts.size(), romajiStarts.size()) << kana;
      std::size_t romajiFrom = 0, kanaFrom = 0;
      // The bound is <= because n starts cut the reading into n + 1 words, the last of which runs
      // to the end of the string.
      for (std::size_t i = 0; i <= kanaStarts.size(); ++i) {
        // A romaji word ends before its blank, hence the - 1, while kana has no blank and a word
        // ends where the next starts. For 12:10 the first romaji start is 4, so the word is "juu"
        // in bytes 0 to 2. The first kana start is 9, as じゅう is three characters of three bytes
        // each.
        const std::size_t romajiEnd = i < romajiStarts.size() ? romajiStarts[i] - 1 : romaji.size();
        const std::size_t kanaEnd = i < kanaStarts.size() ? kanaStarts[i] : kana.size();
        EXPECT_EQ(kana.substr(kanaFrom, kanaEnd - kanaFrom),
                  reading_tests::KanaOf(std::string_view(romaji).substr(romajiFrom, romajiEnd - romajiFrom)))
            << "word " << i;
        // Steps over the blank, which belongs to neither word.
        romajiFrom = romajiEnd + 1;
        kanaFrom = kanaEnd;
      }
    }
  }
}

}  // namespace
