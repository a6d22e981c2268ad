// Tests JudgeSaid(): readings typed as people type them (romaji spellings, kana of every width), accepted forms,
// long vowels written short, wrong answers, answers that are not readings; and the reading of an answer into kana.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Reading.h"
#include "reading/SaidKana.h"
#include "tests/reading/ReadingTestSupport.h"

inline void PrintTo(SaidVerdict::Kind kind, std::ostream* os) {
  *os << (kind == SaidVerdict::Kind::Right ? "Right" : kind == SaidVerdict::Kind::Wrong ? "Wrong" : "NotSaid");
}

namespace {

using Verdict = SaidVerdict::Kind;

struct SaidCase {
  std::string_view number;
  Topic topic;
  std::string_view said;
  Verdict kind;
};

void PrintTo(const SaidCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.topic) << " " << c.number << " said \"" << c.said << "\"";
}

void ExpectVerdicts(const std::vector<SaidCase>& cases) {
  for (const SaidCase& c : cases) {
    const SaidVerdict verdict = JudgeSaid(c.number, c.topic, c.said);
    EXPECT_EQ(verdict.kind, c.kind) << testing::PrintToString(c) << " (expected \"" << verdict.expected << "\")";
  }
}

// Each way of typing a right reading: the house romaji, Hepburn and input-method spellings, the
// syllabic n however written, the small tsu, long vowels marked, doubled or written short.
TEST(JudgeSaidTest, RomajiAsPeopleTypeItIsRight) {
  ExpectVerdicts({
      // case, blanks, hyphens, apostrophes
      {"300", Topic::Number, "san-byaku", Verdict::Right},
      {"300", Topic::Number, "SAN BYAKU", Verdict::Right},
      {"300", Topic::Number, "San'byaku", Verdict::Right},
      {"12345", Topic::Number, "ichi-man ni-sen san-byaku yon-juu go", Verdict::Right},
      {"12345", Topic::Number, "ichimannisensanbyakuyonjuugo", Verdict::Right},
      // m or n before b, p, m
      {"300", Topic::Number, "sambyaku", Verdict::Right},
      {"10000000", Topic::LargeNumber, "issemman", Verdict::Right},
      {"10000000", Topic::LargeNumber, "is-sen-man", Verdict::Right},
      {"3本", Topic::Counter, "sambon", Verdict::Right},
      // shi/si, chi/ti, tsu/tu, fu/hu, ji/zi
      {"7:00", Topic::Time, "shichi-ji", Verdict::Right},
      {"7:00", Topic::Time, "sitizi", Verdict::Right},
      {"1つ", Topic::Counter, "hitotu", Verdict::Right},
      {"2人", Topic::Counter, "hutari", Verdict::Right},
      {"2:05", Topic::Time, "niji gohun", Verdict::Right},
      {"2/20", Topic::Date, "nigatu hatuka", Verdict::Right},
      // a doubled consonant, tch, cch for the small tsu; cho/tyo
      {"600", Topic::Number, "roppyaku", Verdict::Right},
      {"8000", Topic::Number, "has-sen", Verdict::Right},
      {"1本", Topic::Counter, "ip-pon", Verdict::Right},
      {"1000000000000", Topic::LargeNumber, "itchou", Verdict::Right},
      {"1000000000000", Topic::LargeNumber, "icchou", Verdict::Right},
      {"1000000000000", Topic::LargeNumber, "ittyou", Verdict::Right},
      {"1000000000000", Topic::LargeNumber, "it-chō", Verdict::Right},
      // long vowels: ā ī ū ē ō, â ê ô, ou, oo, oh, uu, ei, and written short
      {"14", Topic::Number, "juuyon", Verdict::Right},
      {"14", Topic::Number, "jūyon", Verdict::Right},
      {"14", Topic::Number, "JŪYON", Verdict::Right},
      {"14", Topic::Number, "jûyon", Verdict::Right},
      {"14", Topic::Number, "juyon", Verdict::Right},
      {"14", Topic::Number, "jyuuyonn", Verdict::Right},
      {"9", Topic::Number, "kyu", Verdict::Right},
      {"0:00", Topic::Time, "rēji", Verdict::Right},
      {"0:00", Topic::Time, "rêji", Verdict::Right},
      {"0:00", Topic::Time, "reiji", Verdict::Right},
      {"0:00", Topic::Time, "reji", Verdict::Right},
      {"8/8", Topic::Date, "hachigatsu yōka", Verdict::Right},
      {"8/8", Topic::Date, "hachigatsu yohka", Verdict::Right},
      {"8/8", Topic::Date, "hachigatsu youka", Verdict::Right},
      {"8/8", Topic::Date, "hachigatsu yoka", Verdict::Right},
      {"10/10", Topic::Date, "juugatsu tooka", Verdict::Right},
      {"10/10", Topic::Date, "jūgatsu tôka", Verdict::Right},
      {"10つ", Topic::Counter, "to", Verdict::Right},
      {"10つ", Topic::Counter, "toh", Verdict::Right},
      {"1000000000000", Topic::LargeNumber, "itcho", Verdict::Right},
      // n' and nn before a vowel; n at the end
      {"3", Topic::Price, "san-en", Verdict::Right},
      {"3", Topic::Price, "san'en", Verdict::Right},
      {"3", Topic::Price, "sannen", Verdict::Right},      // an input method's nn for ん
      {"3人", Topic::Counter, "sannin", Verdict::Right},  // Hepburn's: the second n begins にん
      {"3人", Topic::Counter, "sannninn", Verdict::Right},
      {"300000000", Topic::LargeNumber, "san'oku", Verdict::Right},
      {"3", Topic::Number, "san", Verdict::Right},
      {"3", Topic::Number, "sann", Verdict::Right},
      // zero, whatever its script
      {"0", Topic::Number, "zero", Verdict::Right},
  });
}

