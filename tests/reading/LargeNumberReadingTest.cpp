// Tests ReadNumberText for Topic::LargeNumber and Topic::Price in romaji, hiragana and kanji: worked readings with
// every sound change, accepted forms, refusals, and every group value in every group position against an oracle.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reading/Reading.h"
#include "tests/reading/ReadingTestSupport.h"
#include "tests/support/Utf8.h"

using namespace reading_tests;

namespace {

// The loops that must hold for prices and plain large numbers alike run over this array, so a
// check written once covers both topics.
constexpr std::array<reading::Topic, 2> BothTopics = {reading::Topic::LargeNumber, reading::Topic::Price};

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a script is added. A value outside the enumeration still gets a printable name, such as "script
// 7".
std::string NameOf(reading::Script script) {
  switch (script) {
    case reading::Script::Romaji:
      return "romaji";
    case reading::Script::Hiragana:
      return "hiragana";
    case reading::Script::Kanji:
      return "kanji";
  }
  return "script " + std::to_string(static_cast<int>(script));
}

std::string NameOf(reading::Topic topic) { return topic == reading::Topic::Price ? "price" : "large number"; }

// Names the input, topic and script of a check. The looped checks share one source line, so
// without this a failure would not tell which case broke. GoogleTest evaluates streamed operands
// only when an assertion fails, so passing checks don't pay for building the text.
std::string Where(std::string_view text, reading::Script script, reading::Topic topic) {
  return "text " + Visible(text) + " as a " + NameOf(topic) + " in " + NameOf(script);
}

// --- The oracle ---
//
// The reading of a value worked out from its arithmetic, with every word of every place
// written out by hand for each script, and the sound changes applied as rewrites of the
// end of the text they change. It shares no table and no walk with the library.

struct OracleScript {
  // Indexed by the digit itself. Changes inside a group, such as san-byaku or hap-pyaku, are
  // already spelled in these words, so only the changes at a unit or at the yen need a rewrite.
  std::array<std::string_view, 10> ones, tens, hundreds, thousands;  // "" for the digit 0
  // Indexed by group position, which is the power of 10000: 0 for the lowest four digits, 3 for 兆.
  std::array<std::string_view, 4> units;                             // none, 万, 億, 兆
  std::string_view blank;                                            // between words
  std::string_view hyphen;                                           // before a unit or the yen
  std::string_view zero;
  std::string_view yen;
  // Stands for the whole group when it is exactly 1000 and a unit follows. A group such as 1100
  // uses the plain thousands word instead: sen hyaku-man.
  std::string_view oneThousandBeforeUnit;
  // Endings rewritten before 兆 (standard, then accepted), and a price's final 4.
  std::array<std::pair<std::string_view, std::string_view>, 3> beforeChou;
  // Differs from beforeChou only in the ten, so switching tables yields the second form of a 兆
  // group that ends in a ten and leaves groups ending in 1 or 8 as they were.
  std::array<std::pair<std::string_view, std::string_view>, 3> beforeChouAccepted;
  // The first text is replaced by the second. The pair must be filled for every script, because
  // RewriteEnd is called for it whichever script is read.
  std::pair<std::string_view, std::string_view> finalFourBeforeYen;
};

// Designated initializers must follow the order of the members in OracleScript. The hyphens inside
// the tens, hundreds and thousands are part of the words; the hyphen member joins only a unit or
// the yen.
const OracleScript RomajiOracle = {
    .ones = {"", "ichi", "ni", "san", "yon", "go", "roku", "nana", "hachi", "kyuu"},
    .tens = {"", "juu", "ni-juu", "san-juu", "yon-juu", "go-juu", "roku-juu", "nana-juu", "hachi-juu", "kyuu-juu"},
    .hundreds = {"", "hyaku", "ni-hyaku", "san-byaku", "yon-hyaku", "go-hyaku", "rop-pyaku", "nana-hyaku", "hap-pyaku",
                 "kyuu-hyaku"},
    .thousands = {"", "sen", "ni-sen", "san-zen", "yon-sen", "go-sen", "roku-sen", "nana-sen", "has-sen", "kyuu-sen"},
    .units = {"", "man", "oku", "chou"},
    .blank = " ",
    .hyphen = "-",
    .zero = "zero",
    .yen = "en",
    .oneThousandBeforeUnit = "is-sen",
    .beforeChou = {{{"ichi", "it"}, {"hachi", "hat"}, {"juu", "jut"}}},
    .beforeChouAccepted = {{{"ichi", "it"}, {"hachi", "hat"}, {"juu", "jit"}}},
    .finalFourBeforeYen = {"yon", "yo"},
};

// Blank and hyphen are empty, so the words run together and the same assembly code serves this
// script. Endings are rewritten in whole kana: にじゅう becomes にじゅっ, and the unit makes it にじゅっちょう.
const OracleScript HiraganaOracle = {
    .ones = {"", "いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"},
    .tens = {"", "じゅう", "にじゅう", "さんじゅう", "よんじゅう", "ごじゅう", "ろくじゅう", "ななじゅう", "はちじゅう",
             "きゅうじゅう"},
    .hundreds = {"", "ひゃく", "にひゃく", "さんびゃく", "よんひゃく", "ごひゃく", "ろっぴゃく", "ななひゃく",
                 "はっぴゃく", "きゅうひゃく"},
    .thousands = {"", "せん", "にせん", "さんぜん", "よんせん", "ごせん", "ろくせん", "ななせん", "はっせん",
                  "きゅうせん"},
    .units = {"", "まん", "おく", "ちょう"},
    .blank = "",
    .hyphen = "",
    .zero = "ゼロ",
    .yen = "えん",
    .oneThousandBeforeUnit = "いっせん",
    .beforeChou = {{{"いち", "いっ"}, {"はち", "はっ"}, {"じゅう", "じゅっ"}}},
    .beforeChouAccepted = {{{"いち", "いっ"}, {"はち", "はっ"}, {"じゅう", "じっ"}}},
    .finalFourBeforeYen = {"よん", "よ"},
};

// The empty braces give three pairs of empty texts, which GroupReading skips, so no kanji changes
// before 兆. The final four maps to itself, which keeps the price path the same for every script
// while 四 stays as it is.
const OracleScript KanjiOracle = {
    .ones = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"},
    .tens = {"", "十", "二十", "三十", "四十", "五十", "六十", "七十", "八十", "九十"},
    .hundreds = {"", "百", "二百", "三百", "四百", "五百", "六百", "七百", "八百", "九百"},
    .thousands = {"", "千", "二千", "三千", "四千", "五千", "六千", "七千", "八千", "九千"},
    .units = {"", "万", "億", "兆"},
    .blank = "",
    .hyphen = "",
    .zero = "零",
    .yen = "円",
    .oneThousandBeforeUnit = "一千",
    .beforeChou = {},
    .beforeChouAccepted = {},
    .finalFourBeforeYen = {"四", "四"},
};

// Romaji leaves the switch by break so that every path ends in a return. The result refers to a
// constant at namespace scope, so a caller may keep the reference.
const OracleScript& OracleOf(reading::Script script) {
  switch (script) {
    case reading::Script::Hiragana:
      return HiraganaOracle;
    case reading::Script::Kanji:
      return KanjiOracle;
    case reading::Script::Romaji:
      break;
  }
  return RomajiOracle;
}

// Replaces the end `from` of `text` with `to`; fails the test if `text` does not end so.
void RewriteEnd(std::string& text, std::string_view from, std::string_view to) {
  // Without this check, a text shorter than the ending would make the subtraction below wrap
  // around. ADD_FAILURE is not fatal, so the text stays unchanged and the test goes on.
  if (!std::string_view(text).ends_with(from)) {
    ADD_FAILURE() << "oracle: \"" << text << "\" does not end in \"" << from << "\"";
    return;
  }
  text.replace(text.size() - from.size(), from.size(), to);
}

// An empty word adds neither itself nor a blank, so zeros inside a number leave no doubled blank:
// 205 gives "ni-hyaku go". The blank is put in front of a word and only after earlier text, so
// none leads or trails.
void AddWord(std::string& text, std::string_view word, std::string_view blank) {
  if (word.empty()) return;
  if (!text.empty()) text += blank;
  text += word;
}

// One group's words (n is 0 to 9999) with its unit; "" for 0.
std::string GroupReading(const OracleScript& words, std::uint64_t n, int position, bool accepted) {
  // Returning before the unit is added keeps a silent group silent. In 100000001 the 万 group is 0,
  // and the reading is ichi-oku ichi with no man.
  if (n == 0) return "";
  std::string group;
  // Position 0 is left out because 1000 without a unit is plain sen. With a unit, 10000000 has the
  // 万 group 1000 and reads is-sen-man.
  if (position > 0 && n == 1000) {
    group = words.oneThousandBeforeUnit;
  } else {
    // The index is a single digit only while n is at most 9999; a larger n would read past the end
    // of the array.
    AddWord(group, words.thousands[n / 1000], words.blank);
    AddWord(group, words.hundreds[n / 100 % 10], words.blank);
    AddWord(group, words.tens[n / 10 % 10], words.blank);
    AddWord(group, words.ones[n % 10], words.blank);
  }
  // Before 兆 a group ending in 1, 8, or a ten with no units, changes its last sound.
  const bool geminates = n % 10 == 1 || n % 10 == 8 || (n % 10 == 0 && n / 10 % 10 != 0);
  // Only the 兆 group is rewritten, so 8 gives hat-chou there but hachi-oku one position lower.
  // Groups ending in a hundred or a thousand fail the test: 100 has a last digit of 0 and a tens
  // digit of 0.
  if (position == 3 && geminates) {
    // Both arms are members of the same type, so the loop walks the chosen table in place without
    // a copy. At most one pair fits a group, since none of the endings is the end of another.
    for (const auto& [from, to] : accepted ? words.beforeChouAccepted : words.beforeChou) {
      // Every text ends in the empty text, so the empty kanji pairs have to be ruled out first.
      if (!from.empty() && std::string_view(group).ends_with(from)) {
        RewriteEnd(group, from, to);
        break;
      }
    }
  }
  // The unit goes on after the rewrite, because the rewrite works on the end of the group: juu
  // hachi becomes juu hat, then juu hat-chou. The lowest group gets neither hyphen nor unit.
  if (position > 0) {
    group += words.hyphen;
    group += words.units[static_cast<std::size_t>(position)];
  }
  return group;
}

// Splits the value into four groups of four digits, reads them from 兆 down and joins those that
// are not silent. The value must be below 10 to the 16th, because the remainder by 10000 would
// drop higher digits without notice. With accepted set, only the ending of a ten before 兆 can
// differ.
std::string OracleReading(reading::Script script, reading::Topic topic, std::uint64_t value, bool accepted = false) {
  const OracleScript& words = OracleOf(script);
  // The variable shares its name with the namespace. The qualified names below still work, because
  // a name before :: is looked up only among namespaces and types.
  std::string reading;
  // Zero needs its own word: all four of its groups would be silent and the reading would be
  // empty.
  if (value == 0) {
    reading = words.zero;
  } else {
    std::uint64_t groupSize = 1000000000000;  // 兆
    // For 1000100010001 the quotients by 兆, 億, 万 and 1, each taken modulo 10000, are 1, 1, 1 and
    // 1. The last step divides 1 by 10000 and leaves 0, but the loop ends before that is used as a
    // divisor.
    for (int position = 3; position >= 0; --position, groupSize /= 10000) {
      AddWord(reading, GroupReading(words, value / groupSize % 10000, position, accepted), words.blank);
    }
  }
  if (topic == reading::Topic::Price) {
    // This must come before the yen is added, while the four is still the end of the text. 14 goes
    // from juu yon to juu yo to juu yo-en; 40 and 40000 end in the digit 0 and keep yon.
    if (value % 10 == 4) RewriteEnd(reading, words.finalFourBeforeYen.first, words.finalFourBeforeYen.second);
    reading += words.hyphen;
    reading += words.yen;
  }
  return reading;
}

// The accepted forms: the reading with じっちょう when its 兆 group ends in a ten, except in
// kanji, whose characters do not change.
std::vector<std::string> OracleAccepted(reading::Script script, reading::Topic topic, std::uint64_t value) {
  // The 兆 group alone decides whether a second form exists. 110 followed by twelve zeros gives
  // 110, with last digit 0 and tens digit 1, so it has one; 100 has the tens digit 0 and 11 the
  // last digit 1, so they have none.
  const std::uint64_t chou = value / 1000000000000 % 10000;
  if (script == reading::Script::Kanji || chou % 10 != 0 || chou / 10 % 10 == 0) return {};
  return {OracleReading(script, topic, value, true)};
}

// Compares the outcome of `value` with the oracle; returns whether it matched.
bool MatchesOracle(std::uint64_t value, reading::Script script, reading::Topic topic) {
  const std::string text = std::to_string(value);
  const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, topic);
  const std::string expected = OracleReading(script, topic, value);
  const std::vector<std::string> expectedAccepted = OracleAccepted(script, topic, value);
  std::u32string codePoints;
  // An empty result counts as well-formed text. Checking the encoding apart from the wording shows
  // a broken byte sequence as such and not just as a mismatch.
  const std::string encoding = DecodeUtf8(outcome.text, codePoints);
  // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void. It also
  // reports all four checks of a value at once.
  EXPECT_EQ(outcome.kind, Kind::Reading) << Where(text, script, topic);
  EXPECT_EQ(outcome.text, expected) << Where(text, script, topic);
  EXPECT_EQ(outcome.accepted, expectedAccepted) << Where(text, script, topic);
  EXPECT_EQ(encoding, "") << Where(text, script, topic);
  // Repeats the conditions of the checks above as one result, which the sweeps count in order to
  // stop after too many failures. A check added above must be added here too.
  return outcome.kind == Kind::Reading && outcome.text == expected && outcome.accepted == expectedAccepted &&
         encoding.empty();
}

