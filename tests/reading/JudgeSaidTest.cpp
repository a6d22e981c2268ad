// Tests reading::JudgeSaid(): readings typed as people type them (romaji spellings, kana of every width), accepted
// forms, long vowels written short, wrong answers, answers that are not readings; and the reading of an answer into
// kana.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Kana.h"
#include "reading/Pieces.h"
#include "reading/Reading.h"
#include "reading/SaidKana.h"
#include "tests/reading/ReadingTestSupport.h"

inline void PrintTo(reading::SaidVerdict::Kind kind, std::ostream* os) {
  *os << (kind == reading::SaidVerdict::Kind::Right   ? "Right"
          : kind == reading::SaidVerdict::Kind::Wrong ? "Wrong"
                                                      : "NotSaid");
}

namespace {

using Verdict = reading::SaidVerdict::Kind;

struct SaidCase {
  std::string_view number;
  reading::Topic topic;
  std::string_view said;
  Verdict kind;
};

void PrintTo(const SaidCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.topic) << " " << c.number << " said \"" << c.said << "\"";
}

void ExpectVerdicts(const std::vector<SaidCase>& cases) {
  for (const SaidCase& c : cases) {
    const reading::SaidVerdict verdict = reading::JudgeSaid(c.number, c.topic, c.said);
    EXPECT_EQ(verdict.kind, c.kind) << testing::PrintToString(c) << " (the standard reading: \"" << verdict.expected
                                    << "\")";
  }
}

// Each way of typing a right reading: the house romaji, Hepburn and input-method spellings, the
// syllabic n however written, the small tsu, long vowels marked, doubled or written short.
TEST(JudgeSaidTest, RomajiAsPeopleTypeItIsRight) {
  ExpectVerdicts({
      // case, blanks, hyphens, apostrophes
      {"300", reading::Topic::Number, "san-byaku", Verdict::Right},
      {"300", reading::Topic::Number, "SAN BYAKU", Verdict::Right},
      {"300", reading::Topic::Number, "San'byaku", Verdict::Right},
      {"12345", reading::Topic::Number, "ichi-man ni-sen san-byaku yon-juu go", Verdict::Right},
      {"12345", reading::Topic::Number, "ichimannisensanbyakuyonjuugo", Verdict::Right},
      // m or n before b, p, m
      {"300", reading::Topic::Number, "sambyaku", Verdict::Right},
      {"10000000", reading::Topic::LargeNumber, "issemman", Verdict::Right},
      {"10000000", reading::Topic::LargeNumber, "is-sen-man", Verdict::Right},
      {"3本", reading::Topic::Counter, "sambon", Verdict::Right},
      // shi/si, chi/ti, tsu/tu, fu/hu, ji/zi
      {"7:00", reading::Topic::Time, "shichi-ji", Verdict::Right},
      {"7:00", reading::Topic::Time, "sitizi", Verdict::Right},
      {"1つ", reading::Topic::Counter, "hitotu", Verdict::Right},
      {"2人", reading::Topic::Counter, "hutari", Verdict::Right},
      {"2:05", reading::Topic::Time, "niji gohun", Verdict::Right},
      {"2/20", reading::Topic::Date, "nigatu hatuka", Verdict::Right},
      // a doubled consonant, tch, cch for the small tsu; cho/tyo
      {"600", reading::Topic::Number, "roppyaku", Verdict::Right},
      {"8000", reading::Topic::Number, "has-sen", Verdict::Right},
      {"1本", reading::Topic::Counter, "ip-pon", Verdict::Right},
      {"1000000000000", reading::Topic::LargeNumber, "itchou", Verdict::Right},
      {"1000000000000", reading::Topic::LargeNumber, "icchou", Verdict::Right},
      {"1000000000000", reading::Topic::LargeNumber, "ittyou", Verdict::Right},
      {"1000000000000", reading::Topic::LargeNumber, "it-chō", Verdict::Right},
      // long vowels: ā ī ū ē ō, â ê ô, ou, oo, oh, uu, ei, and written short
      {"14", reading::Topic::Number, "juuyon", Verdict::Right},
      {"14", reading::Topic::Number, "jūyon", Verdict::Right},
      {"14", reading::Topic::Number, "JŪYON", Verdict::Right},
      {"14", reading::Topic::Number, "jûyon", Verdict::Right},
      {"14", reading::Topic::Number, "juyon", Verdict::Right},
      {"14", reading::Topic::Number, "jyuuyonn", Verdict::Right},
      {"9", reading::Topic::Number, "kyu", Verdict::Right},
      {"0:00", reading::Topic::Time, "rēji", Verdict::Right},
      {"0:00", reading::Topic::Time, "rêji", Verdict::Right},
      {"0:00", reading::Topic::Time, "reiji", Verdict::Right},
      {"0:00", reading::Topic::Time, "reji", Verdict::Right},
      {"8/8", reading::Topic::Date, "hachigatsu yōka", Verdict::Right},
      {"8/8", reading::Topic::Date, "hachigatsu yohka", Verdict::Right},
      {"8/8", reading::Topic::Date, "hachigatsu youka", Verdict::Right},
      {"8/8", reading::Topic::Date, "hachigatsu yoka", Verdict::Right},
      {"10/10", reading::Topic::Date, "juugatsu tooka", Verdict::Right},
      {"10/10", reading::Topic::Date, "jūgatsu tôka", Verdict::Right},
      {"10つ", reading::Topic::Counter, "to", Verdict::Right},
      {"10つ", reading::Topic::Counter, "toh", Verdict::Right},
      {"1000000000000", reading::Topic::LargeNumber, "itcho", Verdict::Right},
      // n' and nn before a vowel; n at the end
      {"3", reading::Topic::Price, "san-en", Verdict::Right},
      {"3", reading::Topic::Price, "san'en", Verdict::Right},
      {"3", reading::Topic::Price, "sannen", Verdict::Right},  // an input method's nn for ん
      {"3", reading::Topic::Price, "sanen", Verdict::Right},   // Hepburn reads さねん, but the n may be ん
      {"10001", reading::Topic::Number, "ichimanichi", Verdict::Right},
      {"20004", reading::Topic::Number, "nimanyon", Verdict::Right},
      {"50000", reading::Topic::Price, "gomanen", Verdict::Right},
      {"3人", reading::Topic::Counter, "sannin", Verdict::Right},  // Hepburn's: the second n begins にん
      {"3人", reading::Topic::Counter, "sannninn", Verdict::Right},
      {"300000000", reading::Topic::LargeNumber, "san'oku", Verdict::Right},
      {"3", reading::Topic::Number, "san", Verdict::Right},
      {"3", reading::Topic::Number, "sann", Verdict::Right},
      // zero, whatever its script
      {"0", reading::Topic::Number, "zero", Verdict::Right},
  });
}