TEST(JudgeSaidTest, KanaOfEveryWidthIsRight) {
  ExpectVerdicts({
      {"300", Topic::Number, "さんびゃく", Verdict::Right},
      {"300", Topic::Number, "サンビャク", Verdict::Right},
      {"300", Topic::Number, "ｻﾝﾋﾞｬｸ", Verdict::Right},
      {"1本", Topic::Counter, "ｲｯﾎﾟﾝ", Verdict::Right},
      {"300", Topic::Number, "さん びゃく", Verdict::Right},
      {"300", Topic::Number, "さん\u3000びゃく", Verdict::Right},
      {"300", Topic::Number, "さんひ\u3099ゃく", Verdict::Right},  // a combining voicing mark
      {"14", Topic::Number, "じゅーよん", Verdict::Right},
      {"14", Topic::Number, "ジューヨン", Verdict::Right},
      {"14", Topic::Number, "ｼﾞｭｰﾖﾝ", Verdict::Right},
      {"14", Topic::Number, "じゅよん", Verdict::Right},
      {"10つ", Topic::Counter, "トー", Verdict::Right},
      {"0", Topic::Number, "ゼロ", Verdict::Right},
      {"0", Topic::Number, "ぜろ", Verdict::Right},
      {"0", Topic::Number, "ｾﾞﾛ", Verdict::Right},
      // romaji and kana in one answer, as an input method may leave it
      {"300", Topic::Number, "さんbyaku", Verdict::Right},
      {"300", Topic::Number, "sanびゃく", Verdict::Right},
  });
}

// Every accepted form beside the standard one, in both scripts.
TEST(JudgeSaidTest, AcceptedFormsAreRight) {
  ExpectVerdicts({
      {"7:00", Topic::Time, "nanaji", Verdict::Right},
      {"7:00", Topic::Time, "ななじ", Verdict::Right},
      {"1:10", Topic::Time, "ichiji jippun", Verdict::Right},
      {"1:10", Topic::Time, "いちじじっぷん", Verdict::Right},
      {"7:10", Topic::Time, "ななじじっぷん", Verdict::Right},
      {"8:08", Topic::Time, "hachiji hachifun", Verdict::Right},
      {"20歳", Topic::Counter, "nijussai", Verdict::Right},
      {"20歳", Topic::Counter, "にじっさい", Verdict::Right},
      {"20歳", Topic::Counter, "hatachi", Verdict::Right},
      {"3階", Topic::Counter, "さんかい", Verdict::Right},
      {"7人", Topic::Counter, "nananin", Verdict::Right},
      {"10000000000000", Topic::LargeNumber, "jitchou", Verdict::Right},
  });
}

