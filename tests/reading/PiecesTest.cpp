// Tests reading::ReadPieces (each kind of rule: the word, its undone form, its accepted forms, the description), that
// the pieces stand where they say in readings equal to ReadNumberText's, the sound changes reading/Reading.h gives
// the rest of the program from them, and its public tables against what the reading itself reads.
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
  // The first piece with that hiragana wins, so a word that stands twice in a reading is found at
  // its earlier place. The pointer refers into `pieces`, which the caller has to keep alive while
  // using it.
  for (const ReadingPiece& piece : pieces.pieces) {
    if (piece.hiragana == word) return &piece;
  }
  return nullptr;
}

// Each row picks one piece out of one reading by its standard hiragana and pins that piece's
// fields. The rest of the reading is left alone: for 3:03 the row looks at さんぷん and says nothing
// of the hour, for the price 14 it looks at よえん without the ten before it.
TEST(PiecesTest, EachKindOfRuleWithItsUndoneFormAndDescription) {
  struct Case {
    reading::Topic topic;
    std::string_view text;
    std::string_view word;  // the piece's standard form in hiragana
    std::string_view romaji;
    // The word as it would be with its rule not applied, such as さんひゃく for さんびゃく. In the NoChange
    // rows it equals `word`, since there is nothing to undo.
    std::string_view undone;
    std::string_view undoneRomaji;
    Change change;
    // Other right forms of this piece alone, not of the whole reading. The vectors are compared as
    // they stand, so order counts: 9:30 must give さんじっぷん before はん.
    std::vector<std::string> accepted;
    std::string_view told;  // a part of the description
  };
  const Case cases[] = {
      // Voicing after ん, inside a number and at a counter.
      {reading::Topic::Number,
       "300",
       "さんびゃく",
       "san-byaku",
       "さんひゃく",
       "san-hyaku",
       Change::VoicingAfterN,
       {},
       "ひゃく becomes びゃく after さん"},
      {reading::Topic::Number,
       "3000",
       "さんぜん",
       "san-zen",
       "さんせん",
       "san-sen",
       Change::VoicingAfterN,
       {},
       "せん becomes ぜん after さん"},
      {reading::Topic::Counter,
       "3本",
       "さんぼん",
       "san-bon",
       "さんほん",
       "san-hon",
       Change::VoicingAfterN,
       {},
       "ほん becomes ぼん after さん"},
      {reading::Topic::Counter,
       "3階",
       "さんがい",
       "san-gai",
       "さんかい",
       "san-kai",
       Change::VoicingAfterN,
       {"さんかい"},
       "かい becomes がい after さん"},
      {reading::Topic::Time,
       "3:03",
       "さんぷん",
       "san-pun",
       "さんふん",
       "san-fun",
       Change::VoicingAfterN,
       {},
       "ふん becomes ぷん after さん"},
      // Gemination, inside a number, before a unit of a large number and at a counter.
      {reading::Topic::Number,
       "600",
       "ろっぴゃく",
       "rop-pyaku",
       "ろくひゃく",
       "roku-hyaku",
       Change::Gemination,
       {},
       "ろく becomes ろっ"},
      {reading::Topic::LargeNumber,
       "10000000",
       "いっせんまん",
       "is-sen-man",
       "いちせんまん",
       "ichi-sen-man",
       Change::Gemination,
       {},
       "いち becomes いっ"},
      {reading::Topic::LargeNumber,
       "10000000000000",
       "じゅっちょう",
       "jut-chou",
       "じゅうちょう",
       "juu-chou",
       Change::Gemination,
       {"じっちょう"},
       "じゅう becomes じゅっ before ちょう"},
      {reading::Topic::Counter,
       "1本",
       "いっぽん",
       "ip-pon",
       "いちほん",
       "ichi-hon",
       Change::Gemination,
       {},
       "ほん becomes ぽん"},
      {reading::Topic::Time,
       "1:10",
       "じゅっぷん",
       "jup-pun",
       "じゅうふん",
       "juu-fun",
       Change::Gemination,
       {"じっぷん"},
       "じゅう becomes じゅっ"},
      {reading::Topic::Time,
       "9:30",
       "さんじゅっぷん",
       "san-jup-pun",
       "さんじゅうふん",
       "san-juu-fun",
       Change::Gemination,
       {"さんじっぷん", "はん"},
       "じゅう becomes じゅっ"},
      // Words of their own.
      {reading::Topic::Date,
       "1/1",
       "ついたち",
       "tsuitachi",
       "いちにち",
       "ichi-nichi",
       Change::SpecialWord,
       {},
       "a word of its own, not いちにち"},
      {reading::Topic::Date,
       "1/20",
       "はつか",
       "hatsuka",
       "にじゅうにち",
       "ni-juu-nichi",
       Change::SpecialWord,
       {},
       "a word of its own"},
      {reading::Topic::Counter,
       "1人",
       "ひとり",
       "hitori",
       "いちにん",
       "ichi-nin",
       Change::SpecialWord,
       {},
       "a word of its own"},
      {reading::Topic::Time,
       "0:00",
       "れいじ",
       "rei-ji",
       "ゼロじ",
       "zero-ji",
       Change::SpecialWord,
       {"ぜろじ"},
       "a word of its own"},
      // A digit said another way before the unit or counter.
      {reading::Topic::Time,
       "4:00",
       "よじ",
       "yo-ji",
       "よんじ",
       "yon-ji",
       Change::CounterForm,
       {},
       "よんじ is said よじ"},
      {reading::Topic::Time, "9:00", "くじ", "ku-ji", "きゅうじ", "kyuu-ji", Change::CounterForm, {}, "is said くじ"},
      {reading::Topic::Price,
       "14",
       "よえん",
       "yo-en",
       "よんえん",
       "yon-en",
       Change::CounterForm,
       {},
       "よんえん is said よえん"},
      // A plain word listed only for its other accepted forms.
      {reading::Topic::Counter,
       "7枚",
       "ななまい",
       "nana-mai",
       "ななまい",
       "nana-mai",
       Change::NoChange,
       {"しちまい"},
       "other forms"},
      {reading::Topic::Time,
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
    // The rows share the same check lines, so the trace is what tells which topic and text failed.
    // The topic prints by name through the PrintTo in ReadingTestSupport.h.
    SCOPED_TRACE(testing::PrintToString(c.topic) + " " + std::string(c.text));
    const ReadingPieces pieces = ReadPieces(c.text, c.topic);
    // A failed ASSERT leaves the test body, so the rows after a refused reading are not run.
    ASSERT_EQ(pieces.kind, Kind::Reading);
    const ReadingPiece* piece = PieceOf(pieces, c.word);
    // The checks below dereference `piece`, so a missing piece has to stop the test here. The
    // message shows the whole reading, which tells a changed word from one that was split
    // differently.
    ASSERT_NE(piece, nullptr) << "no piece " << c.word << " in " << pieces.hiragana;
    EXPECT_EQ(piece->romaji, c.romaji);
    EXPECT_EQ(piece->undoneHiragana, c.undone);
    EXPECT_EQ(piece->undoneRomaji, c.undoneRomaji);
    EXPECT_EQ(piece->change, c.change);
    EXPECT_EQ(piece->acceptedHiragana, c.accepted);
    // Only the number of romaji forms is held here. Whether they fit is checked by
    // ExpectPiecesFit, which puts them into the romaji reading.
    EXPECT_EQ(piece->acceptedRomaji.size(), c.accepted.size());
    // A substring search, so a description may say more than the row does. The row for 1/20 asks
    // for "a word of its own" and leaves open what follows it.
    EXPECT_NE(piece->description.find(c.told), std::string::npos) << piece->description;
    // Every kind of change used in the table, NoChange among them, must have a general description
    // too.
    EXPECT_FALSE(reading::DescribeChange(c.change).empty());
  }
}

// A word without a change or another form is a piece only for the near misses a learner may give of it (2本 にぼん,
// 12 いちじゅうに).
TEST(PiecesTest, PlainWordsArePiecesOnlyForTheirNearMisses) {
  // std::pair deduces its type from arguments taken by value, so the texts become const char* and
  // the four pairs share one type, which a braced list in a range-for needs although the texts
  // differ in length.
  for (const auto& [topic, text] :
       {std::pair{reading::Topic::Number, "12"}, std::pair{reading::Topic::Counter, "2本"},
        std::pair{reading::Topic::Time, "2:05"}, std::pair{reading::Topic::LargeNumber, "20000"}}) {
    const ReadingPieces pieces = ReadPieces(text, topic);
    EXPECT_EQ(pieces.kind, Kind::Reading) << text;
    // These are conditions on whatever pieces there are; how many a plain reading has is left
    // open.
    for (const ReadingPiece& piece : pieces.pieces) {
      EXPECT_EQ(piece.change, Change::NoChange) << text << ": " << piece.hiragana;
      // With no change, no accepted form and no form that is also right, near misses are the one
      // reason left for the piece to be listed, which the next check asks for.
      EXPECT_TRUE(piece.acceptedHiragana.empty() && piece.alsoRightHiragana.empty()) << text << ": " << piece.hiragana;
      EXPECT_FALSE(piece.nearMisses.empty()) << text << ": " << piece.hiragana;
    }
  }
}

// The near misses of a word, each with the rule it misses in both scripts.
TEST(PiecesTest, NearMissesNameTheRuleTheyMiss) {
  // `word` finds the piece by its standard form, `miss` finds the wrong answer within that piece,
  // and the two rule texts are what a learner is told about it, in kana and in romaji.
  struct Case {
    reading::Topic topic;
    std::string_view text;
    std::string_view word;
    std::string_view miss;
    std::string_view rule;
    std::string_view ruleRomaji;
  };
  // One piece can have several near misses with different rules: さんびゃっぽん is missed as さんびゃくほん by
  // leaving out the gemination, and as さんひゃっぽん by leaving out the voicing. A change made where
  // none belongs has a rule as well, as よんぼん does for 4本. In romaji the small っ takes the
  // consonant that follows, so びゃっ before ぽん is spelled byap.
  const Case cases[] = {
      {reading::Topic::Counter, "300本", "さんびゃっぽん", "さんびゃくほん",
       "びゃく becomes びゃっ before ぽん, and ほん becomes ぽん after びゃっ",
       "byaku becomes byap before pon, and hon becomes pon after byap"},
      {reading::Topic::Counter, "300本", "さんびゃっぽん", "さんひゃっぽん", "ひゃっ becomes びゃっ after さん",
       "hyap becomes byap after san"},
      {reading::Topic::Counter, "3本", "さんぼん", "さんぽん", "ほん becomes ぼん after さん, not ぽん",
       "hon becomes bon after san, not pon"},
      {reading::Topic::Counter, "4本", "よんほん", "よんぼん", "ほん stays ほん after よん", "hon stays hon after yon"},
      {reading::Topic::Counter, "1本", "いっぽん", "いっほん", "ほん becomes ぽん after いっ",
       "hon becomes pon after ip"},
      {reading::Topic::Number, "100", "ひゃく", "いちひゃく", "いち is not said before ひゃく",
       "ichi is not said before hyaku"},
      {reading::Topic::LargeNumber, "10000", "いちまん", "まん", "いち is said before まん", "ichi is said before man"},
      {reading::Topic::Time, "4:00", "よじ", "しじ", "しじ is said よじ", "shi-ji is said yo-ji"},
      {reading::Topic::Number, "14", "よん", "し", "し is said よん", "shi is said yon"},
      {reading::Topic::Counter, "1人", "ひとり", "ひとにん", "a word of its own, not ひとにん",
       "a word of its own, not hito-nin"},
      {reading::Topic::Counter, "1日", "いちにち", "ついたち",
       "ついたち counts days of the month, not days, as a length of time",
       "tsuitachi counts days of the month, not days, as a length of time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.miss));
    const ReadingPieces pieces = ReadPieces(c.text, c.topic);
    const ReadingPiece* piece = PieceOf(pieces, c.word);
    ASSERT_NE(piece, nullptr) << "no piece " << c.word << " in " << pieces.hiragana;
    // Near misses are looked up by their hiragana, so their order in the piece does not matter to
    // this test.
    const auto miss = std::find_if(piece->nearMisses.begin(), piece->nearMisses.end(),
                                   [&c](const reading::NearMiss& m) { return m.hiragana == c.miss; });
    // The end iterator must not be dereferenced, so a near miss that isn't there stops the test
    // before its rule is read.
    ASSERT_NE(miss, piece->nearMisses.end());
    // Both rules are compared in full, unlike the descriptions above, so any change of wording has
    // to be made in this table too.
    EXPECT_EQ(miss->rule, c.rule);
    EXPECT_EQ(miss->ruleRomaji, c.ruleRomaji);
  }
}

// A refusal must keep its kind and leave both readings and the list of pieces empty. The rows hold
// the two kinds apart: an impossible time or day is NotANumber, while a count or number past its
// topic's range is TooLarge.
TEST(PiecesTest, RefusalsHaveNoPieces) {
  for (const auto& [topic, text, kind] : {std::tuple{reading::Topic::Time, "24:00", Kind::NotANumber},
                                          std::tuple{reading::Topic::Counter, "10000本", Kind::TooLarge},
                                          std::tuple{reading::Topic::Number, "100000", Kind::TooLarge},
                                          std::tuple{reading::Topic::Date, "2/30", Kind::NotANumber}}) {
    const ReadingPieces pieces = ReadPieces(text, topic);
    EXPECT_EQ(pieces.kind, kind) << text;
    EXPECT_TRUE(pieces.hiragana.empty() && pieces.romaji.empty() && pieces.pieces.empty()) << text;
  }
}

// Over every time, every day, the counts to 120 of every counter and numbers of every length: the pieces' readings
// are ReadNumberText's, each piece stands where it says, and its accepted forms put in its place give accepted
// readings of the whole.
void ExpectPiecesFit(reading::Topic topic, const std::string& text) {
  // The same text is read through three calls, one for the pieces and one for each script, so the
  // pieces are compared with what ReadNumberText gives by itself.
  const ReadingPieces pieces = ReadPieces(text, topic);
  const reading::ReadingOutcome kana = reading::ReadNumberText(text, reading::Script::Hiragana, topic);
  const reading::ReadingOutcome romaji = reading::ReadNumberText(text, reading::Script::Romaji, topic);
  // The positions below index into these strings, so the strings must agree first. A failed ASSERT
  // returns from this helper only; the caller's loops go on with the next text.
  ASSERT_EQ(pieces.hiragana, kana.text) << text;
  ASSERT_EQ(pieces.romaji, romaji.text) << text;
  for (const ReadingPiece& piece : pieces.pieces) {
    // Positions and sizes count bytes of the string, not kana. Romaji has its own pair, because
    // its letters, hyphens and blanks fall at other offsets than the kana.
    EXPECT_EQ(pieces.hiragana.substr(piece.hiraganaAt, piece.hiraganaSize), piece.hiragana) << text;
    EXPECT_EQ(pieces.romaji.substr(piece.romajiAt, piece.romajiSize), piece.romaji) << text;
    if (piece.change == Change::NoChange) {
      EXPECT_EQ(piece.undoneHiragana, piece.hiragana) << text << ": nothing to undo";
      // At least one of the three lists must hold something. A plain word with all of them empty
      // would give a learner nothing and should not be listed.
      EXPECT_FALSE(piece.acceptedHiragana.empty() && piece.alsoRightHiragana.empty() && piece.nearMisses.empty())
          << text << ": a plain word is a piece for its other forms or its near misses only";
    }
    for (const reading::NearMiss& miss : piece.nearMisses) {
      EXPECT_NE(miss.hiragana, piece.hiragana) << text << ": the standard form is no near miss";
      // Both scripts need a rule: it fails if either text is empty.
      EXPECT_FALSE(miss.rule.empty() || miss.ruleRomaji.empty()) << text << ": " << miss.hiragana;
    }
    for (const std::string& form : piece.acceptedHiragana) {
      // A fresh copy for each form: replacing may change the length, after which the piece's
      // position and size would no longer fit. For 9:30, くじさんじゅっぷん with はん put in place of さんじゅっぷん
      // gives くじはん, which must be among the accepted readings. The other pieces keep their
      // standard forms.
      std::string whole = pieces.hiragana;
      whole.replace(piece.hiraganaAt, piece.hiraganaSize, form);
      EXPECT_NE(std::find(kana.accepted.begin(), kana.accepted.end(), whole), kana.accepted.end())
          << text << ": " << whole << " is no accepted reading";
    }
    // The same replacement in romaji, where the form must also bring the right hyphens and blanks
    // to match an accepted reading letter for letter.
    for (const std::string& form : piece.acceptedRomaji) {
      std::string whole = pieces.romaji;
      whole.replace(piece.romajiAt, piece.romajiSize, form);
      EXPECT_NE(std::find(romaji.accepted.begin(), romaji.accepted.end(), whole), romaji.accepted.end())
          << text << ": " << whole << " is no accepted reading";
    }
  }
}

// All 1440 times and all the days DaysInMonth allows are read, since those ranges are small.
// Counters and large numbers are sampled.
TEST(PiecesTest, PiecesStandWhereTheySayInTheReading) {
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      // Minutes below ten get a leading zero, so 3 past 3 is written 3:03.
      ExpectPiecesFit(reading::Topic::Time, std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute));
    }
  }
  for (int month = 1; month <= 12; ++month) {
    // The limit comes from the library itself; DaysInMonthIsWhatTheDateReads checks that it agrees
    // with what a date reads.
    for (int day = 1; day <= reading::DaysInMonth(month); ++day) {
      ExpectPiecesFit(reading::Topic::Date, std::to_string(month) + "/" + std::to_string(day));
    }
  }
  for (const reading::CounterEntry& counter : reading::CounterList()) {
    // The smaller of 120 and the counter's own limit keeps the loop off counts that would be
    // refused. The call after the loop adds the largest count, which for a small limit repeats the
    // last one.
    for (int count = 1; count <= std::min(120, counter.most); ++count) {
      ExpectPiecesFit(reading::Topic::Counter, std::to_string(count) + std::string(counter.text));
    }
    ExpectPiecesFit(reading::Topic::Counter, std::to_string(counter.most) + std::string(counter.text));
  }
  // Written as strings because the longest have 16 digits. Groups of four count from the right, so
  // 8000300010000000 is 8000, 3000, 1000 and 0000: three thousands that change their sound, each
  // before a group unit, and an empty last group. Price runs over the same numbers because its
  // unit can change the digit before it, as in よえん.
  for (const char* number : {"0", "8", "306", "8600", "38000", "10000000", "8000300010000000", "1234567890123456"}) {
    ExpectPiecesFit(reading::Topic::LargeNumber, number);
    ExpectPiecesFit(reading::Topic::Price, number);
  }
}