TEST(JudgeSaidTest, KanaOfEveryWidthIsRight) {
  ExpectVerdicts({
      {"300", reading::Topic::Number, "さんびゃく", Verdict::Right},
      {"300", reading::Topic::Number, "サンビャク", Verdict::Right},
      {"300", reading::Topic::Number, "ｻﾝﾋﾞｬｸ", Verdict::Right},
      {"1本", reading::Topic::Counter, "ｲｯﾎﾟﾝ", Verdict::Right},
      {"300", reading::Topic::Number, "さん びゃく", Verdict::Right},
      {"300", reading::Topic::Number, "さん\u3000びゃく", Verdict::Right},
      {"300", reading::Topic::Number, "さんひ\u3099ゃく", Verdict::Right},  // a combining voicing mark
      {"14", reading::Topic::Number, "じゅーよん", Verdict::Right},
      {"14", reading::Topic::Number, "ジューヨン", Verdict::Right},
      {"14", reading::Topic::Number, "ｼﾞｭｰﾖﾝ", Verdict::Right},
      {"10つ", reading::Topic::Counter, "トー", Verdict::Right},
      {"0", reading::Topic::Number, "ゼロ", Verdict::Right},
      {"0", reading::Topic::Number, "ぜろ", Verdict::Right},
      {"0", reading::Topic::Number, "ｾﾞﾛ", Verdict::Right},
      // romaji and kana in one answer, as an input method may leave it
      {"300", reading::Topic::Number, "さんbyaku", Verdict::Right},
      {"300", reading::Topic::Number, "sanびゃく", Verdict::Right},
  });
}

// Every accepted form beside the standard one, in both scripts.
TEST(JudgeSaidTest, AcceptedFormsAreRight) {
  ExpectVerdicts({
      {"7:00", reading::Topic::Time, "nanaji", Verdict::Right},
      {"7:00", reading::Topic::Time, "ななじ", Verdict::Right},
      {"1:10", reading::Topic::Time, "ichiji jippun", Verdict::Right},
      {"1:10", reading::Topic::Time, "いちじじっぷん", Verdict::Right},
      {"7:10", reading::Topic::Time, "ななじじっぷん", Verdict::Right},
      {"8:08", reading::Topic::Time, "hachiji hachifun", Verdict::Right},
      {"20歳", reading::Topic::Counter, "nijussai", Verdict::Right},
      {"20歳", reading::Topic::Counter, "にじっさい", Verdict::Right},
      {"20歳", reading::Topic::Counter, "hatachi", Verdict::Right},
      {"3階", reading::Topic::Counter, "さんかい", Verdict::Right},
      {"7人", reading::Topic::Counter, "nananin", Verdict::Right},
      {"10000000000000", reading::Topic::LargeNumber, "jitchou", Verdict::Right},
  });
}

// The textbooks' other readings of a number: なな/しち wherever 7 stands, ゼロ/れい, and よん/し, きゅう/く for the
// digit alone; せんまん beside いっせんまん. Right to the judge, though the reading shows one form only.
TEST(JudgeSaidTest, ANumbersOtherReadingsAreRight) {
  ExpectVerdicts({
      {"7", reading::Topic::Number, "shichi", Verdict::Right},
      {"0", reading::Topic::Number, "rei", Verdict::Right},
      {"0", reading::Topic::Number, "れい", Verdict::Right},
      {"4", reading::Topic::Number, "shi", Verdict::Right},
      {"9", reading::Topic::Number, "く", Verdict::Right},
      {"17", reading::Topic::Number, "じゅうしち", Verdict::Right},
      {"70", reading::Topic::Number, "shichijuu", Verdict::Right},
      {"700", reading::Topic::Number, "shichihyaku", Verdict::Right},
      {"7000", reading::Topic::Number, "shichisen", Verdict::Right},
      {"77777", reading::Topic::Number, "nanaman shichisen nanahyaku shichijuu shichi", Verdict::Right},
      {"7000000", reading::Topic::LargeNumber, "shichihyakuman", Verdict::Right},
      {"70000", reading::Topic::Price, "しちまんえん", Verdict::Right},
      {"7000000000000", reading::Topic::LargeNumber, "shichichou", Verdict::Right},
      {"10000000", reading::Topic::LargeNumber, "senman", Verdict::Right},
      {"100000000000", reading::Topic::LargeNumber, "せんおく", Verdict::Right},
      {"10000000", reading::Topic::Price, "senman'en", Verdict::Right},
      {"7100本", reading::Topic::Counter, "しちせんひゃっぽん", Verdict::Right},
      // only where they belong: 4 and 9 inside a longer number, 7 before a counter that reads it なな
      {"14", reading::Topic::Number, "juushi", Verdict::Wrong},
      {"19", reading::Topic::Number, "じゅうく", Verdict::Wrong},
      {"40", reading::Topic::Number, "shijuu", Verdict::Wrong},
      {"7本", reading::Topic::Counter, "shichihon", Verdict::Wrong},
  });
  // The reading of a number still lists no other form.
  for (const char* number : {"7", "0", "4", "77777"}) {
    EXPECT_TRUE(reading::ReadNumberText(number, reading::Script::Romaji, reading::Topic::Number).accepted.empty())
        << number;
  }
}

