// Tests ReadNumberText(text, script, Topic::Counter): each counter's 1 to 10, 100, 1000 and largest count against a
// hand table (tests/reading/CounterHandTable.h) in every script, every count up to the largest against the rule of the
// last word, worked readings in romaji and kanji, and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Reading.h"
#include "tests/reading/CounterHandTable.h"
#include "tests/reading/ReadingTestSupport.h"

namespace {

using namespace reading_tests;

// Counts 1 to 10 that are read as a word of their own only when they are the whole count:
// as the last word of a longer count the rule reads them, as the hand table gives here
// ("じゅういちにん", not "じゅうひとり"; "じゅうににち", not "じゅうふつか"; "にじゅうにち",
// not "にとおか").
struct WholeOnly {
  std::string_view counter;
  int count;
  Forms asLast;  // the count's last word in a longer count
};
const std::vector<WholeOnly>& WholeOnlyCounts() {
  static const std::vector<WholeOnly> counts = {
      {"人", 1, {"いちにん"}},       {"人", 2, {"ににん"}},         {"日", 2, {"ににち"}},
      {"日", 3, {"さんにち"}},       {"日", 5, {"ごにち"}},         {"日", 6, {"ろくにち"}},
      {"日", 7, {"しちにち"}},       {"日", 8, {"はちにち"}},       {"日", 9, {"くにち"}},
      {"日", 10, {"じゅうにち"}},    {"日間", 2, {"ににちかん"}},   {"日間", 3, {"さんにちかん"}},
      {"日間", 5, {"ごにちかん"}},   {"日間", 6, {"ろくにちかん"}}, {"日間", 7, {"しちにちかん"}},
      {"日間", 8, {"はちにちかん"}}, {"日間", 9, {"くにちかん"}},   {"日間", 10, {"じゅうにちかん"}},
      {"箱", 1, {"いっぱこ"}},       {"箱", 2, {"にはこ"}},         {"袋", 1, {"いちふくろ"}},
      {"袋", 2, {"にふくろ"}},       {"人前", 1, {"いちにんまえ"}}, {"分間", 7, {"ななふんかん"}},
  };
  return counts;
}

// Counters whose ten, hundred or thousand reads another way after a multiplier (20, 300, 2000) than alone (10,
// 110, 1100, 1000): 羽's older じゅっぱ, じっぱ, ひゃっぱ, せんば are accepted for じゅう, ひゃく, せん alone, not
// after に, さん ..., and 箱's じゅうはこ for ten alone.
struct MultipliedPlace {
  std::string_view counter;
  int place;   // 10, 100 or 1000
  Forms word;  // the last word of 20 to 90 (200 to 900, 2000 to 9000) without its multiplier
};
const std::vector<MultipliedPlace>& MultipliedPlaces() {
  static const std::vector<MultipliedPlace> places = {{"羽", 10, {"じゅうわ"}},
                                                      {"羽", 100, {"ひゃくわ"}},
                                                      {"羽", 1000, {"せんわ"}},
                                                      {"箱", 10, {"じゅっぱこ", {"じっぱこ"}}}};
  return places;
}

// The row of `place` (100 or 1000) as a multiplied place reads it (`digit` 2 to 9), else the hand row.
Forms PlaceForms(const HandCounter& counter, int place, int digit);

std::string CountText(int count, std::string_view counter) { return std::to_string(count) + std::string(counter); }

// Puts `prefix` before every form.
Forms Prefixed(std::string_view prefix, const Forms& forms) {
  Forms prefixed = {std::string(prefix) + forms.standard};
  for (const std::string& form : forms.accepted) prefixed.accepted.push_back(std::string(prefix) + form);
  return prefixed;
}

// How the counter changes the plain word `word` ("ひゃく") into `form` ("ひゃっぽん"): the
// kana they share at the start stay, the rest of the word goes and the rest of the form
// comes. Applied to another word of the same place ("さんびゃく" to "さんびゃっぽん").
std::string ChangedLike(std::string_view other, std::string_view word, std::string_view form) {
  constexpr std::size_t kana = 3;  // bytes of one kana in UTF-8
  std::size_t shared = 0;
  while (shared + kana <= word.size() && shared + kana <= form.size() &&
         word.substr(shared, kana) == form.substr(shared, kana)) {
    shared += kana;
  }
  return std::string(other.substr(0, other.size() - (word.size() - shared))) + std::string(form.substr(shared));
}
Forms ChangedLike(std::string_view other, std::string_view word, const Forms& forms) {
  Forms changed = {ChangedLike(other, word, forms.standard)};
  for (const std::string& form : forms.accepted) changed.accepted.push_back(ChangedLike(other, word, form));
  return changed;
}

// The count of a hand row: the digits before the counter.
int CountOf(const HandRow& row) { return std::stoi(row.text); }

// The hand row of `count`, or null when the table has none.
const HandRow* RowOf(const HandCounter& counter, int count) {
  for (const HandRow& row : counter.rows) {
    if (CountOf(row) == count) return &row;
  }
  return nullptr;
}

Forms FormsOf(const HandRow& row) { return {row.standard, row.accepted}; }

// The forms of a count the table must have; a failure (and an empty standard) when it has not.
Forms RowForms(const HandCounter& counter, int count) {
  const HandRow* row = RowOf(counter, count);
  if (row == nullptr) {
    ADD_FAILURE() << "the hand table has no row for " << count << " of " << counter.counter;
    return {};
  }
  return FormsOf(*row);
}

// The last word of a longer count ending in `count` (1 to 10): the hand row's, unless that is
// a word of its own.
Forms LastWord(const HandCounter& counter, int count) {
  for (const WholeOnly& whole : WholeOnlyCounts()) {
    if (whole.counter == counter.counter && whole.count == count) return whole.asLast;
  }
  return RowForms(counter, count);
}

// The hiragana of `count` of `counter` from the hand table alone: its row where it has one;
// otherwise the plain number up to the count's last word, then that word as the rows of 1 to
// 10, 100 and 1000 have it with the counter.
Forms ExpectedKana(const HandCounter& counter, int count) {
  if (const HandRow* row = RowOf(counter, count)) return FormsOf(*row);

  const int units = count % 10;
  if (units != 0) return Prefixed(KanaNumber(count - units), LastWord(counter, units));
  const int tens = count / 10 % 10;
  if (tens != 0) {
    // The multiplier of the tens stays ("に" of にじゅっぽん); ten itself has none.
    const std::string multiplier = tens == 1 ? "" : KanaNumber(tens);
    Forms ten = LastWord(counter, 10);
    for (const MultipliedPlace& other : MultipliedPlaces()) {
      if (tens != 1 && other.counter == counter.counter && other.place == 10) ten = other.word;
    }
    return Prefixed(KanaNumber(count - tens * 10) + multiplier, ten);
  }
  const int hundreds = count / 100 % 10;
  if (hundreds != 0) {
    return Prefixed(KanaNumber(count - hundreds * 100),
                    ChangedLike(KanaNumber(hundreds * 100), KanaNumber(100), PlaceForms(counter, 100, hundreds)));
  }
  return ChangedLike(KanaNumber(count), KanaNumber(1000), PlaceForms(counter, 1000, count / 1000));
}

Forms PlaceForms(const HandCounter& counter, int place, int digit) {
  for (const MultipliedPlace& other : MultipliedPlaces()) {
    if (digit != 1 && other.counter == counter.counter && other.place == place) return other.word;
  }
  return RowForms(counter, place);
}

// The kanji of `count` of `counter`: the count's kanji, then the counter's. つ writes its 10
// as 十 alone, とお having no つ.
std::string ExpectedKanji(std::string_view counter, int count) {
  return counter == "つ" && count == 10 ? "十" : KanjiOf(count) + std::string(counter);
}

// --- Each counter's hand rows ---

TEST(CounterReadingTest, HandTableHasTheCountsEachCounterIsCheckedBy) {
  for (const HandCounter& counter : HandCounters()) {
    std::vector<int> counts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 1000, counter.most};
    for (int count : counts) {
      if (count <= counter.most) {
        EXPECT_NE(RowOf(counter, count), nullptr) << count << " of " << counter.counter;
      }
    }
    for (const HandRow& row : counter.rows) {
      EXPECT_EQ(row.text, CountText(CountOf(row), counter.counter)) << "a row of another counter";
      EXPECT_LE(CountOf(row), counter.most) << row.text;
    }
  }
}