// --- The sound changes, as the rest of the program is given them ---

TEST(SoundChangesTest, EachChangeALearnerCanMissOnceInTheOrderItStands) {
  // `changes` is the whole expected list, in the order the changes stand in the reading.
  struct Case {
    reading::Topic topic;
    std::string_view text;
    std::vector<std::string> changes;
  };
  // For 3300 the thousands come before the hundreds. A gemination that alters both the digit and
  // the counter, as in 1本, is one entry and not two. Text that is no number gives an empty list,
  // not an error.
  const Case cases[] = {
      {reading::Topic::Number, "300", {"ひゃく becomes びゃく after さん"}},
      {reading::Topic::Number, "3300", {"せん becomes ぜん after さん", "ひゃく becomes びゃく after さん"}},
      // The same change twice (さんびゃくまん, さんびゃく) is named once.
      {reading::Topic::LargeNumber, "3000300", {"ひゃく becomes びゃく after さん"}},
      {reading::Topic::Counter, "1本", {"いち becomes いっ before ぽん, and ほん becomes ぽん"}},
      {reading::Topic::Time, "4:00", {"よんじ is said よじ"}},
      {reading::Topic::Date, "4/1", {"よんがつ is said しがつ", "a word of its own, not いちにち"}},
      // しちじ undone is ななじ, an accepted form: nothing a learner can miss.
      {reading::Topic::Time, "7:00", {}},
      {reading::Topic::Number, "42", {}},
      {reading::Topic::Number, "x", {}},
      {reading::Topic::Counter, "0本", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reading::SoundChanges(c.text, c.topic), c.changes) << c.text;
  }
}