// The counters' forms a textbook, a dictionary or the NHK handbook gives beside the standard one.
TEST(JudgeSaidTest, CountersOtherFormsAreRight) {
  ExpectVerdicts({
      {"1000羽", reading::Topic::Counter, "senba", Verdict::Right},
      {"100羽", reading::Topic::Counter, "ひゃっぱ", Verdict::Right},
      {"6箱", reading::Topic::Counter, "rokuhako", Verdict::Right},
      {"8箱", reading::Topic::Counter, "はちはこ", Verdict::Right},
      {"10箱", reading::Topic::Counter, "juuhako", Verdict::Right},
      {"8か月", reading::Topic::Counter, "hachikagetsu", Verdict::Right},
      {"8件", reading::Topic::Counter, "hachiken", Verdict::Right},
      {"8泊", reading::Topic::Counter, "はちはく", Verdict::Right},
      {"7分間", reading::Topic::Counter, "shichifunkan", Verdict::Right},
      {"1人前", reading::Topic::Counter, "hitorimae", Verdict::Right},
      {"3足", reading::Topic::Counter, "sansoku", Verdict::Right},
      {"3軒", reading::Topic::Counter, "さんけん", Verdict::Right},
      // はっ alone
      {"8冊", reading::Topic::Counter, "hachisatsu", Verdict::Wrong},
      {"8歳", reading::Topic::Counter, "はちさい", Verdict::Wrong},
      {"8着", reading::Topic::Counter, "hachichaku", Verdict::Wrong},
      {"8点", reading::Topic::Counter, "hachiten", Verdict::Wrong},
      // decided against: じゅうななにち is not in NHK's list of the days
      {"17日間", reading::Topic::Counter, "juunananichikan", Verdict::Wrong},
      {"200羽", reading::Topic::Counter, "nihyappa", Verdict::Wrong},
  });
}

TEST(JudgeSaidTest, OtherReadingsAreWrong) {
  ExpectVerdicts({
      {"300", reading::Topic::Number, "sanhyaku", Verdict::Wrong},
      {"300", reading::Topic::Number, "yonhyaku", Verdict::Wrong},
      {"300", reading::Topic::Number, "さんひゃく", Verdict::Wrong},
      {"300", reading::Topic::Number, "sanbyak", Verdict::Wrong},  // romaji that spells no kana
      {"300", reading::Topic::Number, "qqq", Verdict::Wrong},
      {"300", reading::Topic::Number, "ﾞさんびゃく",
       Verdict::Wrong},  // kana that spells nothing: a voicing mark voicing nothing
      {"10001", reading::Topic::Number, "いちまにち", Verdict::Wrong},   // in kana まに is not まんい
      {"8/4", reading::Topic::Date, "hachigatsu yoka", Verdict::Wrong},  // the small tsu is not forgiven
      {"4:00", reading::Topic::Time, "yooji", Verdict::Wrong},           // a short vowel written long is not forgiven
      {"4:00", reading::Topic::Time, "yōji", Verdict::Wrong},
      {"4:00", reading::Topic::Time, "よーじ", Verdict::Wrong},
      {"9:00", reading::Topic::Time, "kyuuji", Verdict::Wrong},
      {"14", reading::Topic::Number, "juuyo", Verdict::Wrong},
      {"1", reading::Topic::Number, "ichii", Verdict::Wrong},
      {"3人", reading::Topic::Counter, "sanin", Verdict::Wrong},
      {"11人", reading::Topic::Counter, "juuhitori", Verdict::Wrong},
      {"7:00", reading::Topic::Time, "shichiji han", Verdict::Wrong},
  });
}

// In kana a long vowel written short is another word (よか, とか): wrong, with the rule named. Romaji keeps its habit
// of writing them short.
TEST(JudgeSaidTest, KanaIsHeldToItsLongVowels) {
  struct Case {
    std::string_view number;
    reading::Topic topic;
    std::string_view said;
    Verdict kind;
    std::string_view missed;
  };
  const Case cases[] = {
      {"8/8", reading::Topic::Date, "はちがつよか", Verdict::Wrong, "long vowel: よ is said long: 8/8 はちがつようか"},
      {"10/10", reading::Topic::Date, "じゅうがつとか", Verdict::Wrong,
       "long vowel: と is said long: 10/10 じゅうがつとおか"},
      {"9", reading::Topic::Number, "きゅ", Verdict::Wrong, "long vowel: きゅ is said long: 9 きゅう"},
      {"14", reading::Topic::Number, "ジュヨン", Verdict::Wrong, "long vowel: じゅ is said long: 14 じゅうよん"},
      {"9", reading::Topic::Number, "きゅー", Verdict::Right, ""},
      {"8/8", reading::Topic::Date, "hachigatsu yoka", Verdict::Right, ""},
      {"10/10", reading::Topic::Date, "jugatsu toka", Verdict::Right, ""},
      {"9", reading::Topic::Number, "kyu", Verdict::Right, ""},
  };
  for (const Case& c : cases) {
    const reading::SaidVerdict verdict = reading::JudgeSaid(c.number, c.topic, c.said);
    EXPECT_EQ(verdict.kind, c.kind) << c.number << " said " << c.said;
    EXPECT_EQ(verdict.missed, c.missed) << c.number << " said " << c.said;
  }
}

