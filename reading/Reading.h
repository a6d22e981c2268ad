// The Japanese reading of the text of a number: ReadNumberText() turns what stands in the drill's field into its
// reading in romaji, hiragana or kanji, or into one of two refusals. Pure C++, no GUI, no I/O, no state: safe to call
// from any thread. This is the one header of reading/ for the rest of the program; the others are its own. All of
// reading/ is in namespace reading, this header's names and the internals alike (reading::ReadNumberText).
//
// Contract
//
//   ReadNumberText(text, script, topic) reads the whole of `text` as a number of `topic`:
//
//     Reading     `text` is of the topic's form and in range; `text` of the outcome is the standard reading in
//                 `script`, and `accepted` the other readings as right as it (below).
//     TooLarge    `text` is of the topic's form but its number is above what the topic reads, however many
//                 digits it has.
//     NotANumber  anything else. Both refusals carry an empty text and no accepted readings, and the kind of an
//                 outcome never depends on the script.
//
//   ReadNumberText(text) and ReadNumberText(text, script) read Topic::Number (in romaji for the first).
//
//   Every topic takes leading blanks (' ' only; no other white space) and no blank after the first character that
//   is not one. Leading zeros never change a reading ("0012" reads as "12").
//
// Scripts (a reading is UTF-8):
//
//   Romaji    lower-case words of ASCII letters and hyphens joined by single blanks, no blank at either end. A
//             word's parts are joined by a hyphen ("san-byaku", "ichi-man", "go-fun"); a doubled consonant is split
//             by it ("rop-pyaku", "is-sen-man", "it-chou", "jup-pun", "ni-juu ip-pon"); long vowels are spelled as
//             the kana are ("kyuu", "chou", "too", "youka", "rei-ji"). 0 reads "zero".
//   Hiragana  the same words in hiragana, written together: no blanks, no hyphens. 0 reads ゼロ, in katakana.
//   Kanji     the number written, not its sounds: a digit kanji before each place kanji (十 百 千 万 億 兆), no one
//             before 十, 百, 千 (10 十, 100 百, 1000 千) but before 万, 億, 兆 (一万) and 一千 before them
//             (1000万 一千万); 0 reads 零. The unit or counter follows as it is typed (三本, 七時四十五分).
//
// The other accepted readings (`accepted`): each is a whole reading in the same script with one or more words in
// another commonly accepted form; the standard reading is not among them. When two words of a reading have other
// forms, every combination is listed, the first word's form changing fastest: 7:10 in hiragana reads
// しちじじゅっぷん, accepted ななじじゅっぷん, しちじじっぷん, ななじじっぷん. Kanji write every form alike, so
// `accepted` is always empty in kanji, and it is empty for Topic::Number.
//
// What each topic reads and refuses (blanks before the text are allowed in every row):
//
//   Topic::Number
//     reads         "+"? digits, 0 to 99999            "12345" ichi-man ni-sen san-byaku yon-juu go,
//                                                      いちまんにせんさんびゃくよんじゅうご, 一万二千三百四十五
//                                                      "0" zero, ゼロ, 零; "10010" ichi-man juu; "+007" nana
//     TooLarge      digits above 99999                 "100000", "99999999999999999999"
//     NotANumber    anything else                      "", " ", "12 ", "-5", "1,000", "0x1F", "1+1", "１２"
//
//   Topic::LargeNumber
//     reads         "+"? digits, 0 to 10^16 - 1        "12345678" sen ni-hyaku san-juu yon-man go-sen rop-pyaku
//                   grouped by four from the right,    nana-juu hachi; "100000001" ichi-oku ichi;
//                   each group with 万, 億 or 兆        "10000000" is-sen-man, いっせんまん, 一千万;
//                   (a group of zeros is silent)       "1000000000000" it-chou; "10000000000000" jut-chou
//                                                      (accepted jit-chou, じっちょう)
//     TooLarge      digits above 10^16 - 1             "10000000000000000"
//     NotANumber    anything else                      "1,000", "1万", "100円"
//
//   Topic::Price
//     reads         as LargeNumber, followed by 円     "1980" sen kyuu-hyaku hachi-juu-en; "4" yo-en, よえん, 四円;
//                                                      "10000" ichi-man-en; "0" zero-en, ゼロえん, 零円
//     refuses       as LargeNumber
//
//   Topic::Time
//     reads         "H:MM", 0:00 to 23:59              "7:45" shichi-ji yon-juu go-fun (accepted nana-ji ...);
//                   (":00" reads the hour alone)       "0:00" rei-ji (accepted zero-ji); "9:30" ku-ji san-jup-pun
//                                                      (accepted ku-ji san-jip-pun, ku-ji han); "4:07" yo-ji
//                                                      nana-fun (accepted yo-ji shichi-fun)
//     NotANumber    any other text, and past 23:59     "7:5", "12", "+7:45", "7:45 ", "24:00", "7:60"
//
//   Topic::Date
//     reads         "M/D", a day some year has         "4/1" shi-gatsu tsuitachi, 四月一日; "7/7" shichi-gatsu
//                                                      nanoka (accepted nanuka); "2/29"; "12/24" juu ni-gatsu
//                                                      ni-juu yokka
//     NotANumber    any other text, and no such day    "0/1", "13/1", "2/30", "4/31", "4-1"
//
//   Topic::Counter
//     reads         digits then a counter of           "3本" san-bon, さんぼん, 三本; "1人" hitori; "20歳"
//                   CounterList(), 1 to its `most`     hatachi (accepted ni-jus-sai, ni-jis-sai); "10つ" too
//     TooLarge      a count above the counter's most   "10000本", "11つ", "99999999999人"
//     NotANumber    anything else, and the count 0     "0本", "3 本", "3", "本", "3本本", "3x"
//
// Every sound change and every word of its own comes from the tables of reading/ with its source beside it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reading {