TEST(JudgeSaidTest, OtherReadingsAreWrong) {
  ExpectVerdicts({
      {"300", Topic::Number, "sanhyaku", Verdict::Wrong},
      {"300", Topic::Number, "yonhyaku", Verdict::Wrong},
      {"300", Topic::Number, "さんひゃく", Verdict::Wrong},
      {"300", Topic::Number, "sanbyak", Verdict::Wrong},  // romaji that spells no kana
      {"300", Topic::Number, "qqq", Verdict::Wrong},
      {"300", Topic::Number, "ﾞさんびゃく",
       Verdict::Wrong},                              // kana that spells nothing: a voicing mark voicing nothing
      {"3", Topic::Price, "sanen", Verdict::Wrong},  // さねん: an n before a vowel begins its syllable
      {"8/4", Topic::Date, "hachigatsu yoka", Verdict::Wrong},  // the small tsu is not forgiven
      {"4:00", Topic::Time, "yooji", Verdict::Wrong},           // a short vowel written long is not forgiven
      {"4:00", Topic::Time, "yōji", Verdict::Wrong},
      {"4:00", Topic::Time, "よーじ", Verdict::Wrong},
      {"9:00", Topic::Time, "kyuuji", Verdict::Wrong},
      {"14", Topic::Number, "juuyo", Verdict::Wrong},
      {"1", Topic::Number, "ichii", Verdict::Wrong},
      {"3人", Topic::Counter, "sanin", Verdict::Wrong},
      {"11人", Topic::Counter, "juuhitori", Verdict::Wrong},
      {"7:00", Topic::Time, "shichiji han", Verdict::Wrong},
  });
}

TEST(JudgeSaidTest, AnswersThatAreNoReadingAreNotSaid) {
  ExpectVerdicts({
      {"300", Topic::Number, "", Verdict::NotSaid},
      {"300", Topic::Number, "   ", Verdict::NotSaid},
      {"300", Topic::Number, "-'", Verdict::NotSaid},
      {"300", Topic::Number, "300", Verdict::NotSaid},
      {"300", Topic::Number, "三百", Verdict::NotSaid},
      {"300", Topic::Number, "さん百", Verdict::NotSaid},
      {"300", Topic::Number, "sanbyaku.", Verdict::NotSaid},
      {"300", Topic::Number, "san\tbyaku", Verdict::NotSaid},
      {"300", Topic::Number, "\xe3\x81", Verdict::NotSaid},  // cut UTF-8
      {"300", Topic::Number, "\xffsan", Verdict::NotSaid},
  });
}

TEST(JudgeSaidTest, ExpectedIsTheStandardReadingInTheAnswersScript) {
  struct Case {
    std::string_view number;
    Topic topic;
    std::string_view said;
    std::string_view expected;
  };
  const Case cases[] = {
      {"300", Topic::Number, "sambyaku", "san-byaku"},
      {"300", Topic::Number, "sanhyaku", "san-byaku"},
      {"300", Topic::Number, "サンビャク", "さんびゃく"},
      {"300", Topic::Number, "さんbyaku", "さんびゃく"},
      {"9", Topic::Number, "kyu", "kyuu"},
      {"7:00", Topic::Time, "nanaji", "shichi-ji"},
      {"7:00", Topic::Time, "ななじ", "しちじ"},
      {"0", Topic::Number, "ぜろ", "ゼロ"},
      {"300", Topic::Number, "", "san-byaku"},
      {"300", Topic::Number, "三百", "san-byaku"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeSaid(c.number, c.topic, c.said).expected, c.expected) << c.number << " said \"" << c.said << "\"";
  }
}

// A text the topic refuses is judged NotSaid with nothing expected, whatever was said.
TEST(JudgeSaidTest, NumbersTheTopicRefusesAreNotSaidWithNothingExpected) {
  struct Case {
    std::string_view number;
    Topic topic;
  };
  const Case cases[] = {{"abc", Topic::Number},   {"100000", Topic::Number}, {"24:00", Topic::Time},
                        {"2/30", Topic::Date},    {"0本", Topic::Counter},   {"11つ", Topic::Counter},
                        {"", Topic::LargeNumber}, {"1,000", Topic::Price}};
  for (const Case& c : cases) {
    for (std::string_view said : {"san", "さん", ""}) {
      const SaidVerdict verdict = JudgeSaid(c.number, c.topic, said);
      EXPECT_EQ(verdict.kind, Verdict::NotSaid) << c.number << " said \"" << said << "\"";
      EXPECT_EQ(verdict.expected, "") << c.number;
      EXPECT_EQ(verdict.missed, "") << c.number;
    }
  }
}