TEST(JudgeSaidTest, AnswersThatAreNoReadingAreNotSaid) {
  ExpectVerdicts({
      {"300", reading::Topic::Number, "", Verdict::NotSaid},
      {"300", reading::Topic::Number, "   ", Verdict::NotSaid},
      {"300", reading::Topic::Number, "-'", Verdict::NotSaid},
      {"300", reading::Topic::Number, "300", Verdict::NotSaid},
      {"300", reading::Topic::Number, "三百", Verdict::NotSaid},
      {"300", reading::Topic::Number, "さん百", Verdict::NotSaid},
      {"300", reading::Topic::Number, "sanbyaku.", Verdict::NotSaid},
      {"300", reading::Topic::Number, "san\tbyaku", Verdict::NotSaid},
      {"300", reading::Topic::Number, "\xe3\x81", Verdict::NotSaid},  // cut UTF-8
      {"300", reading::Topic::Number, "\xffsan", Verdict::NotSaid},
  });
}

TEST(JudgeSaidTest, ExpectedIsTheStandardReadingInTheAnswersScript) {
  struct Case {
    std::string_view number;
    reading::Topic topic;
    std::string_view said;
    std::string_view expected;
  };
  const Case cases[] = {
      {"300", reading::Topic::Number, "sambyaku", "san-byaku"},
      {"300", reading::Topic::Number, "sanhyaku", "san-byaku"},
      {"300", reading::Topic::Number, "サンビャク", "さんびゃく"},
      {"300", reading::Topic::Number, "さんbyaku", "さんびゃく"},
      {"9", reading::Topic::Number, "kyu", "kyuu"},
      {"7:00", reading::Topic::Time, "nanaji", "shichi-ji"},
      {"7:00", reading::Topic::Time, "ななじ", "しちじ"},
      {"0", reading::Topic::Number, "ぜろ", "ゼロ"},
      {"300", reading::Topic::Number, "", "san-byaku"},
      {"300", reading::Topic::Number, "三百", "san-byaku"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reading::JudgeSaid(c.number, c.topic, c.said).expected, c.expected)
        << c.number << " said \"" << c.said << "\"";
  }
}