TEST(CounterReadingTest, HandTableHasEveryListedCounterWithItsLargestCount) {
  for (const reading::CounterEntry& listed : reading::CounterList()) {
    const auto hand = std::find_if(HandCounters().begin(), HandCounters().end(),
                                   [&listed](const HandCounter& counter) { return counter.counter == listed.text; });
    if (hand == HandCounters().end()) {
      ADD_FAILURE() << "the hand table lacks the listed counter " << listed.text;
      continue;
    }
    EXPECT_EQ(hand->most, listed.most) << listed.text;
  }
  for (const HandCounter& counter : HandCounters()) {
    EXPECT_TRUE(std::any_of(reading::CounterList().begin(), reading::CounterList().end(),
                            [&counter](const reading::CounterEntry& listed) { return listed.text == counter.counter; }))
        << counter.counter << " is in the hand table but not listed";
  }
}

TEST(CounterReadingTest, HandRowsReadInEveryScript) {
  for (const HandCounter& counter : HandCounters()) {
    for (const HandRow& row : counter.rows) {
      ExpectForms(reading::Topic::Counter, reading::Script::Hiragana, row.text, FormsOf(row));
      ExpectRomajiSpellsKana(reading::Topic::Counter, row.text);
      ExpectForms(reading::Topic::Counter, reading::Script::Kanji, row.text,
                  {ExpectedKanji(counter.counter, CountOf(row))});
    }
  }
}