// Indexed by group position, like the units. Four groups of at most 9999 sum to 9999999999999999,
// which has sixteen digits and fits easily in 64 bits.
constexpr std::array<std::uint64_t, 4> GroupScale = {1, 10000, 100000000, 1000000000000};

// --- Worked readings ---

struct WorkedCase {
  // The expected texts are written out here, so these cases test the library without relying on
  // the oracle. The initializers depend on the field order.
  std::string_view text;
  std::string_view romaji;
  std::string_view hiragana;
  std::string_view kanji;
};

// Checks the kind and the standard reading only; other accepted forms have a test of their own.
void ExpectWorked(reading::Topic topic, const WorkedCase& c) {
  const std::array<std::pair<reading::Script, std::string_view>, 3> expected = {
      {{reading::Script::Romaji, c.romaji},
       {reading::Script::Hiragana, c.hiragana},
       {reading::Script::Kanji, c.kanji}}};
  for (const auto& [script, reading] : expected) {
    const reading::ReadingOutcome outcome = reading::ReadNumberText(c.text, script, topic);
    EXPECT_EQ(outcome.kind, Kind::Reading) << Where(c.text, script, topic);
    EXPECT_EQ(outcome.text, reading) << Where(c.text, script, topic);
  }
}

TEST(LargeNumberReadingTest, WorkedReadings) {
  // The cases sit on both sides of each rule. For 兆, 10 changes to jut-chou while 100 stays
  // hyaku-chou; for a thousand, 10000000 gives is-sen-man while 11000000 gives sen hyaku-man.
  constexpr WorkedCase cases[] = {
      {"0", "zero", "ゼロ", "零"},
      {"10000", "ichi-man", "いちまん", "一万"},
      {"100000", "juu-man", "じゅうまん", "十万"},
      {"200000", "ni-juu-man", "にじゅうまん", "二十万"},
      {"1000000", "hyaku-man", "ひゃくまん", "百万"},
      {"2350000", "ni-hyaku san-juu go-man", "にひゃくさんじゅうごまん", "二百三十五万"},
      {"12345678", "sen ni-hyaku san-juu yon-man go-sen rop-pyaku nana-juu hachi",
       "せんにひゃくさんじゅうよんまんごせんろっぴゃくななじゅうはち", "千二百三十四万五千六百七十八"},
      {"11000000", "sen hyaku-man", "せんひゃくまん", "千百万"},
      {"100000000", "ichi-oku", "いちおく", "一億"},
      {"100000001", "ichi-oku ichi", "いちおくいち", "一億一"},
      {"800000000", "hachi-oku", "はちおく", "八億"},
      {"1000000000", "juu-oku", "じゅうおく", "十億"},
      {"4800000000", "yon-juu hachi-oku", "よんじゅうはちおく", "四十八億"},
      {"80000000000", "hap-pyaku-oku", "はっぴゃくおく", "八百億"},
      {"1000000000000", "it-chou", "いっちょう", "一兆"},
      {"1000100010001", "it-chou ichi-oku ichi-man ichi", "いっちょういちおくいちまんいち", "一兆一億一万一"},
      {"6000000000000", "roku-chou", "ろくちょう", "六兆"},
      {"8000000000000", "hat-chou", "はっちょう", "八兆"},
      {"10000000000000", "jut-chou", "じゅっちょう", "十兆"},
      {"18000000000000", "juu hat-chou", "じゅうはっちょう", "十八兆"},
      {"20000000000000", "ni-jut-chou", "にじゅっちょう", "二十兆"},
      {"21000000000000", "ni-juu it-chou", "にじゅういっちょう", "二十一兆"},
      {"100000000000000", "hyaku-chou", "ひゃくちょう", "百兆"},
      {"110000000000000", "hyaku jut-chou", "ひゃくじゅっちょう", "百十兆"},
      {"1200000000000000", "sen ni-hyaku-chou", "せんにひゃくちょう", "千二百兆"},
      {"8000000000000000", "has-sen-chou", "はっせんちょう", "八千兆"},
      // A group of exactly 1000 says its one before each unit, and only there.
      {"10000000", "is-sen-man", "いっせんまん", "一千万"},
      {"100000000000", "is-sen-oku", "いっせんおく", "一千億"},
      {"1000000000000000", "is-sen-chou", "いっせんちょう", "一千兆"},
      {"1000100010001000", "is-sen-chou is-sen-oku is-sen-man sen", "いっせんちょういっせんおくいっせんまんせん",
       "一千兆一千億一千万千"},
      // The sound changes of 兆 leave 万 and 億 alone.
      {"1000800100080", "it-chou hachi-oku juu-man hachi-juu", "いっちょうはちおくじゅうまんはちじゅう",
       "一兆八億十万八十"},
      {"9999999999999999",
       "kyuu-sen kyuu-hyaku kyuu-juu kyuu-chou kyuu-sen kyuu-hyaku kyuu-juu kyuu-oku kyuu-sen kyuu-hyaku kyuu-juu "
       "kyuu-man kyuu-sen kyuu-hyaku kyuu-juu kyuu",
       "きゅうせんきゅうひゃくきゅうじゅうきゅうちょうきゅうせんきゅうひゃくきゅうじゅうきゅうおく"
       "きゅうせんきゅうひゃくきゅうじゅうきゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう",
       "九千九百九十九兆九千九百九十九億九千九百九十九万九千九百九十九"},
      {"8888888888888888",
       "has-sen hap-pyaku hachi-juu hat-chou has-sen hap-pyaku hachi-juu hachi-oku has-sen hap-pyaku hachi-juu "
       "hachi-man has-sen hap-pyaku hachi-juu hachi",
       "はっせんはっぴゃくはちじゅうはっちょうはっせんはっぴゃくはちじゅうはちおく"
       "はっせんはっぴゃくはちじゅうはちまんはっせんはっぴゃくはちじゅうはち",
       "八千八百八十八兆八千八百八十八億八千八百八十八万八千八百八十八"},
  };
  for (const auto& c : cases) ExpectWorked(reading::Topic::LargeNumber, c);
}