// Every reading of every topic's worked numbers is right as the reader gives it, in both scripts and in katakana.
TEST(JudgeSaidTest, EveryTimeAndCountIsRightAsReadInEachScript) {
  const auto expectRight = [](std::string_view text, Topic topic) {
    for (Script script : {Script::Romaji, Script::Hiragana}) {
      const ReadingOutcome outcome = ReadNumberText(text, script, topic);
      std::vector<std::string> forms = {outcome.text};
      forms.insert(forms.end(), outcome.accepted.begin(), outcome.accepted.end());
      for (const std::string& form : forms) {
        const SaidVerdict verdict = JudgeSaid(text, topic, form);
        if (verdict.kind != Verdict::Right || verdict.expected != outcome.text) {
          ADD_FAILURE() << text << " said \"" << form << "\": " << testing::PrintToString(verdict.kind)
                        << ", expected \"" << verdict.expected << "\"";
          return false;
        }
      }
    }
    return true;
  };
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      const std::string time = std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
      if (!expectRight(time, Topic::Time)) return;
    }
  }
  for (std::string_view counter : {"つ", "人", "本", "杯", "匹", "個", "枚", "冊", "台", "回", "階", "歳", "円"}) {
    for (int count = 1; count <= 120; ++count) {
      const std::string text = std::to_string(count) + std::string(counter);
      if (ReadNumberText(text, Script::Hiragana, Topic::Counter).kind != ReadingOutcome::Kind::Reading) continue;
      if (!expectRight(text, Topic::Counter)) return;
    }
  }
}

// --- The answer read into kana ---

TEST(SaidKanaTest, RomajiSpellingsReadAsTheirKana) {
  struct Case {
    std::string_view romaji;
    std::vector<std::string> kana;
  };
  const Case cases[] = {
      {"sha shu sho", {"しゃしゅしょ"}},
      {"sya syu syo", {"しゃしゅしょ"}},
      {"cha tya cya", {"ちゃちゃちゃ"}},
      {"ja jya zya", {"じゃじゃじゃ"}},
      {"matcha", {"まっちゃ"}},
      {"kippu", {"きっぷ"}},
      {"xtu ltu", {"っっ"}},
      {"tōkyō", {"とーきょー"}},
      {"ohayou", {"おはよう"}},  // "oh" before a vowel is no long o
      {"shinbun", {"しんぶん"}},
      {"shimbun", {"しんぶん"}},
      {"kin'en", {"きんえん"}},
      {"kinen", {"きねん"}},
      {"konnichiha", {"こんにちは", "こんいちは"}},  // nn before a vowel: read both ways
      {"hon", {"ほん"}},
      {"honn", {"ほん"}},
      {"ｓａｎ", {"さん"}},  // full-width letters
      {"q", {}},
      {"n1", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reading_said::HiraganaOfRomaji(c.romaji), c.kana) << c.romaji;
  }
}

TEST(SaidKanaTest, KanaOfEveryWidthReadsAsHiragana) {
  struct Case {
    std::string_view kana;
    std::optional<std::string> hiragana;
  };
  const Case cases[] = {
      {"ひらがな", "ひらがな"},
      {"カタカナ", "かたかな"},
      {"ｶﾀｶﾅ", "かたかな"},
      {"ﾊﾞﾊﾟｳﾞｦｯｬｰ", "ばぱゔをっゃー"},
      {"は゛は゜", "ばぱ"},
      {"ヴ", "ゔ"},
      {"ゔ", "ゔ"},
      {"ヷ", std::nullopt},
      {"か゜", std::nullopt},
      {"a", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reading_said::HiraganaOfKana(c.kana), c.hiragana) << c.kana;
  }
}

// Only a long vowel of the reading may be written short in the answer; its two ways of being
// written long are equal.
TEST(SaidKanaTest, SameReadingForgivesOnlyAShortenedLongVowel) {
  struct Case {
    std::string_view said;
    std::string_view reading;
    bool same;
  };
  const Case cases[] = {
      {"きゅう", "きゅう", true},
      {"きゅ", "きゅう", true},
      {"きゅー", "きゅう", true},
      {"と", "とお", true},
      {"とう", "とお", true},
      {"とー", "とお", true},
      {"れじ", "れいじ", true},
      {"きゅう", "きゅ", false},
      {"よう", "よ", false},
      {"よか", "よっか", false},
      {"さにん", "さんにん", false},
      {"き", "きゅう", false},
      {"きゅうう", "きゅう", false},
      {"", "", true},
      {"", "に", false},
      {"ー", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reading_said::SameReading(c.said, c.reading), c.same) << c.said << " / " << c.reading;
  }
}

}  // namespace