TEST(CounterReadingTest, CountsAboveEachCountersLargestAreTooLarge) {
  for (const HandCounter& counter : HandCounters()) {
    ExpectRefusal(reading::Topic::Counter, CountText(counter.most + 1, counter.counter), Kind::TooLarge);
    ExpectRefusal(reading::Topic::Counter, CountText(10000, counter.counter), Kind::TooLarge);
  }
}

// --- Every count ---

TEST(CounterReadingTest, EveryCountInHiraganaChangesOnlyItsLastWord) {
  for (const HandCounter& counter : HandCounters()) {
    int failures = 0;
    for (int count = 1; count <= counter.most && failures < 10; ++count) {
      if (!ExpectForms(reading::Topic::Counter, reading::Script::Hiragana, CountText(count, counter.counter),
                       ExpectedKana(counter, count))) {
        ++failures;
      }
    }
  }
}

TEST(CounterReadingTest, EveryCountInRomajiSpellsItsHiragana) {
  for (const HandCounter& counter : HandCounters()) {
    int failures = 0;
    for (int count = 1; count <= counter.most && failures < 10; ++count) {
      if (!ExpectRomajiSpellsKana(reading::Topic::Counter, CountText(count, counter.counter))) ++failures;
    }
  }
}

TEST(CounterReadingTest, EveryCountInKanjiIsTheNumberThenTheCounter) {
  for (const HandCounter& counter : HandCounters()) {
    int failures = 0;
    for (int count = 1; count <= counter.most && failures < 10; ++count) {
      if (!ExpectForms(reading::Topic::Counter, reading::Script::Kanji, CountText(count, counter.counter),
                       {ExpectedKanji(counter.counter, count)})) {
        ++failures;
      }
    }
  }
}

TEST(CounterReadingTest, LeadingZerosAndBlanksAddNothing) {
  for (reading::Script script : AllScripts) {
    for (std::string_view counter : {"本", "人", "つ", "歳"}) {
      const reading::ReadingOutcome plain =
          reading::ReadNumberText(CountText(2, counter), script, reading::Topic::Counter);
      for (std::string_view prefix : {"0", "000", "   ", "  00"}) {
        const std::string text = std::string(prefix) + CountText(2, counter);
        const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, reading::Topic::Counter);
        EXPECT_EQ(outcome.kind, Kind::Reading) << Visible(text);
        EXPECT_EQ(outcome.text, plain.text) << Visible(text);
        EXPECT_EQ(outcome.accepted, plain.accepted) << Visible(text);
      }
    }
  }
}

// --- Worked readings ---