TEST(LargeNumberReadingTest, WorkedPrices) {
  // The four changes only as the last word before the yen: 14 and 40004 end in yo-en, while 40,
  // 400 and 40000 keep yon. A sound change at 兆 still applies with the yen after it, as in
  // jut-chou-en.
  constexpr WorkedCase cases[] = {
      {"0", "zero-en", "ゼロえん", "零円"},
      {"1", "ichi-en", "いちえん", "一円"},
      {"4", "yo-en", "よえん", "四円"},
      {"14", "juu yo-en", "じゅうよえん", "十四円"},
      {"40", "yon-juu-en", "よんじゅうえん", "四十円"},
      {"104", "hyaku yo-en", "ひゃくよえん", "百四円"},
      {"298", "ni-hyaku kyuu-juu hachi-en", "にひゃくきゅうじゅうはちえん", "二百九十八円"},
      {"400", "yon-hyaku-en", "よんひゃくえん", "四百円"},
      {"1000", "sen-en", "せんえん", "千円"},
      {"1980", "sen kyuu-hyaku hachi-juu-en", "せんきゅうひゃくはちじゅうえん", "千九百八十円"},
      {"10000", "ichi-man-en", "いちまんえん", "一万円"},
      {"12800", "ichi-man ni-sen hap-pyaku-en", "いちまんにせんはっぴゃくえん", "一万二千八百円"},
      {"40000", "yon-man-en", "よんまんえん", "四万円"},
      {"40004", "yon-man yo-en", "よんまんよえん", "四万四円"},
      {"85000", "hachi-man go-sen-en", "はちまんごせんえん", "八万五千円"},
      {"35000000", "san-zen go-hyaku-man-en", "さんぜんごひゃくまんえん", "三千五百万円"},
      {"10000000", "is-sen-man-en", "いっせんまんえん", "一千万円"},
      {"400000000", "yon-oku-en", "よんおくえん", "四億円"},
      {"1000000000000", "it-chou-en", "いっちょうえん", "一兆円"},
      {"10000000000000", "jut-chou-en", "じゅっちょうえん", "十兆円"},
      {"4000000000004", "yon-chou yo-en", "よんちょうよえん", "四兆四円"},
      {"9999999999999994",
       "kyuu-sen kyuu-hyaku kyuu-juu kyuu-chou kyuu-sen kyuu-hyaku kyuu-juu kyuu-oku kyuu-sen kyuu-hyaku kyuu-juu "
       "kyuu-man kyuu-sen kyuu-hyaku kyuu-juu yo-en",
       "きゅうせんきゅうひゃくきゅうじゅうきゅうちょうきゅうせんきゅうひゃくきゅうじゅうきゅうおく"
       "きゅうせんきゅうひゃくきゅうじゅうきゅうまんきゅうせんきゅうひゃくきゅうじゅうよえん",
       "九千九百九十九兆九千九百九十九億九千九百九十九万九千九百九十四円"},
  };
  for (const auto& c : cases) ExpectWorked(reading::Topic::Price, c);
}