struct ReadingOutcome {
  enum class Kind { Reading, NotANumber, TooLarge };
  Kind kind;
  std::string text;  // the standard reading when kind is Reading; empty for both refusals
  // The other readings as commonly accepted as `text`, in the order stated above; empty when the standard reading
  // is the only one.
  std::vector<std::string> accepted = {};
};

enum class Script { Romaji, Hiragana, Kanji };

// The kinds of number the drill asks. (Its enumerators are always qualified, Topic::Time; that X11's headers
// declare a global type Time is no shadowing a reader could trip over.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class Topic { Number, LargeNumber, Price, Time, Date, Counter };
#pragma GCC diagnostic pop

// A topic with its name as the enumeration spells it, for tests and tools that name topics.
struct TopicEntry {
  Topic topic;
  std::string_view name;
};

// Every topic, each once, in the order the enumeration declares them: the one list that tables, tests and fuzzers
// of topics walk (the drill's table of topics is held to it). reading/ does not build while a topic is missing here.
inline constexpr std::array<TopicEntry, 6> kEveryTopic = {{
    {Topic::Number, "Number"},
    {Topic::LargeNumber, "LargeNumber"},
    {Topic::Price, "Price"},
    {Topic::Time, "Time"},
    {Topic::Date, "Date"},
    {Topic::Counter, "Counter"},
}};

// The reading of Topic::Number in romaji.
[[nodiscard]] ReadingOutcome ReadNumberText(std::string_view numberText);

// The reading of Topic::Number in `script`.
[[nodiscard]] ReadingOutcome ReadNumberText(std::string_view numberText, Script script);

// The reading of a number of `topic` in `script`.
[[nodiscard]] ReadingOutcome ReadNumberText(std::string_view numberText, Script script, Topic topic);

// Where the standard reading of `numberText` (as ReadNumberText reads it in `script` and `topic`) may be broken
// onto another line: the byte offsets in its text at which a word begins after another, ascending. In romaji
// each follows a blank ("ichi-man |ni-sen |san-byaku"); in hiragana and kanji, whose words are written together,
// they fall between them (いちまん|にせん|さんびゃく|よんじゅう|ご, 一万|二千|三百|四十|五). A word keeps what is
// joined to it (いっぽん, よじ, さんびゃくまん, せんえん). Empty for a refusal and for a reading of one word.
[[nodiscard]] std::vector<std::size_t> ReadingWordStarts(std::string_view numberText, Script script, Topic topic);

// --- Tables for the rest of the program ---

// How the sound of a count's last word and of a counter change where they meet.
enum class SoundFamily : unsigned char {
  NoChange,             // no change (枚, 台, 人, 円)
  Native,               // native counts only (ひとつ ... とお)
  VoicedOrP,            // h: p after the doubled 1, 6, 8, 10, 100; b after さん and the thousands (本, 杯, 匹)
  PAfterN,              // h: p after the doubled 1, 6, 8, 10, 100 and after every ん (分)
  Doubled,              // k: 1, 6, 8, 10, 100 doubled (個, 回)
  DoubledVoicedAfterN,  // k: as Doubled, and voiced after さん, unvoiced accepted (階)
  DoubledOneEightTen,   // s, t: 1, 8, 10 doubled (冊, 歳, 兆)
};

// A counter the reading knows: as typed after the count, its kana, what it counts, how it changes sound, and the
// largest count it reads (from 1).
struct CounterEntry {
  std::string_view text;    // "本"
  std::string_view kana;    // "ほん"
  std::string_view counts;  // "long, thin things"
  SoundFamily family;
  int most;
};

// Every counter, in the order the drill offers them (つ first).
[[nodiscard]] std::span<const CounterEntry> CounterList();

// What a family of sound changes does, in a few English words.
[[nodiscard]] std::string_view DescribeFamily(SoundFamily family);

// What the counter `counterText` (as CounterList() has it) does to a count's sound, its own words first, then its
// family's rule: "1 ひとり, 2 ふたり, 4 よにん, 7 しちにん; otherwise no change of sound" for 人; "1 ひとはこ,
// 2 ふたはこ; 1, 6, 8, 10, 100 double the first sound (an h becomes p)" for 箱. Empty for a text no counter has.
[[nodiscard]] std::string DescribeCounter(std::string_view counterText);

