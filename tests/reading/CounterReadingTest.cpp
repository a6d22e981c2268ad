// Tests ReadNumberText(text, script, Topic::Counter): each counter's 1 to 10, 100 and 1000 against a hand table,
// every count to 9999 against the rule of the last word, worked readings in romaji and kanji, and refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Reading.h"
#include "tests/reading/ReadingTestSupport.h"

namespace {

using namespace reading_tests;

// One counter as written by hand: its kanji, the hiragana of the counts 1 to 10, 100 and
// 1000 with their accepted forms, and the highest count it reads.
struct HandCounter {
  std::string_view text;
  int most;
  std::array<Forms, 10> oneToTen;
  Forms hundred;
  Forms thousand;
};

const std::vector<HandCounter>& HandCounters() {
  static const std::vector<HandCounter> counters = {
      {"つ",
       10,
       {{{"ひとつ"},
         {"ふたつ"},
         {"みっつ"},
         {"よっつ"},
         {"いつつ"},
         {"むっつ"},
         {"ななつ"},
         {"やっつ"},
         {"ここのつ"},
         {"とお"}}},
       {},
       {}},
      {"人",
       9999,
       {{{"ひとり"},
         {"ふたり"},
         {"さんにん"},
         {"よにん"},
         {"ごにん"},
         {"ろくにん"},
         {"しちにん", {"ななにん"}},
         {"はちにん"},
         {"きゅうにん"},
         {"じゅうにん"}}},
       {"ひゃくにん"},
       {"せんにん"}},
      {"本",
       9999,
       {{{"いっぽん"},
         {"にほん"},
         {"さんぼん"},
         {"よんほん"},
         {"ごほん"},
         {"ろっぽん"},
         {"ななほん"},
         {"はっぽん"},
         {"きゅうほん"},
         {"じゅっぽん", {"じっぽん"}}}},
       {"ひゃっぽん"},
       {"せんぼん"}},
      {"杯",
       9999,
       {{{"いっぱい"},
         {"にはい"},
         {"さんばい"},
         {"よんはい"},
         {"ごはい"},
         {"ろっぱい", {"ろくはい"}},
         {"ななはい", {"しちはい"}},
         {"はっぱい"},
         {"きゅうはい"},
         {"じゅっぱい", {"じっぱい"}}}},
       {"ひゃっぱい"},
       {"せんばい"}},
      {"匹",
       9999,
       {{{"いっぴき"},
         {"にひき"},
         {"さんびき"},
         {"よんひき"},
         {"ごひき"},
         {"ろっぴき"},
         {"ななひき"},
         {"はっぴき"},
         {"きゅうひき"},
         {"じゅっぴき", {"じっぴき"}}}},
       {"ひゃっぴき"},
       {"せんびき"}},
      {"個",
       9999,
       {{{"いっこ"},
         {"にこ"},
         {"さんこ"},
         {"よんこ"},
         {"ごこ"},
         {"ろっこ"},
         {"ななこ"},
         {"はっこ"},
         {"きゅうこ"},
         {"じゅっこ", {"じっこ"}}}},
       {"ひゃっこ"},
       {"せんこ"}},
      {"枚",
       9999,
       {{{"いちまい"},
         {"にまい"},
         {"さんまい"},
         {"よんまい"},
         {"ごまい"},
         {"ろくまい"},
         {"ななまい", {"しちまい"}},
         {"はちまい"},
         {"きゅうまい"},
         {"じゅうまい"}}},
       {"ひゃくまい"},
       {"せんまい"}},
      {"冊",
       9999,
       {{{"いっさつ"},
         {"にさつ"},
         {"さんさつ"},
         {"よんさつ"},
         {"ごさつ"},
         {"ろくさつ"},
         {"ななさつ"},
         {"はっさつ"},
         {"きゅうさつ"},
         {"じゅっさつ", {"じっさつ"}}}},
       {"ひゃくさつ"},
       {"せんさつ"}},
      {"台",
       9999,
       {{{"いちだい"},
         {"にだい"},
         {"さんだい"},
         {"よんだい"},
         {"ごだい"},
         {"ろくだい"},
         {"ななだい", {"しちだい"}},
         {"はちだい"},
         {"きゅうだい"},
         {"じゅうだい"}}},
       {"ひゃくだい"},
       {"せんだい"}},
      {"回",
       9999,
       {{{"いっかい"},
         {"にかい"},
         {"さんかい"},
         {"よんかい"},
         {"ごかい"},
         {"ろっかい"},
         {"ななかい"},
         {"はっかい", {"はちかい"}},
         {"きゅうかい"},
         {"じゅっかい", {"じっかい"}}}},
       {"ひゃっかい"},
       {"せんかい"}},
      {"階",
       9999,
       {{{"いっかい"},
         {"にかい"},
         {"さんがい", {"さんかい"}},
         {"よんかい"},
         {"ごかい"},
         {"ろっかい"},
         {"ななかい"},
         {"はっかい", {"はちかい"}},
         {"きゅうかい"},
         {"じゅっかい", {"じっかい"}}}},
       {"ひゃっかい"},
       {"せんがい", {"せんかい"}}},
      {"歳",
       9999,
       {{{"いっさい"},
         {"にさい"},
         {"さんさい"},
         {"よんさい"},
         {"ごさい"},
         {"ろくさい"},
         {"ななさい"},
         {"はっさい"},
         {"きゅうさい"},
         {"じゅっさい", {"じっさい"}}}},
       {"ひゃくさい"},
       {"せんさい"}},
      {"円",
       9999,
       {{{"いちえん"},
         {"にえん"},
         {"さんえん"},
         {"よえん"},
         {"ごえん"},
         {"ろくえん"},
         {"ななえん"},
         {"はちえん"},
         {"きゅうえん"},
         {"じゅうえん"}}},
       {"ひゃくえん"},
       {"せんえん"}},
  };
  return counters;
}

// Counts read as a word of their own only when they are the whole count, written by hand:
// as the last word of a longer count they follow the rule ("じゅういちにん", not
// "じゅうひとり"; "ひゃくにじゅっさい", not "ひゃくはたち").
struct WholeOnly {
  std::string_view counter;
  int count;
  Forms whole;   // the whole count alone
  Forms asLast;  // the same count's last word in a longer count (empty standard: as the hand table)
};
const std::vector<WholeOnly>& WholeOnlyCounts() {
  static const std::vector<WholeOnly> counts = {
      {"人", 1, {"ひとり"}, {"いちにん"}},
      {"人", 2, {"ふたり"}, {"ににん"}},
      {"歳", 20, {"はたち", {"にじゅっさい", "にじっさい"}}, {""}},
  };
  return counts;
}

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

// The hiragana of `count` of `counter` from the hand table alone: the plain number up to
// the count's last word, then that word as the hand table has it with the counter.
Forms ExpectedKana(const HandCounter& counter, int count) {
  for (const WholeOnly& whole : WholeOnlyCounts()) {
    if (whole.counter == counter.text && whole.count == count) return whole.whole;
  }
  if (count <= 10) return counter.oneToTen[static_cast<std::size_t>(count - 1)];

  const int units = count % 10;
  if (units != 0) {
    Forms last = counter.oneToTen[static_cast<std::size_t>(units - 1)];
    for (const WholeOnly& whole : WholeOnlyCounts()) {
      if (whole.counter == counter.text && whole.count == units && !whole.asLast.standard.empty()) last = whole.asLast;
    }
    return Prefixed(KanaNumber(count - units), last);
  }
  const int tens = count / 10 % 10;
  if (tens != 0) {
    // The multiplier of the tens stays ("に" of にじゅっぽん); ten itself has none.
    const std::string multiplier = tens == 1 ? "" : KanaNumber(tens);
    return Prefixed(KanaNumber(count - tens * 10) + multiplier, counter.oneToTen[9]);
  }
  const int hundreds = count / 100 % 10;
  if (hundreds != 0) {
    return Prefixed(KanaNumber(count - hundreds * 100),
                    ChangedLike(KanaNumber(hundreds * 100), KanaNumber(100), counter.hundred));
  }
  return ChangedLike(KanaNumber(count), KanaNumber(1000), counter.thousand);
}

// --- Each counter's 1 to 10, 100 and 1000, by hand ---

TEST(CounterReadingTest, OneToTenHundredAndThousandMatchTheHandTable) {
  for (const HandCounter& counter : HandCounters()) {
    for (int count = 1; count <= 10; ++count) {
      ExpectForms(Topic::Counter, Script::Hiragana, CountText(count, counter.text),
                  counter.oneToTen[static_cast<std::size_t>(count - 1)]);
    }
    if (counter.most < 100) {
      ExpectRefusal(Topic::Counter, CountText(100, counter.text), Kind::TooLarge);
      ExpectRefusal(Topic::Counter, CountText(1000, counter.text), Kind::TooLarge);
      continue;
    }
    ExpectForms(Topic::Counter, Script::Hiragana, CountText(100, counter.text), counter.hundred);
    ExpectForms(Topic::Counter, Script::Hiragana, CountText(1000, counter.text), counter.thousand);
  }
}

// --- Every count ---

TEST(CounterReadingTest, EveryCountInHiraganaChangesOnlyItsLastWord) {
  for (const HandCounter& counter : HandCounters()) {
    int failures = 0;
    for (int count = 1; count <= counter.most && failures < 10; ++count) {
      if (!ExpectForms(Topic::Counter, Script::Hiragana, CountText(count, counter.text),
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
      if (!ExpectRomajiSpellsKana(Topic::Counter, CountText(count, counter.text))) ++failures;
    }
  }
}

TEST(CounterReadingTest, EveryCountInKanjiIsTheNumberThenTheCounter) {
  for (const HandCounter& counter : HandCounters()) {
    int failures = 0;
    for (int count = 1; count <= counter.most && failures < 10; ++count) {
      // つ writes its 10 as 十 alone, とお having no つ.
      const std::string expected =
          counter.text == "つ" && count == 10 ? "十" : KanjiOf(count) + std::string(counter.text);
      if (!ExpectForms(Topic::Counter, Script::Kanji, CountText(count, counter.text), {expected})) ++failures;
    }
  }
}

TEST(CounterReadingTest, LeadingZerosAndBlanksAddNothing) {
  for (Script script : AllScripts) {
    for (std::string_view counter : {"本", "人", "つ", "歳"}) {
      const ReadingOutcome plain = ReadNumberText(CountText(2, counter), script, Topic::Counter);
      for (std::string_view prefix : {"0", "000", "   ", "  00"}) {
        const std::string text = std::string(prefix) + CountText(2, counter);
        const ReadingOutcome outcome = ReadNumberText(text, script, Topic::Counter);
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
      {"6000階", {"ろくせんがい", {"ろくせんかい"}}},
      {"200個", {"にひゃっこ"}},
      {"118回", {"ひゃくじゅうはっかい", {"ひゃくじゅうはちかい"}}},
      {"9999円", {"きゅうせんきゅうひゃくきゅうじゅうきゅうえん"}},
      {"44円", {"よんじゅうよえん"}},
      {"500冊", {"ごひゃくさつ"}},
  };
  for (const auto& c : cases) ExpectForms(Topic::Counter, Script::Hiragana, c.text, c.forms);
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
  };
  for (const auto& c : cases) ExpectForms(Topic::Counter, Script::Romaji, c.text, c.forms);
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
               {"9999円", "九千九百九十九円"}};
  for (const auto& c : cases) ExpectForms(Topic::Counter, Script::Kanji, c.text, {std::string(c.kanji)});
}

// --- Refusals ---

TEST(CounterReadingTest, TextsNotOfTheFormDigitsThenCounter) {
  for (std::string_view text : {"",          " ",
                                "3",         "12",
                                "本",        " 本",
                                "3本本",     "3 本",
                                "3本 ",      "+3本",
                                "-3本",      "3.5本",
                                "1e3本",     "３本",
                                "3ほん",     "3羽",
                                "3kg",       "3 ",
                                "本3",       "3本3",
                                "\t3本",     "abc",
                                "7:45",      "4/1",
                                "3\xe6\x9c", "3\xe6\x9c\xac\xe6",
                                "0x3本",     "三本"}) {
    ExpectRefusal(Topic::Counter, text, Kind::NotANumber);
  }
}

TEST(CounterReadingTest, NothingCountedIsNotACount) {
  for (std::string_view text : {"0本", "00本", "0つ", "000000000000000人"}) {
    ExpectRefusal(Topic::Counter, text, Kind::NotANumber);
  }
}

TEST(CounterReadingTest, CountsAboveTheCounterAreTooLarge) {
  for (std::string_view text :
       {"10000本", "10001本", "99999人", "11つ", "100つ", "12345678901234567890円", "0010000本", "  10000歳"}) {
    ExpectRefusal(Topic::Counter, text, Kind::TooLarge);
  }
}

TEST(CounterReadingTest, LongPastesAreRefused) {
  const std::string megabyte(1 << 20, '9');
  ExpectRefusal(Topic::Counter, megabyte + "本", Kind::TooLarge);
  ExpectRefusal(Topic::Counter, megabyte, Kind::NotANumber);
  ExpectRefusal(Topic::Counter, "3本" + megabyte, Kind::NotANumber);
  ExpectRefusal(Topic::Counter, std::string(1 << 20, 'a'), Kind::NotANumber);
  // Zeros in front add nothing however many.
  EXPECT_EQ(ReadNumberText(std::string(1 << 20, '0') + "3本", Script::Kanji, Topic::Counter).text, "三本");
}

}  // namespace