// A wrong answer that is the reading with one or more of its sound changes undone is told which, in the learner's
// words, with the number.
TEST(JudgeSaidTest, MissedSoundChangesAreNamed) {
  struct Case {
    std::string_view number;
    reading::Topic topic;
    std::string_view said;
    std::string_view missed;
  };
  const Case cases[] = {
      // voicing after ん
      {"300", reading::Topic::Number, "sanhyaku", "hyaku becomes byaku after san: 300 san-byaku"},
      {"  300", reading::Topic::Number, "sanhyaku", "hyaku becomes byaku after san: 300 san-byaku"},
      {"300", reading::Topic::Number, "さんひゃく", "ひゃく becomes びゃく after さん: 300 さんびゃく"},
      {"3000", reading::Topic::Number, "sansen", "sen becomes zen after san: 3000 san-zen"},
      {"12300", reading::Topic::Number, "ichi-man ni-sen san-hyaku",
       "hyaku becomes byaku after san: san-byaku in 12300"},
      {"3本", reading::Topic::Counter, "sanhon", "hon becomes bon after san: 3本 san-bon"},
      {"1000本", reading::Topic::Counter, "senhon", "hon becomes bon after sen: 1000本 sen-bon"},
      {"3杯", reading::Topic::Counter, "サンハイ", "はい becomes ばい after さん: 3杯 さんばい"},
      {"3:03", reading::Topic::Time, "sanji sanfun", "fun becomes pun after san: san-pun in 3:03"},
      // gemination
      {"600", reading::Topic::Number, "rokuhyaku",
       "roku becomes rop before pyaku, and hyaku becomes pyaku: 600 rop-pyaku"},
      {"800", reading::Topic::Number, "はちひゃく",
       "はち becomes はっ before ぴゃく, and ひゃく becomes ぴゃく: 800 はっぴゃく"},
      {"8000", reading::Topic::Number, "hachisen", "hachi becomes has before sen: 8000 has-sen"},
      {"10000000", reading::Topic::LargeNumber, "ichisenman", "ichi becomes is before sen: 10000000 is-sen-man"},
      {"1000000000000", reading::Topic::LargeNumber, "ichichou", "ichi becomes it before chou: 1000000000000 it-chou"},
      {"10000000000000", reading::Topic::LargeNumber, "juuchou",
       "juu becomes jut before chou: 10000000000000 jut-chou"},
      {"1本", reading::Topic::Counter, "ichihon", "ichi becomes ip before pon, and hon becomes pon: 1本 ip-pon"},
      {"100本", reading::Topic::Counter, "hyakuhon",
       "hyaku becomes hyap before pon, and hon becomes pon: 100本 hyap-pon"},
      {"1個", reading::Topic::Counter, "ichiko", "ichi becomes ik before ko: 1個 ik-ko"},
      {"10歳", reading::Topic::Counter, "juusai", "juu becomes jus before sai: 10歳 jus-sai"},
      {"1:10", reading::Topic::Time, "ichiji juufun",
       "juu becomes jup before pun, and fun becomes pun: jup-pun in 1:10"},
      // the counter's own forms of a digit
      {"4:00", reading::Topic::Time, "yonji", "yon-ji is said yo-ji: 4:00 yo-ji"},
      {"9:00", reading::Topic::Time, "kyuuji", "kyuu-ji is said ku-ji: 9:00 ku-ji"},
      {"9:00", reading::Topic::Time, "kyuji", "kyuu-ji is said ku-ji: 9:00 ku-ji"},
      {"4/1", reading::Topic::Date, "yongatsu tsuitachi", "yon-gatsu is said shi-gatsu: shi-gatsu in 4/1"},
      {"7/1", reading::Topic::Date, "nanagatsu tsuitachi", "nana-gatsu is said shichi-gatsu: shichi-gatsu in 7/1"},
      {"9/9", reading::Topic::Date, "kyuugatsu kokonoka", "kyuu-gatsu is said ku-gatsu: ku-gatsu in 9/9"},
      {"4人", reading::Topic::Counter, "yonnin", "yon-nin is said yo-nin: 4人 yo-nin"},
      {"4", reading::Topic::Price, "yon-en", "yon-en is said yo-en: 4 yo-en"},
      {"4", reading::Topic::Price, "yonen", "yon-en is said yo-en: 4 yo-en"},
      {"104", reading::Topic::Price, "hyaku yon'en", "yon-en is said yo-en: yo-en in 104"},
      {"4円", reading::Topic::Counter, "yon'en", "yon-en is said yo-en: 4円 yo-en"},
      {"2/14", reading::Topic::Date, "nigatsu juuyonnichi", "yon-nichi is said yokka: yokka in 2/14"},
      // words of their own
      {"4/1", reading::Topic::Date, "shigatsu ichinichi", "a word of its own, not ichi-nichi: tsuitachi in 4/1"},
      {"2/20", reading::Topic::Date, "nigatsu nijuunichi", "a word of its own, not ni-juu-nichi: hatsuka in 2/20"},
      {"1人", reading::Topic::Counter, "ichinin", "a word of its own, not ichi-nin: 1人 hitori"},
      {"2人", reading::Topic::Counter, "ninin", "a word of its own, not ni-nin: 2人 futari"},
      {"20歳", reading::Topic::Counter, "nijuusai",
       "juu becomes jus before sai (ni-jus-sai), or hatachi, a word of its own: 20歳 hatachi"},
      {"1つ", reading::Topic::Counter, "ichitsu", "a word of its own, not ichi-tsu: 1つ hitotsu"},
      // two changes missed at once; an accepted form beside an undone one
      {"3600", reading::Topic::Number, "sansen rokuhyaku",
       "sen becomes zen after san: san-zen in 3600; roku becomes rop before pyaku, and hyaku becomes pyaku: rop-pyaku "
       "in 3600"},
      {"3300330000000000", reading::Topic::LargeNumber, "sansen sanhyaku chou sanzen sanhyaku oku",
       "sen becomes zen after san: san-zen in 3300330000000000; hyaku becomes byaku after san: san-byaku-chou in "
       "3300330000000000; hyaku becomes byaku after san: san-byaku-oku in 3300330000000000"},
      {"4/1", reading::Topic::Date, "yongatsu ichinichi",
       "yon-gatsu is said shi-gatsu: shi-gatsu in 4/1; a word of its own, not ichi-nichi: tsuitachi in 4/1"},
      {"7:10", reading::Topic::Time, "nanaji juufun",
       "juu becomes jup before pun, and fun becomes pun: jup-pun in 7:10"},
      // wrong, and no sound change undone: nothing named
      {"300", reading::Topic::Number, "yonhyaku", ""},
      {"4:00", reading::Topic::Time, "goji", ""},
      {"3本", reading::Topic::Counter, "sanbyaku", ""},
      {"3本", reading::Topic::Counter, "qqq", ""},
  };
  for (const Case& c : cases) {
    const reading::SaidVerdict verdict = reading::JudgeSaid(c.number, c.topic, c.said);
    EXPECT_EQ(verdict.kind, Verdict::Wrong) << c.number << " said \"" << c.said << "\"";
    EXPECT_EQ(verdict.missed, c.missed) << c.number << " said \"" << c.said << "\"";
  }
}

// Texts of `topic` that between them make every sound change its readings make.
std::vector<std::string> TextsWithEveryChange(reading::Topic topic) {
  std::vector<std::string> texts;
  switch (topic) {
    case reading::Topic::Number:
      for (int value = 0; value < 10000; value += 7) texts.push_back(std::to_string(value));
      for (int value : {300, 600, 800, 3000, 8000, 3600, 8800}) texts.push_back(std::to_string(value));
      break;
    case reading::Topic::LargeNumber:
      for (std::string_view group : {"1", "8", "10", "20", "1000", "3300", "8600"}) {
        for (std::string_view zeros : {"0000", "00000000", "000000000000"}) {
          texts.push_back(std::string(group) + std::string(zeros));
        }
      }
      break;
    case reading::Topic::Price:
      for (int value = 1; value < 2000; value += 3) texts.push_back(std::to_string(value));
      break;
    case reading::Topic::Time:
      for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
          texts.push_back(std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute));
        }
      }
      break;
    case reading::Topic::Date:
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= reading::DaysInMonth(month); ++day) {
          texts.push_back(std::to_string(month) + "/" + std::to_string(day));
        }
      }
      break;
    case reading::Topic::Counter:
      for (const reading::CounterEntry& counter : reading::CounterList()) {
        for (int count = 1; count <= std::min(counter.most, 120); ++count) {
          texts.push_back(std::to_string(count) + std::string(counter.text));
        }
        for (int count : {300, 600, 800, 1000, 3000, 8000}) {
          if (count <= counter.most) texts.push_back(std::to_string(count) + std::string(counter.text));
        }
      }
      break;
  }
  return texts;
}