TEST(LargeNumberReadingTest, AcceptedFormsBesideTheStandardOne) {
  // An empty list means that no other form may be offered. Whole lists are compared, so an extra
  // or missing form fails as well. Kanji has no field because its list is expected to be empty in
  // every case.
  struct AcceptedCase {
    std::string_view text;
    reading::Topic topic;
    std::vector<std::string> romaji;
    std::vector<std::string> hiragana;
  };
  const AcceptedCase cases[] = {
      {"10000000000000", reading::Topic::LargeNumber, {"jit-chou"}, {"じっちょう"}},
      {"20000000000000", reading::Topic::LargeNumber, {"ni-jit-chou"}, {"にじっちょう"}},
      {"110000000000000", reading::Topic::LargeNumber, {"hyaku jit-chou"}, {"ひゃくじっちょう"}},
      {"9990000000000000",
       reading::Topic::LargeNumber,
       {"kyuu-sen kyuu-hyaku kyuu-jit-chou"},
       {"きゅうせんきゅうひゃくきゅうじっちょう"}},
      {"10000000000014", reading::Topic::LargeNumber, {"jit-chou juu yon"}, {"じっちょうじゅうよん"}},
      {"10000000000000", reading::Topic::Price, {"jit-chou-en"}, {"じっちょうえん"}},
      {"10000000000014", reading::Topic::Price, {"jit-chou juu yo-en"}, {"じっちょうじゅうよえん"}},
      // No other form: じゅう that ends no 兆 group, and the other changes at the units.
      {"10", reading::Topic::LargeNumber, {}, {}},
      {"100000", reading::Topic::LargeNumber, {}, {}},
      {"1000000000", reading::Topic::LargeNumber, {}, {}},
      {"1000000000000", reading::Topic::LargeNumber, {}, {}},
      {"11000000000000", reading::Topic::LargeNumber, {}, {}},
      {"100000000000000", reading::Topic::LargeNumber, {}, {}},
      {"10000000", reading::Topic::LargeNumber, {}, {}},
      {"4", reading::Topic::Price, {}, {}},
      {"0", reading::Topic::Price, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reading::ReadNumberText(c.text, reading::Script::Romaji, c.topic).accepted, c.romaji)
        << Where(c.text, reading::Script::Romaji, c.topic);
    EXPECT_EQ(reading::ReadNumberText(c.text, reading::Script::Hiragana, c.topic).accepted, c.hiragana)
        << Where(c.text, reading::Script::Hiragana, c.topic);
    EXPECT_EQ(reading::ReadNumberText(c.text, reading::Script::Kanji, c.topic).accepted, std::vector<std::string>())
        << Where(c.text, reading::Script::Kanji, c.topic) << ": kanji write the same characters";
  }
}

