// Tests reading::ReadPieces (each kind of rule: the word, its undone form, its accepted forms, the description), that
// the pieces stand where they say in readings equal to ReadNumberText's, and the public tables of reading/Reading.h
// against what the reading itself reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "reading/Pieces.h"
#include "reading/Reading.h"
#include "tests/reading/ReadingTestSupport.h"

namespace {

using namespace reading_tests;
using reading::Change;
using reading::ReadingPiece;
using reading::ReadingPieces;
using reading::ReadPieces;

// The piece whose standard form is `word`, or null.
const ReadingPiece* PieceOf(const ReadingPieces& pieces, std::string_view word) {
  for (const ReadingPiece& piece : pieces.pieces) {
    if (piece.hiragana == word) return &piece;
  }
  return nullptr;
}

TEST(PiecesTest, EachKindOfRuleWithItsUndoneFormAndDescription) {
  struct Case {
    Topic topic;
    std::string_view text;
    std::string_view word;  // the piece's standard form in hiragana
    std::string_view romaji;
    std::string_view undone;
    std::string_view undoneRomaji;
    Change change;
    std::vector<std::string> accepted;
    std::string_view told;  // a part of the description
  };
  const Case cases[] = {
      // Voicing after ん, inside a number and at a counter.
      {Topic::Number,
       "300",
       "さんびゃく",
       "san-byaku",
       "さんひゃく",
       "san-hyaku",
       Change::VoicingAfterN,
       {},
       "ひゃく becomes びゃく after さん"},
      {Topic::Number,
       "3000",
       "さんぜん",
       "san-zen",
       "さんせん",
       "san-sen",
       Change::VoicingAfterN,
       {},
       "せん becomes ぜん after さん"},
      {Topic::Counter,
       "3本",
       "さんぼん",
       "san-bon",
       "さんほん",
       "san-hon",
       Change::VoicingAfterN,
       {},
       "ほん becomes ぼん after さん"},
      {Topic::Counter,
       "3階",
       "さんがい",
       "san-gai",
       "さんかい",
       "san-kai",
       Change::VoicingAfterN,
       {"さんかい"},
       "かい becomes がい after さん"},
      {Topic::Time,
       "3:03",
       "さんぷん",
       "san-pun",
       "さんふん",
       "san-fun",
       Change::VoicingAfterN,
       {},
       "ふん becomes ぷん after さん"},
      // Gemination, inside a number, before a unit of a large number and at a counter.
      {Topic::Number,
       "600",
       "ろっぴゃく",
       "rop-pyaku",
       "ろくひゃく",
       "roku-hyaku",
       Change::Gemination,
       {},
       "ろく becomes ろっ"},
      {Topic::LargeNumber,
       "10000000",
       "いっせんまん",
       "is-sen-man",
       "いちせんまん",
       "ichi-sen-man",
       Change::Gemination,
       {},
       "いち becomes いっ"},
      {Topic::LargeNumber,
       "10000000000000",
       "じゅっちょう",
       "jut-chou",
       "じゅうちょう",
       "juu-chou",
       Change::Gemination,
       {"じっちょう"},
       "じゅう becomes じゅっ before ちょう"},
      {Topic::Counter,
       "1本",
       "いっぽん",
       "ip-pon",
       "いちほん",
       "ichi-hon",
       Change::Gemination,
       {},
       "ほん becomes ぽん"},
      {Topic::Time,
       "1:10",
       "じゅっぷん",
       "jup-pun",
       "じゅうふん",
       "juu-fun",
       Change::Gemination,
       {"じっぷん"},
       "じゅう becomes じゅっ"},
      {Topic::Time,
       "9:30",
       "さんじゅっぷん",
       "san-jup-pun",
       "さんじゅうふん",
       "san-juu-fun",
       Change::Gemination,
       {"さんじっぷん", "はん"},
       "じゅう becomes じゅっ"},
      // Words of their own.
      {Topic::Date,
       "1/1",
       "ついたち",
       "tsuitachi",
       "いちにち",
       "ichi-nichi",
       Change::SpecialWord,
       {},
       "a word of its own, not いちにち"},
      {Topic::Date,
       "1/20",
       "はつか",
       "hatsuka",
       "にじゅうにち",
       "ni-juu-nichi",
       Change::SpecialWord,
       {},
       "a word of its own"},
      {Topic::Counter, "1人", "ひとり", "hitori", "いちにん", "ichi-nin", Change::SpecialWord, {}, "a word of its own"},
      {Topic::Time,
       "0:00",
       "れいじ",
       "rei-ji",
       "ゼロじ",
       "zero-ji",
       Change::SpecialWord,
       {"ぜろじ"},
       "a word of its own"},
      // A digit said another way before the unit or counter.
      {Topic::Time, "4:00", "よじ", "yo-ji", "よんじ", "yon-ji", Change::CounterForm, {}, "よんじ is said よじ"},
      {Topic::Time, "9:00", "くじ", "ku-ji", "きゅうじ", "kyuu-ji", Change::CounterForm, {}, "is said くじ"},
      {Topic::Price, "14", "よえん", "yo-en", "よんえん", "yon-en", Change::CounterForm, {}, "よんえん is said よえん"},
      // A plain word listed only for its other accepted forms.
      {Topic::Counter,
       "7枚",
       "ななまい",
       "nana-mai",
       "ななまい",
       "nana-mai",
       Change::NoChange,
       {"しちまい"},
       "other forms"},
      {Topic::Time,
       "4:07",
       "ななふん",
       "nana-fun",
       "ななふん",
       "nana-fun",
       Change::NoChange,
       {"しちふん"},
       "other forms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.topic) + " " + std::string(c.text));
    const ReadingPieces pieces = ReadPieces(c.text, c.topic);
    ASSERT_EQ(pieces.kind, Kind::Reading);
    const ReadingPiece* piece = PieceOf(pieces, c.word);
    ASSERT_NE(piece, nullptr) << "no piece " << c.word << " in " << pieces.hiragana;
    EXPECT_EQ(piece->romaji, c.romaji);
    EXPECT_EQ(piece->undoneHiragana, c.undone);
    EXPECT_EQ(piece->undoneRomaji, c.undoneRomaji);
    EXPECT_EQ(piece->change, c.change);
    EXPECT_EQ(piece->acceptedHiragana, c.accepted);
    EXPECT_EQ(piece->acceptedRomaji.size(), c.accepted.size());
    EXPECT_NE(piece->description.find(c.told), std::string::npos) << piece->description;
    EXPECT_FALSE(reading::DescribeChange(c.change).empty());
  }
}

// A word without a change or another form is a piece only for the near misses a learner may give of it (2本 にぼん,
// 12 いちじゅうに).
TEST(PiecesTest, PlainWordsArePiecesOnlyForTheirNearMisses) {
  for (const auto& [topic, text] : {std::pair{Topic::Number, "12"}, std::pair{Topic::Counter, "2本"},
                                    std::pair{Topic::Time, "2:05"}, std::pair{Topic::LargeNumber, "20000"}}) {
    const ReadingPieces pieces = ReadPieces(text, topic);
    EXPECT_EQ(pieces.kind, Kind::Reading) << text;
    for (const ReadingPiece& piece : pieces.pieces) {
      EXPECT_EQ(piece.change, Change::NoChange) << text << ": " << piece.hiragana;
      EXPECT_TRUE(piece.acceptedHiragana.empty() && piece.alsoRightHiragana.empty()) << text << ": " << piece.hiragana;
      EXPECT_FALSE(piece.nearMisses.empty()) << text << ": " << piece.hiragana;
    }
  }
}

// The near misses of a word, each with the rule it misses in both scripts.
TEST(PiecesTest, NearMissesNameTheRuleTheyMiss) {
  struct Case {
    Topic topic;
    std::string_view text;
    std::string_view word;
    std::string_view miss;
    std::string_view rule;
    std::string_view ruleRomaji;
  };
  const Case cases[] = {
      {Topic::Counter, "300本", "さんびゃっぽん", "さんびゃくほん",
       "びゃく becomes びゃっ before ぽん, and ほん becomes ぽん after びゃっ",
       "byaku becomes byap before pon, and hon becomes pon after byap"},
      {Topic::Counter, "300本", "さんびゃっぽん", "さんひゃっぽん", "ひゃっ becomes びゃっ after さん",
       "hyap becomes byap after san"},
      {Topic::Counter, "3本", "さんぼん", "さんぽん", "ほん becomes ぼん after さん, not ぽん",
       "hon becomes bon after san, not pon"},
      {Topic::Counter, "4本", "よんほん", "よんぼん", "ほん stays ほん after よん", "hon stays hon after yon"},
      {Topic::Counter, "1本", "いっぽん", "いっほん", "ほん becomes ぽん after いっ", "hon becomes pon after ip"},
      {Topic::Number, "100", "ひゃく", "いちひゃく", "いち is not said before ひゃく", "ichi is not said before hyaku"},
      {Topic::LargeNumber, "10000", "いちまん", "まん", "いち is said before まん", "ichi is said before man"},
      {Topic::Time, "4:00", "よじ", "しじ", "しじ is said よじ", "shi-ji is said yo-ji"},
      {Topic::Number, "14", "よん", "し", "し is said よん", "shi is said yon"},
      {Topic::Counter, "1人", "ひとり", "ひとにん", "a word of its own, not ひとにん",
       "a word of its own, not hito-nin"},
      {Topic::Counter, "1日", "いちにち", "ついたち",
       "ついたち counts days of the month, not days, as a length of time",
       "tsuitachi counts days of the month, not days, as a length of time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.miss));
    const ReadingPieces pieces = ReadPieces(c.text, c.topic);
    const ReadingPiece* piece = PieceOf(pieces, c.word);
    ASSERT_NE(piece, nullptr) << "no piece " << c.word << " in " << pieces.hiragana;
    const auto miss = std::find_if(piece->nearMisses.begin(), piece->nearMisses.end(),
                                   [&c](const reading::NearMiss& m) { return m.hiragana == c.miss; });
    ASSERT_NE(miss, piece->nearMisses.end());
    EXPECT_EQ(miss->rule, c.rule);
    EXPECT_EQ(miss->ruleRomaji, c.ruleRomaji);
  }
}

TEST(PiecesTest, RefusalsHaveNoPieces) {
  for (const auto& [topic, text, kind] :
       {std::tuple{Topic::Time, "24:00", Kind::NotANumber}, std::tuple{Topic::Counter, "10000本", Kind::TooLarge},
        std::tuple{Topic::Number, "100000", Kind::TooLarge}, std::tuple{Topic::Date, "2/30", Kind::NotANumber}}) {
    const ReadingPieces pieces = ReadPieces(text, topic);
    EXPECT_EQ(pieces.kind, kind) << text;
    EXPECT_TRUE(pieces.hiragana.empty() && pieces.romaji.empty() && pieces.pieces.empty()) << text;
  }
}

// Over every time, every day, the counts to 120 of every counter and numbers of every length: the pieces' readings
// are ReadNumberText's, each piece stands where it says, and its accepted forms put in its place give accepted
// readings of the whole.
void ExpectPiecesFit(Topic topic, const std::string& text) {
  const ReadingPieces pieces = ReadPieces(text, topic);
  const ReadingOutcome kana = ReadNumberText(text, Script::Hiragana, topic);
  const ReadingOutcome romaji = ReadNumberText(text, Script::Romaji, topic);
  ASSERT_EQ(pieces.hiragana, kana.text) << text;
  ASSERT_EQ(pieces.romaji, romaji.text) << text;
  for (const ReadingPiece& piece : pieces.pieces) {
    EXPECT_EQ(pieces.hiragana.substr(piece.hiraganaAt, piece.hiraganaSize), piece.hiragana) << text;
    EXPECT_EQ(pieces.romaji.substr(piece.romajiAt, piece.romajiSize), piece.romaji) << text;
    if (piece.change == Change::NoChange) {
      EXPECT_EQ(piece.undoneHiragana, piece.hiragana) << text << ": nothing to undo";
      EXPECT_FALSE(piece.acceptedHiragana.empty() && piece.alsoRightHiragana.empty() && piece.nearMisses.empty())
          << text << ": a plain word is a piece for its other forms or its near misses only";
    }
    for (const reading::NearMiss& miss : piece.nearMisses) {
      EXPECT_NE(miss.hiragana, piece.hiragana) << text << ": the standard form is no near miss";
      EXPECT_FALSE(miss.rule.empty() || miss.ruleRomaji.empty()) << text << ": " << miss.hiragana;
    }
    for (const std::string& form : piece.acceptedHiragana) {
      std::string whole = pieces.hiragana;
      whole.replace(piece.hiraganaAt, piece.hiraganaSize, form);
      EXPECT_NE(std::find(kana.accepted.begin(), kana.accepted.end(), whole), kana.accepted.end())
          << text << ": " << whole << " is no accepted reading";
    }
    for (const std::string& form : piece.acceptedRomaji) {
      std::string whole = pieces.romaji;
      whole.replace(piece.romajiAt, piece.romajiSize, form);
      EXPECT_NE(std::find(romaji.accepted.begin(), romaji.accepted.end(), whole), romaji.accepted.end())
          << text << ": " << whole << " is no accepted reading";
    }
  }
}

TEST(PiecesTest, PiecesStandWhereTheySayInTheReading) {
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      ExpectPiecesFit(Topic::Time, std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute));
    }
  }
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(month); ++day) {
      ExpectPiecesFit(Topic::Date, std::to_string(month) + "/" + std::to_string(day));
    }
  }
  for (const CounterEntry& counter : CounterList()) {
    for (int count = 1; count <= std::min(120, counter.most); ++count) {
      ExpectPiecesFit(Topic::Counter, std::to_string(count) + std::string(counter.text));
    }
    ExpectPiecesFit(Topic::Counter, std::to_string(counter.most) + std::string(counter.text));
  }
  for (const char* number : {"0", "8", "306", "8600", "38000", "10000000", "8000300010000000", "1234567890123456"}) {
    ExpectPiecesFit(Topic::LargeNumber, number);
    ExpectPiecesFit(Topic::Price, number);
  }
}