// Every sound change the reader applies, in every topic, undone alone in the standard reading (in hiragana and in
// romaji), is named: the answer is wrong and its `missed` tells that change.
TEST(JudgeSaidTest, EveryChangeOfEveryTopicUndoneIsNamed) {
  for (const reading::TopicEntry& entry : reading::kEveryTopic) {
    SCOPED_TRACE(entry.name);
    const reading::Topic topic = entry.topic;
    int named = 0;
    for (const std::string& text : TextsWithEveryChange(topic)) {
      const reading::ReadingPieces read = reading::ReadPieces(text, topic);
      ASSERT_EQ(read.kind, reading::ReadingOutcome::Kind::Reading) << text;
      const reading::ReadingOutcome kana = reading::ReadNumberText(text, reading::Script::Hiragana, topic);
      for (const reading::ReadingPiece& piece : read.pieces) {
        if (piece.undoneHiragana.empty()) continue;
        const auto isUndone = [&piece](const std::string& form) {
          return reading_said::SameReading(piece.undoneHiragana, form);
        };
        if (isUndone(piece.hiragana) ||
            std::any_of(piece.acceptedHiragana.begin(), piece.acceptedHiragana.end(), isUndone)) {
          continue;  // no change, or right anyway (ななじ beside しちじ, ゼロじ beside ぜろじ)
        }
        std::string inKana = read.hiragana;
        inKana.replace(piece.hiraganaAt, piece.hiraganaSize, piece.undoneHiragana);
        std::string inRomaji = read.romaji;
        inRomaji.replace(piece.romajiAt, piece.romajiSize, piece.undoneRomaji);
        // The word a piece's description shows is the piece itself, so that its undone form stands for all of it
        // (were the piece to run on into a unit its undone form lacks, a learner missing it would not be told).
        const std::size_t example = piece.description.rfind(": ");
        ASSERT_EQ(piece.description.substr(example + 2), piece.hiragana)
            << testing::PrintToString(topic) << " " << text << ": the piece \"" << piece.hiragana << "\", undone \""
            << piece.undoneHiragana << "\", is told as \"" << piece.description << "\"";
        const std::size_t exampleRomaji = piece.descriptionRomaji.rfind(": ");
        ASSERT_EQ(piece.descriptionRomaji.substr(exampleRomaji + 2), piece.romaji) << text;
        for (const bool romaji : {false, true}) {
          // The rule is told in the answer's script.
          const std::string& said = romaji ? inRomaji : inKana;
          const std::string rule =
              romaji ? piece.descriptionRomaji.substr(0, exampleRomaji) : piece.description.substr(0, example);
          const reading::SaidVerdict verdict = reading::JudgeSaid(text, topic, said);
          const bool held = verdict.kind == Verdict::Wrong && verdict.missed.find(rule) != std::string::npos;
          EXPECT_TRUE(held) << testing::PrintToString(topic) << " " << text << " (" << kana.text << ") said \"" << said
                            << "\": " << testing::PrintToString(verdict.kind) << ", missed \"" << verdict.missed
                            << "\", the change undone \"" << piece.description << "\"";
          if (!held) return;
        }
        ++named;
      }
    }
    // Each topic has changes to undo; a reader that reported none would leave this test nothing to check.
    EXPECT_GT(named, 0);
  }
}