// The learner's answer goes through JudgeSaid first, and what its verdict holds in `missed` is
// handed to MissedSoundChanges. The test therefore holds the two functions to each other as well
// as to the table.
TEST(SoundChangesTest, MissedSoundChangesAreThoseJudgeSaidNames) {
  struct Case {
    reading::Topic topic;
    std::string_view text;
    // An answer in romaji, with or without hyphens: sanhyaku and san-byaku both stand below.
    std::string_view said;
    std::vector<std::string> missed;
  };
  const Case cases[] = {
      {reading::Topic::Number, "300", "sanhyaku", {"ひゃく becomes びゃく after さん"}},
      // One of two changes undone names that one alone.
      {reading::Topic::Number, "3300", "sanzen sanhyaku", {"ひゃく becomes びゃく after さん"}},
      {reading::Topic::Number,
       "3300",
       "sansen sanhyaku",
       {"せん becomes ぜん after さん", "ひゃく becomes びゃく after さん"}},
      {reading::Topic::Date, "4/1", "shigatsu ichinichi", {"a word of its own, not いちにち"}},
      // A right answer, and a wrong one that undoes no change, miss nothing.
      {reading::Topic::Number, "300", "san-byaku", {}},
      {reading::Topic::Number, "300", "nihyaku", {}},
  };
  for (const Case& c : cases) {
    // nihyaku for 300 has the wrong digit, not an undone change, so nothing may be named for it.
    // For 3300, sanzen sanhyaku is right in the thousands, so the hundreds alone are named.
    const reading::SaidVerdict verdict = reading::JudgeSaid(c.text, c.topic, c.said);
    EXPECT_EQ(reading::MissedSoundChanges(c.text, c.topic, verdict.missed), c.missed)
        << c.text << " " << c.said << ": " << verdict.missed;
  }
}

