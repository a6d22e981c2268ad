// Turns the text of a whole number from 0 to 99999 into its Japanese reading, in romaji, hiragana or kanji; knows
// nothing of windows or I/O.
//
// ReadNumberText() turns the text that stands in the number field into its reading
// ("12345" reads "ichi-man ni-sen san-byaku yon-juu go") or into one of two refusals.
//
// Accepted text, matched against the whole of `numberText`:
//
//   - any number of leading blanks (' ', code 32; no other white space),
//   - then at most one plus sign,
//   - then one or more decimal digits, up to the end of the text.
//
// Leading zeros never change a reading: "0012" reads "juu ni" and "00000" reads "zero".
// Leading blanks and a plus sign are allowed but add nothing to the reading.
//
// Outcomes:
//
//   Reading     the text holds a value from 0 to 99999; `text` is its reading in the
//               script asked for (see Scripts).
//   TooLarge    the text is well formed but its value is above 99999, however many digits
//               it has ("100000", "2147483648", "99999999999999999999"). `text` is empty.
//   NotANumber  anything else: empty text, blanks only, a trailing blank, any character
//               other than those above (letters, a minus sign, a second sign, tabs,
//               hexadecimal forms such as "$1F", "0x1F" or "x1F"). `text` is empty.
//               Negative numbers are refused this way: the drill reads non-negative values.
//
// The outcome's kind never depends on the script; only the text of a reading does.
//
// Scripts. Every script says the same words; a reading is UTF-8 text.
//
//   Romaji      lower-case words of ASCII letters and hyphens, joined by single blanks,
//               with no blank at either end: 12345 "ichi-man ni-sen san-byaku yon-juu go".
//               The value 0 reads "zero". This is the reading of ReadNumberText(numberText).
//   Hiragana    the same words in hiragana, written as Japanese is written: no blanks, no
//               hyphens. 12345 "いちまんにせんさんびゃくよんじゅうご", 10 "じゅう",
//               10000 "いちまん". The value 0 reads "ゼロ", the borrowed word, in katakana.
//   Kanji       a digit kanji (一 to 九) before each place kanji (十 百 千 万), no blanks:
//               12345 "一万二千三百四十五". One is not written before 十, 百 and 千
//               (10 "十", 100 "百", 1000 "千") but is before 万 (10000 "一万").
//               The value 0 reads "零".
//
// In every script a zero inside a number is silent (10010: "ichi-man juu", "いちまんじゅう",
// "一万十"); 4, 7 and 9 read yon, nana and kyuu in every place; and the sound changes of
// counting are kept: 300 san-byaku (さんびゃく), 600 rop-pyaku (ろっぴゃく), 800 hap-pyaku
// (はっぴゃく), 3000 san-zen (さんぜん), 8000 has-sen (はっせん).
//
// Large numbers and prices: ReadNumberText(text, script, Topic::LargeNumber or Topic::Price).
//
// The accepted text and the outcomes are those above with a larger bound: a value from 0 to
// 9,999,9999,9999,9999 (10^16 - 1) reads; a well-formed text above it is TooLarge
// ("10000000000000000", however many digits); anything else is NotANumber, grouping
// separators and units included ("1,000", "1万", "100円"). The value 0 reads as above.
//
// The digits are grouped by four from the right. Each group reads as the reading above of
// 1 to 9999, followed by its unit: 万 (10^4), 億 (10^8), 兆 (10^12). A group of zeros is
// silent, unit and all: 100000001 "ichi-oku ichi", いちおくいち, 一億一. Values up to 99999
// read as in Topic::Number.
//
// Sound changes at the units, in their standard forms (NHK's pronunciation and accent
// dictionary; the source of each form is beside its word in reading/LargeNumberWords.h):
//   - A group of exactly 1000 before 万, 億 or 兆 reads いっせん and is written 一千: 1000万
//     いっせんまん 一千万, 1000億 いっせんおく, 1000兆 いっせんちょう. A longer group keeps
//     せん (1100万 せんひゃくまん), and so does 1000 with no unit.
//   - Before 兆, a group's last word geminates when it is いち, はち or じゅう: 1兆 いっちょう,
//     8兆 はっちょう, 10兆 じゅっちょう, 20兆 にじゅっちょう, 21兆 にじゅういっちょう, 18兆
//     じゅうはっちょう, 110兆 ひゃくじゅっちょう. Other words keep their sound: ろくちょう,
//     ひゃくちょう.
//   - 万 and 億 change nothing: いちまん, ひゃくまん, いちおく, はちおく, じゅうおく.
//   - Kanji write each group as above, 一 before a unit included (一万, 一億, 一兆), and a
//     group of exactly 1000 before a unit as 一千.
//
// Romaji: the words above, joined by single blanks, each unit joined by a hyphen to the last
// word of its group: 12,345,678 "sen ni-hyaku san-juu yon-man go-sen rop-pyaku nana-juu
// hachi", 800億 "hap-pyaku-oku", 20万 "ni-juu-man". A geminate doubles the consonant after
// it, across the hyphen, as rop-pyaku does: いっせん "is-sen", いっちょう "it-chou",
// はっちょう "hat-chou", じゅっちょう "jut-chou"; 1000万 "is-sen-man".
//
// Prices (Topic::Price): the value's reading followed by 円, joined as a unit is: "-en" to
// the last word in romaji (1980 "sen kyuu-hyaku hachi-juu-en", 10000 "ichi-man-en"), えん
// in hiragana, 円 in kanji (千九百八十円). A 4 that ends the price reads yo before 円: 4
// "yo-en" よえん, 14 じゅうよえん, 104 ひゃくよえん; a 4 elsewhere keeps yon (40 よんじゅうえん,
// 40000 よんまんえん); kanji write 四 either way (四円). 0 reads "zero-en", ゼロえん, 零円.
//
// Accepted forms: where 兆 follows じゅう, じっちょう is as accepted as じゅっちょう (the 2010
// jōyō kanji table reads 十 ジッ and adds ジュッ as a note), so `accepted` holds the whole
// reading with じっちょう, "jit-chou" in romaji, in its place: 10兆 "jit-chou\n", 110兆円
// "ひゃくじっちょうえん\n". Every other reading has no other form, and kanji never have one.
// Times, dates and counters: ReadNumberText(text, script, Topic::Time / Date / Counter).
//
// Accepted text, matched against the whole of the text: any number of leading blanks
// (' ' only, as above), then
//
//   Time        "H:MM": the hour in one or two digits, a colon, the minutes in two digits,
//               from 0:00 to 23:59 ("7:45", "07:45", "0:00", "23:59").
//   Date        "M/D": the month and the day in one or two digits each, a slash between,
//               a day that some year has ("4/1", "04/01", "2/29", "12/31").
//   Counter     one or more digits, then one of the counters 人 本 杯 匹 個 枚 冊 台 回 階
//               歳 円 つ in UTF-8, up to the end ("3本", "20歳", "007人"). Leading zeros add
//               nothing. Counts run from 1 to 9999; つ counts 1 to 10.
//
// No plus sign, no blank after the first character that is not a blank, no full-width
// digits or punctuation.
//
// Outcomes:
//
//   Reading     the text is of the topic's form and in range; `text` is the standard reading,
//               `accepted` the other accepted readings (below).
//   TooLarge    a counter's count above what it counts, however many digits it has ("10000本",
//               "11つ", "99999999999人"). Only counters refuse this way.
//   NotANumber  anything else: a text not of the topic's form ("7:5", "12", "7:45 ", "+7:45",
//               "3本本", "3 本", "3", "本", a counter not listed), a time past 23:59 ("24:00",
//               "7:60") or a day no month has ("0/1", "13/1", "2/30", "4/31"), which are not
//               times or dates at all, and the count 0 ("0本"), which counts nothing.
//   `text` and `accepted` are empty for both refusals.
//
// Readings. The hour, then the minutes unless they are 0 ("7:00" reads the hour alone); the
// month, then the day; the count with its counter. Each count is read as the number reading
// reads it, and its last word (its lowest place that is not zero) carries the unit with the
// sound changes of the unit's table: 4 よじ, 7 しちじ, 9 くじ, 0 れいじ; 1 いっぷん,
// 3 さんぷん, 10 じゅっぷん; 4 しがつ, 7 しちがつ, 9 くがつ; the days ついたち to とおか,
// はつか and every よっか (14, 24); 1 いっぽん, 3 さんぼん, 100 ひゃっぽん, 1000 せんぼん;
// ひとり, ふたり, はたち and ひとつ to とお for those whole counts only (12人 じゅうににん,
// 120歳 ひゃくにじゅっさい). The tables, with the source of every choice, are
// reading/TimeTable.h, reading/DateTable.h and reading/CounterTable.h.
//
//   Romaji      as above, words of the count joined by single blanks; the unit joins the
//               count's last word with a hyphen ("go-fun", "ni-juu-ji", "hyaku-mai",
//               "san-zen-bon"); a doubled consonant is split by that hyphen, as in
//               "rop-pyaku" ("ip-pon", "jup-pun", "hyap-pon", "is-satsu", "ik-ko"), with
//               juu shortened to ju before it as the kana are (じゅっぷん "jup-pun"); a word
//               of its own is one word, no hyphen ("hitotsu", "futari", "hatachi",
//               "tsuitachi", "yokka", "tooka"), long vowels spelled as the kana are ("too",
//               "youka", "rei-ji"). Hour and minutes, month and day are joined by a blank:
//               "shichi-ji yon-juu go-fun", "shi-gatsu tsuitachi", "ni-juu ip-pon".
//   Hiragana    the same words in hiragana, no blanks: "しちじよんじゅうごふん",
//               "しがつついたち", "にじゅういっぽん".
//   Kanji       the count in kanji as above, then the unit's kanji: "七時四十五分",
//               "零時", "四月一日", "三本", "二十歳", "一人"; つ writes "一つ" … "九つ",
//               and 10 "十".
//
// Accepted forms. Where a form is commonly accepted beside the standard one (ななじ beside
// しちじ, じっぷん beside じゅっぷん, はちふん beside はっぷん, なぬか beside なのか,
// ななにん beside しちにん, にじゅっさい beside はたち, ...), `accepted` holds every whole
// reading made with it in the same script, each ended by '\n', the standard reading not
// among them. When both words of a time (or date) have other forms, every combination
// is listed, the first word's form changing fastest: 7:10 in hiragana reads
// "しちじじゅっぷん", accepted "ななじじゅっぷん\nしちじじっぷん\nななじじっぷん\n".
// In kanji the forms are written alike, so `accepted` is always empty there.
//
// The functions are pure: no state, no side effects, safe to call from any thread.
#pragma once