// Answers as learners type them, each judged as a native speaker would: the textbooks' other forms right; each
// near miss (a change undone alone, over-applied or half-applied; one added or left out; a digit read as it is
// elsewhere; a word of its own half said or another row's) wrong with the rule it misses, in the answer's script.
TEST(JudgeSaidTest, LearnersAnswersAreJudgedWithTheRuleTheyMiss) {
  struct Case {
    std::string_view number;
    reading::Topic topic;
    std::string_view said;
    Verdict kind;
    std::string_view missed;
  };
  const Case cases[] = {
      {"7", reading::Topic::Number, "shichi", Verdict::Right, ""},
      {"0", reading::Topic::Number, "rei", Verdict::Right, ""},
      {"17", reading::Topic::Number, "juushichi", Verdict::Right, ""},
      {"700", reading::Topic::Number, "shichihyaku", Verdict::Right, ""},
      {"7000", reading::Topic::Number, "しちせん", Verdict::Right, ""},
      {"7000000", reading::Topic::LargeNumber, "shichihyakuman", Verdict::Right, ""},
      {"1000羽", reading::Topic::Counter, "せんば", Verdict::Right, ""},
      {"100羽", reading::Topic::Counter, "hyappa", Verdict::Right, ""},
      {"6箱", reading::Topic::Counter, "ろくはこ", Verdict::Right, ""},
      {"8か月", reading::Topic::Counter, "hachikagetsu", Verdict::Right, ""},
      {"7分間", reading::Topic::Counter, "しちふんかん", Verdict::Right, ""},
      {"1人前", reading::Topic::Counter, "hitorimae", Verdict::Right, ""},
      {"8/8", reading::Topic::Date, "はちがつよか", Verdict::Wrong, "long vowel: よ is said long: 8/8 はちがつようか"},
      {"10/10", reading::Topic::Date, "じゅうがつとか", Verdict::Wrong,
       "long vowel: と is said long: 10/10 じゅうがつとおか"},
      {"9", reading::Topic::Number, "きゅ", Verdict::Wrong, "long vowel: きゅ is said long: 9 きゅう"},
      {"9", reading::Topic::Number, "kyu", Verdict::Right, ""},
      {"8/8", reading::Topic::Date, "hachigatsu yoka", Verdict::Right, ""},
      {"300本", reading::Topic::Counter, "さんびゃくほん", Verdict::Wrong,
       "びゃく becomes びゃっ before ぽん, and ほん becomes ぽん after びゃっ: 300本 さんびゃっぽん"},
      {"300本", reading::Topic::Counter, "sanhyappon", Verdict::Wrong,
       "hyap becomes byap after san: 300本 san-byap-pon"},
      {"600本", reading::Topic::Counter, "ろっぴゃくほん", Verdict::Wrong,
       "ぴゃく becomes ぴゃっ before ぽん, and ほん becomes ぽん after ぴゃっ: 600本 ろっぴゃっぽん"},
      {"800本", reading::Topic::Counter, "happyakuhon", Verdict::Wrong,
       "pyaku becomes pyap before pon, and hon becomes pon after pyap: 800本 hap-pyap-pon"},
      {"300個", reading::Topic::Counter, "さんびゃくこ", Verdict::Wrong,
       "びゃく becomes びゃっ before こ: 300個 さんびゃっこ"},
      {"3000杯", reading::Topic::Counter, "sanzenhai", Verdict::Wrong, "hai becomes bai after zen: 3000杯 san-zen-bai"},
      {"800階", reading::Topic::Counter, "happyakukai", Verdict::Wrong,
       "pyaku becomes pyak before kai: 800階 hap-pyak-kai"},
      {"3本", reading::Topic::Counter, "さんぽん", Verdict::Wrong,
       "ほん becomes ぼん after さん, not ぽん: 3本 さんぼん"},
      {"3匹", reading::Topic::Counter, "sanpiki", Verdict::Wrong,
       "hiki becomes biki after san, not piki: 3匹 san-biki"},
      {"300", reading::Topic::Number, "さんぴゃく", Verdict::Wrong,
       "ひゃく becomes びゃく after さん, not ぴゃく: 300 さんびゃく"},
      {"4本", reading::Topic::Counter, "yonbon", Verdict::Wrong, "hon stays hon after yon: 4本 yon-hon"},
      {"1本", reading::Topic::Counter, "いっほん", Verdict::Wrong, "ほん becomes ぽん after いっ: 1本 いっぽん"},
      {"1匹", reading::Topic::Counter, "ichipiki", Verdict::Wrong, "ichi becomes ip before piki: 1匹 ip-piki"},
      {"100", reading::Topic::Number, "ichihyaku", Verdict::Wrong, "ichi is not said before hyaku: 100 hyaku"},
      {"10", reading::Topic::Number, "いちじゅう", Verdict::Wrong, "いち is not said before じゅう: 10 じゅう"},
      {"1000", reading::Topic::Number, "ichisen", Verdict::Wrong, "ichi is not said before sen: 1000 sen"},
      {"1000000", reading::Topic::LargeNumber, "いっぴゃくまん", Verdict::Wrong,
       "いち is not said before ひゃく: 1000000 ひゃくまん"},
      {"10000", reading::Topic::Number, "man", Verdict::Wrong, "ichi is said before man: 10000 ichi-man"},
      {"100000000", reading::Topic::LargeNumber, "おく", Verdict::Wrong,
       "いち is said before おく: 100000000 いちおく"},
      {"10000", reading::Topic::Price, "manen", Verdict::Wrong, "ichi is said before man: ichi-man in 10000"},
      {"4:00", reading::Topic::Time, "shiji", Verdict::Wrong, "shi-ji is said yo-ji: 4:00 yo-ji"},
      {"9:09", reading::Topic::Time, "くじくふん", Verdict::Wrong, "くふん is said きゅうふん: きゅうふん in 9:09"},
      {"4/4", reading::Topic::Date, "yogatsu yokka", Verdict::Wrong, "yo-gatsu is said shi-gatsu: shi-gatsu in 4/4"},
      {"14", reading::Topic::Number, "juushi", Verdict::Wrong, "shi is said yon: yon in 14"},
      {"40", reading::Topic::Number, "しじゅう", Verdict::Wrong, "しじゅう is said よんじゅう: 40 よんじゅう"},
      {"900", reading::Topic::Number, "kuhyaku", Verdict::Wrong, "ku-hyaku is said kyuu-hyaku: 900 kyuu-hyaku"},
      {"17日間", reading::Topic::Counter, "juunananichikan", Verdict::Wrong,
       "nana-nichikan is said shichi-nichikan: shichi-nichikan in 17日間"},
      {"9人", reading::Topic::Counter, "kunin", Verdict::Wrong, "ku-nin is said kyuu-nin: 9人 kyuu-nin"},
      {"7日", reading::Topic::Counter, "shichinichi", Verdict::Wrong,
       "a word of its own, not shichi-nichi: 7日 nanoka"},
      {"1日", reading::Topic::Counter, "ついたち", Verdict::Wrong,
       "ついたち counts days of the month, not days, as a length of time: 1日 いちにち"},
      {"1人", reading::Topic::Counter, "hitonin", Verdict::Wrong, "a word of its own, not hito-nin: 1人 hitori"},
      {"3つ", reading::Topic::Counter, "みつ", Verdict::Wrong, "a word of its own, not みつ: 3つ みっつ"},
      {"10つ", reading::Topic::Counter, "juu", Verdict::Wrong, "a word of its own, not juu: 10つ too"},
      {"20歳", reading::Topic::Counter, "にじゅうさい", Verdict::Wrong,
       "じゅう becomes じゅっ before さい (にじゅっさい), or はたち, a word of its own: 20歳 はたち"},
      {"1:10", reading::Topic::Time, "ichiji juupun", Verdict::Wrong, "juu becomes jup before pun: jup-pun in 1:10"},
      {"17:54", reading::Topic::Time, "juunanaji gojuuyonfun", Verdict::Wrong,
       "fun becomes pun after yon: yon-pun in 17:54"},
      {"3本", reading::Topic::Counter, "sampon", Verdict::Wrong, "hon becomes bon after san, not pon: 3本 san-bon"},
      {"4人", reading::Topic::Counter, "yonnin", Verdict::Wrong, "yon-nin is said yo-nin: 4人 yo-nin"},
      {"10分間", reading::Topic::Counter, "じゅうぷんかん", Verdict::Wrong,
       "じゅう becomes じゅっ before ぷんかん: 10分間 じゅっぷんかん"},
  };
  for (const Case& c : cases) {
    const reading::SaidVerdict verdict = reading::JudgeSaid(c.number, c.topic, c.said);
    EXPECT_EQ(verdict.kind, c.kind) << c.number << " said \"" << c.said << "\"";
    EXPECT_EQ(verdict.missed, c.missed) << c.number << " said \"" << c.said << "\"";
  }
}