// --- The public tables, held to what the reading reads ---

TEST(PublicTablesTest, EveryCounterReadsFromOneToItsMost) {
  // front() on an empty list is undefined, so this has to be an ASSERT.
  ASSERT_FALSE(reading::CounterList().empty());
  EXPECT_EQ(reading::CounterList().front().text, "つ");  // the drill offers つ first
  for (const reading::CounterEntry& counter : reading::CounterList()) {
    SCOPED_TRACE(std::string(counter.text));
    EXPECT_FALSE(counter.counts.empty());
    EXPECT_FALSE(reading::DescribeFamily(counter.family).empty());
    const std::string text(counter.text);
    // The limit is held from both sides: 1 and `most` must read, and `most` + 1 must be refused as
    // TooLarge. A limit set too low or too high in the table fails one of these. One script is
    // enough, as only the kind is looked at.
    EXPECT_EQ(reading::ReadNumberText("1" + text, reading::Script::Kanji, reading::Topic::Counter).kind, Kind::Reading);
    EXPECT_EQ(
        reading::ReadNumberText(std::to_string(counter.most) + text, reading::Script::Kanji, reading::Topic::Counter)
            .kind,
        Kind::Reading);
    EXPECT_EQ(reading::ReadNumberText(std::to_string(counter.most + 1) + text, reading::Script::Kanji,
                                      reading::Topic::Counter)
                  .kind,
              Kind::TooLarge);
    // The counter's own sound follows 5 (ご), which no family changes; native counts have words of their own.
    if (counter.family != reading::SoundFamily::Native) {
      // For 本 this asks for ごほん, which ties the table's `kana` to what the reading says. つ has to
      // be left out, since its 5 is いつつ.
      EXPECT_EQ(reading::ReadNumberText("5" + text, reading::Script::Hiragana, reading::Topic::Counter).text,
                "ご" + std::string(counter.kana));
    }
  }
}