// --- The public tables, held to what the reading reads ---

TEST(PublicTablesTest, EveryCounterReadsFromOneToItsMost) {
  ASSERT_FALSE(CounterList().empty());
  EXPECT_EQ(CounterList().front().text, "つ");  // the drill offers つ first
  for (const CounterEntry& counter : CounterList()) {
    SCOPED_TRACE(std::string(counter.text));
    EXPECT_FALSE(counter.counts.empty());
    EXPECT_FALSE(DescribeFamily(counter.family).empty());
    const std::string text(counter.text);
    EXPECT_EQ(ReadNumberText("1" + text, Script::Kanji, Topic::Counter).kind, Kind::Reading);
    EXPECT_EQ(ReadNumberText(std::to_string(counter.most) + text, Script::Kanji, Topic::Counter).kind, Kind::Reading);
    EXPECT_EQ(ReadNumberText(std::to_string(counter.most + 1) + text, Script::Kanji, Topic::Counter).kind,
              Kind::TooLarge);
    // The counter's own sound follows 5 (ご), which no family changes; native counts have words of their own.
    if (counter.family != SoundFamily::Native) {
      EXPECT_EQ(ReadNumberText("5" + text, Script::Hiragana, Topic::Counter).text, "ご" + std::string(counter.kana));
    }
  }
}