TEST(CounterReadingTest, WorkedReadingsOfLongerCounts) {
  const struct {
    std::string_view text;
    Forms forms;
  } cases[] = {
      {"21本", {"にじゅういっぽん"}},
      {"11人", {"じゅういちにん"}},
      {"12人", {"じゅうににん"}},
      {"14人", {"じゅうよにん"}},
      {"24人", {"にじゅうよにん"}},
      {"104人", {"ひゃくよにん"}},
      {"40人", {"よんじゅうにん"}},
      {"17人", {"じゅうしちにん", {"じゅうななにん"}}},
      {"120歳", {"ひゃくにじゅっさい", {"ひゃくにじっさい"}}},
      {"300本", {"さんびゃっぽん"}},
      {"600本", {"ろっぴゃっぽん"}},
      {"800杯", {"はっぴゃっぱい"}},
      {"3000本", {"さんぜんぼん"}},
      {"8000匹", {"はっせんびき"}},
      {"3003階", {"さんぜんさんがい", {"さんぜんさんかい"}}},
      {"6000階", {"ろくせんかい"}},
      {"18本", {"じゅうはっぽん", {"じゅうはちほん"}}},
      {"3000足", {"さんぜんそく"}},
      {"2000軒", {"にせんけん"}},
      {"3000軒", {"さんぜんけん"}},
      {"300羽", {"さんびゃくわ"}},
      {"20羽", {"にじゅうわ"}},
      {"14日", {"じゅうよっか"}},
      {"11日", {"じゅういちにち"}},
      {"17日", {"じゅうしちにち"}},
      {"19日", {"じゅうくにち"}},
      {"30日", {"さんじゅうにち"}},
      {"120日", {"ひゃくにじゅうにち"}},
      {"104日", {"ひゃくよっか"}},
      {"12日間", {"じゅうににちかん"}},
      {"11箱", {"じゅういっぱこ"}},
      {"12袋", {"じゅうにふくろ"}},
      {"14時間", {"じゅうよじかん"}},
      {"19時間", {"じゅうくじかん"}},
      {"24畳", {"にじゅうよじょう", {"にじゅうよんじょう"}}},
      {"600分間", {"ろっぴゃっぷんかん"}},
      {"44年", {"よんじゅうよねん"}},
      {"39課", {"さんじゅうきゅうか"}},
      {"200個", {"にひゃっこ"}},
      {"118回", {"ひゃくじゅうはっかい", {"ひゃくじゅうはちかい"}}},
      {"9999円", {"きゅうせんきゅうひゃくきゅうじゅうきゅうえん"}},
      {"44円", {"よんじゅうよえん"}},
      {"500冊", {"ごひゃくさつ"}},
  };
  for (const auto& c : cases) ExpectForms(reading::Topic::Counter, reading::Script::Hiragana, c.text, c.forms);
}

TEST(CounterReadingTest, WorkedReadingsInRomaji) {
  const struct {
    std::string_view text;
    Forms forms;
  } cases[] = {
      {"1つ", {"hitotsu"}},
      {"10つ", {"too"}},
      {"1人", {"hitori"}},
      {"2人", {"futari"}},
      {"4人", {"yo-nin"}},
      {"14人", {"juu yo-nin"}},
      {"7人", {"shichi-nin", {"nana-nin"}}},
      {"1本", {"ip-pon"}},
      {"3本", {"san-bon"}},
      {"10本", {"jup-pon", {"jip-pon"}}},
      {"21本", {"ni-juu ip-pon"}},
      {"100本", {"hyap-pon"}},
      {"600本", {"rop-pyap-pon"}},
      {"1000本", {"sen-bon"}},
      {"3000本", {"san-zen-bon"}},
      {"6個", {"rok-ko"}},
      {"100個", {"hyak-ko"}},
      {"8冊", {"has-satsu"}},
      {"3階", {"san-gai", {"san-kai"}}},
      {"8回", {"hak-kai", {"hachi-kai"}}},
      {"20歳", {"hatachi", {"ni-jus-sai", "ni-jis-sai"}}},
      {"30歳", {"san-jus-sai", {"san-jis-sai"}}},
      {"4円", {"yo-en"}},
      {"3円", {"san-en"}},
      {"1000円", {"sen-en"}},
      {"7枚", {"nana-mai", {"shichi-mai"}}},
      {"100枚", {"hyaku-mai"}},
      {"1着", {"it-chaku"}},
      {"8通", {"hat-tsuu"}},
      {"1週間", {"is-shuukan"}},
      {"4分間", {"yon-punkan"}},
      {"3泊", {"san-paku"}},
      {"4泊", {"yon-paku", {"yon-haku"}}},
      {"10羽", {"juu-wa", {"jup-pa", "jip-pa"}}},
      {"100羽", {"hyaku-wa", {"hyap-pa"}}},
      {"1000羽", {"sen-wa", {"sen-ba"}}},
      {"3000足", {"san-zen-soku"}},
      {"2日", {"futsuka"}},
      {"14日", {"juu yokka"}},
      {"20日間", {"hatsuka-kan"}},
      {"9時間", {"ku-jikan"}},
      {"1箱", {"hito-hako"}},
      {"11箱", {"juu ip-pako"}},
      {"6か月", {"rok-kagetsu"}},
      {"1番目", {"ichi-banme"}},
  };
  for (const auto& c : cases) ExpectForms(reading::Topic::Counter, reading::Script::Romaji, c.text, c.forms);
}