// The days of `month` (1 to 12) in a year that has 29 February; 0 for any other month.
[[nodiscard]] constexpr int DaysInMonth(int month) {
  constexpr std::array<int, 12> days = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 ? days[static_cast<std::size_t>(month - 1)] : 0;
}

// The units of the groups of four digits (万, 億, 兆) as a reading in `script` writes them after a group's last
// word: "-man", "-oku", "-chou" in romaji (a blank follows unless the reading ends), まん, おく, ちょう in
// hiragana, 万, 億, 兆 in kanji. A long reading can be broken after any of them.
[[nodiscard]] std::span<const std::string_view> GroupUnitWords(Script script);

// --- Judging a reading the learner gives ---
//
// JudgeSaid(numberText, topic, said) judges `said`, what the learner typed as the reading of
// `numberText` (a text of `topic` as ReadNumberText takes it: "300", "7:10", "4/1", "3本").
//
//   Right     `said` is the standard reading or one of its accepted forms (and, in a number said as a
//             number, the textbooks' other forms the reading does not show: しち for なな wherever 7
//             stands, れい for ゼロ, し for 4 and く for 9 alone, せんまん for いっせんまん), typed in romaji or
//             kana as people type them: case, blanks, hyphens and apostrophes do not matter
//             (the house romaji "rop-pyaku", "ni-juu ip-pon" is right); Hepburn and
//             input-method spellings are equal (sambyaku sanbyaku, shi si, chi ti, tsu tu,
//             fu hu, ji zi, sha sya, cho tyo, a doubled consonant or "tch" for っ); a long
//             vowel may be written ā â ou oo oh uu ei or with ー in kana, and in romaji may be
//             written short ("kyu", "ju", "cho"; in kana きゅ for きゅう is wrong); katakana,
//             full-width or half-width, reads as hiragana.
//   Wrong     `said` is romaji or kana and not a right reading (a romaji typo that spells no
//             kana included).
//   NotSaid   `said` is empty, only blanks, or holds anything other than romaji letters, kana,
//             blanks, hyphens and apostrophes (digits, kanji, punctuation). Also when the topic
//             refuses `numberText` (ReadNumberText gives NotANumber or TooLarge): then
//             `expected` is empty too.
//
// `expected` is the standard reading, in romaji when `said` is romaji, in hiragana when it
// holds kana; for a NotSaid answer to a number the topic reads, in romaji.
//
// `missed`, when the answer is Wrong and is the reading with one or more of its words in a near
// miss (a change undone, over-applied or half-applied, いち added or left out, a digit read as it
// is elsewhere, a word of its own half said; the other words standard or accepted), or kana with a
// long vowel written short: each rule missed as the reader describes it for a learner, in the
// answer's script, with the number, joined by "; " ("ひゃく becomes びゃく after さん: 300
// さんびゃく", "hyaku becomes byaku after san: 300 san-byaku"; "yon-ji is said yo-ji: yo-ji in
// 4:30" where the word is a part of the reading). Empty otherwise.
//
// `nearest` is the right reading nearest the answer, in its script: for a Right answer the form
// it said; for a Wrong one the reading with each near miss put right (an accepted form the
// answer kept stays: 17:54 "juunanaji gojuuyonfun" is nearest "juu nana-ji go-juu yon-pun"), or
// `expected` when none is found.
struct SaidVerdict {
  enum class Kind { Right, Wrong, NotSaid };
  Kind kind;
  std::string expected;  // the standard reading, in the script the answer was given in (romaji or hiragana)
  std::string missed;    // when Wrong: the sound change(s) the answer misses, in words a learner reads,
                       // e.g. "ひゃく becomes びゃく after さん: 300 さんびゃく"; empty when none is recognised
  std::string nearest = {};  // the right reading nearest the answer (standard or accepted), in its script
};

[[nodiscard]] SaidVerdict JudgeSaid(std::string_view numberText, Topic topic, std::string_view said);

// The sound changes the standard reading of `numberText` (a text of `topic`) makes, each in the words JudgeSaid's
// `missed` uses for it, without the example that ends them there ("ひゃく becomes びゃく after さん" for 300; "よんじ
// is said よじ" for 4:00; "a word of its own, not いちにち" for 4/1): each change once, in the order its word stands
// in the reading. A change whose undone form is one of the word's accepted forms (ななじ beside しちじ) is no change
// a learner can miss and is left out. Empty for a reading without a change, and for a text the topic refuses.
[[nodiscard]] std::vector<std::string> SoundChanges(std::string_view numberText, Topic topic);

// Those of SoundChanges(numberText, topic) that `missed` names: what JudgeSaid(numberText, topic, ...) found an
// answer missing, as the changes themselves (in hiragana, whatever the script `missed` is in), in the same order; a
// near miss of a word names its change too (さんびゃくほん for 300本 names that of さんびゃっぽん). Empty when
// `missed` is.
[[nodiscard]] std::vector<std::string> MissedSoundChanges(std::string_view numberText, Topic topic,
                                                          std::string_view missed);

}  // namespace reading