// A counter's text says what it does, its own words first: 人's ひとり is no "no change of sound", 日 reads 11 as
// じゅういちにち, 箱's h becomes p.
TEST(PublicTablesTest, EachCounterIsDescribedByWhatItDoes) {
  // The sentences are compared whole. A counter that isn't in the table, here x, gives an empty
  // description.
  const struct {
    std::string_view counter;
    std::string_view described;
  } cases[] = {
      {"人", "1 ひとり, 2 ふたり, 4 よにん, 7 しちにん; otherwise no change of sound"},
      {"本", "h becomes p after 1, 6, 8, 10, 100 (doubled) and b after 3 and the thousands"},
      {"箱", "1 ひとはこ, 2 ふたはこ; otherwise 1, 6, 8, 10, 100 double the first sound (an h becomes p)"},
      {"軒", "3 さんげん; otherwise 1, 6, 8, 10, 100 double the first sound"},
      {"つ", "1 ひとつ, 2 ふたつ, 3 みっつ, 4 よっつ, 5 いつつ, 6 むっつ, 7 ななつ, 8 やっつ, 9 ここのつ, 10 とお"},
      {"枚", "no change of sound"},
      {"x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(reading::DescribeCounter(c.counter), c.described) << c.counter;
  // 日 has a long list of words of its own, so only the start and the end of its sentence are held.
  const std::string days = reading::DescribeCounter("日");
  EXPECT_TRUE(days.starts_with("2 ふつか, 3 みっか")) << days;
  EXPECT_TRUE(days.ends_with("; otherwise the number, then にち")) << days;
  for (const reading::CounterEntry& counter : reading::CounterList()) {
    EXPECT_FALSE(reading::DescribeCounter(counter.text).empty()) << counter.text;
  }
}

// Each month is checked on both sides of its last day: 2/29 must read and 2/30 must be refused.
// The refusal is NotANumber, not TooLarge, as for any day that doesn't exist.
TEST(PublicTablesTest, DaysInMonthIsWhatTheDateReads) {
  for (int month = 1; month <= 12; ++month) {
    const std::string m = std::to_string(month) + "/";
    EXPECT_EQ(reading::ReadNumberText(m + std::to_string(reading::DaysInMonth(month)), reading::Script::Kanji,
                                      reading::Topic::Date)
                  .kind,
              Kind::Reading)
        << month;
    EXPECT_EQ(reading::ReadNumberText(m + std::to_string(reading::DaysInMonth(month) + 1), reading::Script::Kanji,
                                      reading::Topic::Date)
                  .kind,
              Kind::NotANumber)
        << month;
  }
  // A date here is a month and a day without a year, so February has to allow its 29th.
  EXPECT_EQ(reading::DaysInMonth(2), 29);
  // A month outside 1 to 12 has no days, so a loop from day 1 to this number does not run at all.
  EXPECT_EQ(reading::DaysInMonth(0), 0);
  EXPECT_EQ(reading::DaysInMonth(13), 0);
}

// The unit words are listed from the smallest up, while a reading says the largest first, so the
// test walks the list backwards and asks that the places found keep rising.
TEST(PublicTablesTest, GroupUnitWordsStandInTheReadingAfterEachGroup) {
  // 1,0001,0001,0001: every group unit once, each followed by the next group.
  for (reading::Script script : AllScripts) {
    const std::string reading = reading::ReadNumberText("1000100010001", script, reading::Topic::LargeNumber).text;
    const std::span<const std::string_view> units = reading::GroupUnitWords(script);
    // Three units for the four groups of this number; the last group has none. A different count
    // would make the search below meaningless.
    ASSERT_EQ(units.size(), 3U);
    // npos stands for "no unit found yet", so the first unit may stand anywhere.
    std::size_t from = std::string::npos;
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {  // 兆 first
      // find gives the first occurrence, which is enough because this number uses each unit once.
      const std::size_t at = reading.find(*unit);
      ASSERT_NE(at, std::string::npos) << reading << " has no " << *unit;
      EXPECT_TRUE(from == std::string::npos || at > from) << reading;
      if (script == reading::Script::Romaji) {
        // Romaji sets a blank between a group and the next, and here every unit has a group after
        // it, 万 too, because of the final 1. If a unit did end the string, the index would be its
        // size, which std::string answers with a null character, and the check would fail without
        // reading past the end.
        EXPECT_EQ(reading[at + unit->size()], ' ') << reading;
      }
      from = at;
    }
  }
}

}  // namespace