// Every counter's counts 1 to 10, 100, 300, 600, 800, 1000, 3000 and 8000 read as a bare number with the counter's
// plain sound after it, in kana and in romaji, the way a learner who knows the numbers but not the counter says
// them: each one that is wrong names the rule it misses.
TEST(JudgeSaidTest, EveryPlainCounterAnswerThatIsWrongNamesARule) {
  int wrong = 0;
  for (const reading::CounterEntry& counter : reading::CounterList()) {
    std::string romajiCounter(counter.kana);
    romajiCounter.resize(reading::ToRomaji(romajiCounter.data(), romajiCounter.size()));
    for (int count : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 300, 600, 800, 1000, 3000, 8000}) {
      if (count > counter.most) continue;
      const std::string number = std::to_string(count);
      const std::string text = number + std::string(counter.text);
      const std::string inKana =
          reading::ReadNumberText(number, reading::Script::Hiragana, reading::Topic::Number).text +
          std::string(counter.kana);
      const std::string inRomaji =
          reading::ReadNumberText(number, reading::Script::Romaji, reading::Topic::Number).text + " " + romajiCounter;
      for (const std::string& said : {inKana, inRomaji}) {
        const reading::SaidVerdict verdict = reading::JudgeSaid(text, reading::Topic::Counter, said);
        if (verdict.kind != Verdict::Wrong) continue;
        ++wrong;
        EXPECT_FALSE(verdict.missed.empty()) << text << " said \"" << said << "\" names no rule";
      }
    }
  }
  EXPECT_GT(wrong, 0);  // the counters change sounds: some plain answers are wrong
}

// A text the topic refuses is judged NotSaid with nothing expected, whatever was said.
TEST(JudgeSaidTest, NumbersTheTopicRefusesAreNotSaidWithNothingExpected) {
  struct Case {
    std::string_view number;
    reading::Topic topic;
  };
  const Case cases[] = {{"abc", reading::Topic::Number},   {"100000", reading::Topic::Number},
                        {"24:00", reading::Topic::Time},   {"2/30", reading::Topic::Date},
                        {"0本", reading::Topic::Counter},  {"11つ", reading::Topic::Counter},
                        {"", reading::Topic::LargeNumber}, {"1,000", reading::Topic::Price}};
  for (const Case& c : cases) {
    for (std::string_view said : {"san", "さん", ""}) {
      const reading::SaidVerdict verdict = reading::JudgeSaid(c.number, c.topic, said);
      EXPECT_EQ(verdict.kind, Verdict::NotSaid) << c.number << " said \"" << said << "\"";
      EXPECT_EQ(verdict.expected, "") << c.number;
      EXPECT_EQ(verdict.missed, "") << c.number;
    }
  }
}

// Every time, date and count (up to 120 of each counter) is right as the reader gives it, in romaji and in hiragana,
// in its standard form and each accepted one, with the standard form expected.
TEST(JudgeSaidTest, EveryTimeDateAndCountIsRightAsReadInEachScript) {
  const auto expectRight = [](std::string_view text, reading::Topic topic) {
    for (reading::Script script : {reading::Script::Romaji, reading::Script::Hiragana}) {
      const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, topic);
      std::vector<std::string> forms = {outcome.text};
      forms.insert(forms.end(), outcome.accepted.begin(), outcome.accepted.end());
      for (const std::string& form : forms) {
        const reading::SaidVerdict verdict = reading::JudgeSaid(text, topic, form);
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
      if (!expectRight(time, reading::Topic::Time)) return;
    }
  }
  for (const reading::CounterEntry& counter : reading::CounterList()) {
    for (int count = 1; count <= std::min(counter.most, 120); ++count) {
      if (!expectRight(std::to_string(count) + std::string(counter.text), reading::Topic::Counter)) return;
    }
  }
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= reading::DaysInMonth(month); ++day) {
      if (!expectRight(std::to_string(month) + "/" + std::to_string(day), reading::Topic::Date)) return;
    }
  }
}

// The drill's own numbers typed as one run of letters, without the house romaji's blanks and hyphens, in capitals:
// every n that ends a word then stands before the next word's vowel (ichimanichi, nimanyon) and is still right.
TEST(JudgeSaidTest, EveryNumberTypedWithoutBlanksOrHyphensIsRight) {
  for (int value = 0; value < 100000; ++value) {
    const std::string text = std::to_string(value);
    std::string run;
    for (char c : reading::ReadNumberText(text).text) {
      if (c != ' ' && c != '-') run += static_cast<char>(c - 'a' + 'A');
    }
    const reading::SaidVerdict verdict = reading::JudgeSaid(text, reading::Topic::Number, run);
    if (verdict.kind != Verdict::Right) {
      ADD_FAILURE() << text << " said \"" << run << "\": " << testing::PrintToString(verdict.kind);
      return;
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