#include <string>
#include <string_view>

struct ReadingOutcome {
  enum class Kind { Reading, NotANumber, TooLarge };
  Kind kind;
  std::string text;  // the reading when kind is Reading; empty for both refusals
  // Other readings as commonly accepted as `text` (the standard form), each ended by
  // '\n'; empty when the standard form is the only one, and always for Topic::Number.
  std::string accepted = {};
};

enum class Script { Romaji, Hiragana, Kanji };

// The kinds of number the drill asks. Number is the drill's own (0 to 99999, the
// contract above); each other topic's text and reading are stated where it is read.
// (Its enumerators are always qualified, Topic::Time; that X11's headers declare a
// global type Time is no shadowing a reader could trip over.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class Topic { Number, LargeNumber, Price, Time, Date, Counter };
#pragma GCC diagnostic pop

// The reading in romaji.
ReadingOutcome ReadNumberText(std::string_view numberText);

// The reading in `script`.
ReadingOutcome ReadNumberText(std::string_view numberText, Script script);

// The reading of a number of `topic` in `script`. Topic::Number is exactly
// ReadNumberText(numberText, script).
ReadingOutcome ReadNumberText(std::string_view numberText, Script script, Topic topic);

// --- Judging a reading the learner gives ---
//
// JudgeSaid(numberText, topic, said) judges `said`, what the learner typed as the reading of
// `numberText` (a text of `topic` as ReadNumberText takes it: "300", "7:10", "4/1", "3本").
//
//   Right     `said` is the standard reading or one of its accepted forms, typed in romaji or
//             kana as people type them: case, blanks, hyphens and apostrophes do not matter
//             (the house romaji "rop-pyaku", "ni-juu ip-pon" is right); Hepburn and
//             input-method spellings are equal (sambyaku sanbyaku, shi si, chi ti, tsu tu,
//             fu hu, ji zi, sha sya, cho tyo, a doubled consonant or "tch" for っ); a long
//             vowel may be written ā â ou oo oh uu ei or with ー in kana, and may be written
//             short ("kyu", "ju", "cho", "きゅ"); katakana, full-width or half-width, reads as
//             hiragana.
//   Wrong     `said` is romaji or kana and not a right reading (a romaji typo that spells no
//             kana included).
//   NotSaid   `said` is empty, only blanks, or holds anything other than romaji letters, kana,
//             blanks, hyphens and apostrophes (digits, kanji, punctuation). Also when the topic
//             refuses `numberText` (ReadNumberText gives NotANumber or TooLarge): then
//             `expected` is empty too.
//
// `expected` is the standard reading, in romaji when `said` is romaji, in hiragana when it
// holds kana; for a NotSaid answer to a number the topic reads, in romaji.
struct SaidVerdict {
  enum class Kind { Right, Wrong, NotSaid };
  Kind kind;
  std::string expected;  // the standard reading, in the script the answer was given in (romaji or hiragana)
  std::string missed;    // when Wrong: the sound change(s) the answer misses, in words a learner reads,
                         // e.g. "ひゃく becomes びゃく after さん: 300 さんびゃく"; empty when none is recognised
};

SaidVerdict JudgeSaid(std::string_view numberText, Topic topic, std::string_view said);