TEST(LargeNumberReadingTest, LeadingBlanksSignAndZerosAddNothing) {
  // A leading zero must not count towards the sixteen digits: "0" before 9999999999999999 makes
  // seventeen characters that still have to be read.
  constexpr std::string_view prefixes[] = {"0", "0000000000000000000000", " ", "     +", " +000"};
  constexpr std::string_view texts[] = {"4", "10000000", "10000000000000", "9999999999999999", "1000100010001000"};
  for (reading::Topic topic : BothTopics) {
    for (reading::Script script : AllScripts) {
      for (std::string_view text : texts) {
        // The unprefixed text is the baseline, so this test shows that prefixes change nothing;
        // whether the reading itself is right is left to the other tests.
        const reading::ReadingOutcome plain = reading::ReadNumberText(text, script, topic);
        for (std::string_view prefix : prefixes) {
          const std::string prefixed = std::string(prefix) + std::string(text);
          const reading::ReadingOutcome outcome = reading::ReadNumberText(prefixed, script, topic);
          EXPECT_EQ(outcome.kind, Kind::Reading) << Where(prefixed, script, topic);
          EXPECT_EQ(outcome.text, plain.text) << Where(prefixed, script, topic);
          EXPECT_EQ(outcome.accepted, plain.accepted) << Where(prefixed, script, topic);
        }
      }
    }
  }
}