TEST(PublicTablesTest, DaysInMonthIsWhatTheDateReads) {
  for (int month = 1; month <= 12; ++month) {
    const std::string m = std::to_string(month) + "/";
    EXPECT_EQ(ReadNumberText(m + std::to_string(DaysInMonth(month)), Script::Kanji, Topic::Date).kind, Kind::Reading)
        << month;
    EXPECT_EQ(ReadNumberText(m + std::to_string(DaysInMonth(month) + 1), Script::Kanji, Topic::Date).kind,
              Kind::NotANumber)
        << month;
  }
  EXPECT_EQ(DaysInMonth(2), 29);
  EXPECT_EQ(DaysInMonth(0), 0);
  EXPECT_EQ(DaysInMonth(13), 0);
}

TEST(PublicTablesTest, GroupUnitWordsStandInTheReadingAfterEachGroup) {
  // 1,0001,0001,0001: every group unit once, each followed by the next group.
  for (Script script : AllScripts) {
    const std::string reading = ReadNumberText("1000100010001", script, Topic::LargeNumber).text;
    const std::span<const std::string_view> units = GroupUnitWords(script);
    ASSERT_EQ(units.size(), 3U);
    std::size_t from = std::string::npos;
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {  // 兆 first
      const std::size_t at = reading.find(*unit);
      ASSERT_NE(at, std::string::npos) << reading << " has no " << *unit;
      EXPECT_TRUE(from == std::string::npos || at > from) << reading;
      if (script == Script::Romaji) {
        EXPECT_EQ(reading[at + unit->size()], ' ') << reading;
      }
      from = at;
    }
  }
}

}  // namespace