TEST(CounterReadingTest, WorkedReadingsInKanjiHaveNoAcceptedForms) {
  const struct {
    std::string_view text;
    std::string_view kanji;
  } cases[] = {{"3本", "三本"},
               {"20歳", "二十歳"},
               {"1人", "一人"},
               {"1つ", "一つ"},
               {"9つ", "九つ"},
               {"10つ", "十"},
               {"100本", "百本"},
               {"1000本", "千本"},
               {"10本", "十本"},
               {"7人", "七人"},
               {"3階", "三階"},
               {"21本", "二十一本"},
               {"9999円", "九千九百九十九円"},
               {"2日", "二日"},
               {"20日間", "二十日間"},
               {"1箱", "一箱"},
               {"3か月", "三か月"},
               {"8番目", "八番目"}};
  for (const auto& c : cases)
    ExpectForms(reading::Topic::Counter, reading::Script::Kanji, c.text, {std::string(c.kanji)});
}

// The other spellings of か所 and か月 as people type them read as the row they name, in kanji as the row writes it.
TEST(CounterReadingTest, OtherSpellingsOfACounterReadAsItsRow) {
  for (std::string_view spelling : {"ヶ所", "ケ所", "カ所", "箇所", "ヵ所"}) {
    const std::string text = "3" + std::string(spelling);
    ExpectForms(reading::Topic::Counter, reading::Script::Hiragana, text, {"さんかしょ"});
    ExpectForms(reading::Topic::Counter, reading::Script::Kanji, text, {"三か所"});
  }
  for (std::string_view spelling : {"ヶ月", "ケ月", "カ月", "箇月", "ヵ月"}) {
    ExpectForms(reading::Topic::Counter, reading::Script::Romaji, "6" + std::string(spelling), {"rok-kagetsu"});
    ExpectRefusal(reading::Topic::Counter, "1000" + std::string(spelling), Kind::TooLarge);
  }
  ExpectRefusal(reading::Topic::Counter, "3ヶ", Kind::NotANumber);
}

// --- Refusals ---

TEST(CounterReadingTest, TextsNotOfTheFormDigitsThenCounter) {
  for (std::string_view text :
       {"",      " ",    "3",     "12",      "本",     " 本",     "3本本",     "3 本",
        "3本 ",  "+3本", "-3本",  "3.5本",   "1e3本",  "３本",    "3ほん",     "3匁",
        "3か",   "3月",  "3間",   "3番目目", "3日 間", "3日間日", "3kg",       "3 ",
        "本3",   "3本3", "\t3本", "abc",     "7:45",   "4/1",     "3\xe6\x9c", "3\xe6\x9c\xac\xe6",
        "0x3本", "三本"}) {
    ExpectRefusal(reading::Topic::Counter, text, Kind::NotANumber);
  }
}

TEST(CounterReadingTest, NothingCountedIsNotACount) {
  for (std::string_view text : {"0本", "00本", "0つ", "000000000000000人"}) {
    ExpectRefusal(reading::Topic::Counter, text, Kind::NotANumber);
  }
}

TEST(CounterReadingTest, CountsAboveTheCounterAreTooLarge) {
  for (std::string_view text :
       {"10000本", "10001本", "99999人", "11つ", "100つ", "12345678901234567890円", "0010000本", "  10000歳"}) {
    ExpectRefusal(reading::Topic::Counter, text, Kind::TooLarge);
  }
}

TEST(CounterReadingTest, LongPastesAreRefused) {
  const std::string megabyte(1 << 20, '9');
  ExpectRefusal(reading::Topic::Counter, megabyte + "本", Kind::TooLarge);
  ExpectRefusal(reading::Topic::Counter, megabyte, Kind::NotANumber);
  ExpectRefusal(reading::Topic::Counter, "3本" + megabyte, Kind::NotANumber);
  ExpectRefusal(reading::Topic::Counter, std::string(1 << 20, 'a'), Kind::NotANumber);
  // Zeros in front add nothing however many.
  EXPECT_EQ(
      reading::ReadNumberText(std::string(1 << 20, '0') + "3本", reading::Script::Kanji, reading::Topic::Counter).text,
      "三本");
}

}  // namespace