TEST(LargeNumberReadingTest, ReadsOnlyTheCharactersInTheView) {
  // A view has no terminator, and here more digits follow the shorter views. Reading on past the
  // end would change the outcome: 14 characters are a one and thirteen zeros, jut-chou, while 17
  // are already too large.
  constexpr std::string_view buffer = "100000000000000000 x";
  for (reading::Topic topic : BothTopics) {
    EXPECT_EQ(reading::ReadNumberText(buffer.substr(0, 14), reading::Script::Romaji, topic).text,
              topic == reading::Topic::Price ? "jut-chou-en" : "jut-chou");
    EXPECT_EQ(reading::ReadNumberText(buffer.substr(0, 16), reading::Script::Kanji, topic).kind, Kind::Reading);
    EXPECT_EQ(reading::ReadNumberText(buffer.substr(0, 17), reading::Script::Kanji, topic).kind, Kind::TooLarge);
  }
}

// --- Refusals ---

void ExpectRefusal(std::string_view text, Kind kind) {
  // A refusal depends on the text alone, so each text must give the same kind for every topic and
  // script, with nothing left in the other fields.
  for (reading::Topic topic : BothTopics) {
    for (reading::Script script : AllScripts) {
      const reading::ReadingOutcome outcome = reading::ReadNumberText(text, script, topic);
      EXPECT_EQ(outcome.kind, kind) << Where(text, script, topic);
      EXPECT_EQ(outcome.text, "") << Where(text, script, topic) << ": a refusal carries no text";
      EXPECT_TRUE(outcome.accepted.empty()) << Where(text, script, topic) << ": a refusal carries no other form";
    }
  }
}

// A wrong character outranks the length: twenty nines followed by x are NotANumber, not TooLarge,
// so the digits past the limit still have to be looked at. Blanks are allowed only in front, which
// is why "12 " is refused.
TEST(LargeNumberReadingTest, NotANumber) {
  using namespace std::string_view_literals;
  // Two literals are split on purpose. A hex escape takes in every hex digit after it, so the 100
  // must stand apart from \xa5. In the same way "\0" would absorb the 2 as an octal digit, and the
  // sv suffix keeps the length of three that a plain literal would lose at the null character.
  constexpr std::string_view cases[] = {
      "", " ", "+", "  +", "++1", "+-1", "-1", "-0", "-10000000000000",
      // what the window shows beside the digits is no part of the text
      "1,000", "1,0000,0000", "1 0000", "12'345", "1万", "3億", "1兆", "100円", "¥100",
      "\xef\xbf\xa5"
      "100",
      // other characters, in any group and past the sixteenth digit
      "12 ", "\t12", "1.5", "1e9", "0x1F", "$1F", "x1F", "12a", "a12", "1000000000000a", "a000000000000001",
      "1234567890123456\n",
      "1\0"
      "2"sv,
      "\xef\xbc\x91\xef\xbc\x92",  // full-width 1 2
      "99999999999999999999x", "x99999999999999999999", "-99999999999999999999", "00000000000000000000000a"};
  for (std::string_view text : cases) ExpectRefusal(text, Kind::NotANumber);
}

TEST(LargeNumberReadingTest, TooLargeAboveSixteenDigits) {
  // The last two values wrap to 0 and 1 in 64-bit arithmetic, so a check made only after adding up
  // the digits would take them for small numbers. Leading blanks, a plus sign and zeros don't hide
  // the excess digits.
  constexpr std::string_view cases[] = {"10000000000000000",    "10000000000000001",    "99999999999999999",
                                        "+10000000000000000",   "   10000000000000000", "00010000000000000000",
                                        "18446744073709551616",  // 2^64, 0 in 64 bits
                                        "18446744073709551617"};
  for (std::string_view text : cases) ExpectRefusal(text, Kind::TooLarge);
  // The lengths run from the first one refused to far beyond the twenty digits a 64-bit value can
  // hold. Each length is tried with its smallest value, a one and zeros, and its largest, all
  // nines.
  for (std::size_t digits = 17; digits <= 80; ++digits) {
    std::string oneAndZeros(digits, '0');
    oneAndZeros.front() = '1';
    ExpectRefusal(oneAndZeros, Kind::TooLarge);
    ExpectRefusal(std::string(digits, '9'), Kind::TooLarge);
  }
}

// --- Every group value in every position, and whole values, against the oracle ---

TEST(LargeNumberReadingTest, EveryGroupValueInEveryPositionReadsAsTheOracle) {
  for (reading::Topic topic : BothTopics) {
    for (reading::Script script : AllScripts) {
      // Counted anew for each topic and script, so a fault in one script does not keep the others
      // from being tested.
      int failures = 0;
      for (std::size_t position = 0; position < GroupScale.size(); ++position) {
        // The limit is part of the inner condition, so once it is reached the remaining positions
        // end at once too. It keeps one broken rule from printing thousands of messages.
        for (std::uint64_t n = 0; n <= 9999 && failures < 20; ++n) {
          if (!MatchesOracle(n * GroupScale[position], script, topic)) ++failures;
        }
      }
      EXPECT_LT(failures, 20) << NameOf(topic) << " in " << NameOf(script) << ": stopped after 20 failing values";
    }
  }
}

// The same group values with the other groups filled from a list of groups that change
// their sound before a unit, are silent, or spell the longest words; each position runs
// through the whole list many times over the 10,000 values.
TEST(LargeNumberReadingTest, EveryGroupValueAmongOtherGroupsReadsAsTheOracle) {
  constexpr std::uint64_t neighbours[] = {0, 1, 4, 8, 10, 18, 20, 21, 110, 1000, 1001, 1010, 4444, 7777, 8888, 9999, 0};
  // The list has 17 entries, and 17 shares no factor with 100. Over 1700 steps every pair of last
  // digits of n therefore meets every neighbour; a length such as 10 would tie each last digit to
  // one neighbour.
  constexpr std::size_t neighbourCount = std::size(neighbours);
  for (reading::Topic topic : BothTopics) {
    for (reading::Script script : AllScripts) {
      int failures = 0;
      for (std::size_t position = 0; position < GroupScale.size(); ++position) {
        for (std::uint64_t n = 0; n <= 9999 && failures < 20; ++n) {
          std::uint64_t value = n * GroupScale[position];
          for (std::size_t other = 0; other < GroupScale.size(); ++other) {
            // The offset of 5 per position gives the other groups different entries. For position
            // 0 and n = 0 the indexes are 5, 10 and 15, so 万, 億 and 兆 get 18, 1001 and 9999.
            if (other != position) value += neighbours[(n + 5 * other) % neighbourCount] * GroupScale[other];
          }
          if (!MatchesOracle(value, script, topic)) ++failures;
        }
      }
      EXPECT_LT(failures, 20) << NameOf(topic) << " in " << NameOf(script) << ": stopped after 20 failing values";
    }
  }
}

TEST(LargeNumberReadingTest, RandomValuesOfEveryLengthReadAsTheOracle) {
  // The standard fixes the output of this engine, and the remainders below avoid the distribution
  // classes, whose results may differ between libraries. The generator runs on across topics and
  // scripts, so each combination gets its own values.
  std::mt19937_64 random(17);  // fixed seed: the same values on every run
  for (reading::Topic topic : BothTopics) {
    for (reading::Script script : AllScripts) {
      int failures = 0;
      for (int i = 0; i < 20000 && failures < 20; ++i) {
        std::uint64_t bound = 1;
        // The length is drawn first, from 1 to 16, and the bound becomes that power of ten, at
        // most 10 to the 16th. Drawing straight from the full range would give sixteen digits
        // about nine times in ten and hardly any short values.
        for (std::uint64_t digits = 1 + random() % 16; digits > 0; --digits) bound *= 10;
        if (!MatchesOracle(random() % bound, script, topic)) ++failures;
      }
      EXPECT_LT(failures, 20) << NameOf(topic) << " in " << NameOf(script) << ": stopped after 20 failing values";
    }
  }
}

// Up to 99999 a large number is the drill's own number, in every script.
TEST(LargeNumberReadingTest, ValuesOfTheDrillReadAsTheDrillReadsThem) {
  for (reading::Script script : AllScripts) {
    int failures = 0;
    for (int value = 0; value <= 99999 && failures < 20; ++value) {
      const std::string text = std::to_string(value);
      // The call without a topic gives the drill's reading. Both sides come from the library, so
      // this test proves that they agree, not that they are right.
      const reading::ReadingOutcome drill = reading::ReadNumberText(text, script);
      const reading::ReadingOutcome large = reading::ReadNumberText(text, script, reading::Topic::LargeNumber);
      EXPECT_EQ(large.kind, drill.kind) << Where(text, script, reading::Topic::LargeNumber);
      EXPECT_EQ(large.text, drill.text) << Where(text, script, reading::Topic::LargeNumber);
      // A value counts once even if both its kind and its text differ, so the limit is on values
      // and not on messages.
      if (large.kind != drill.kind || large.text != drill.text) ++failures;
    }
    EXPECT_LT(failures, 20) << "in " << NameOf(script) << ": stopped after 20 failing values";
  }
}

}  // namespace
