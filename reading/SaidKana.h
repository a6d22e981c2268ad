// What a learner typed as a reading, brought to hiragana so it can be compared with the readings of reading/; and the
// comparison itself. Internal to reading/: users call JudgeSaid() in the public header.
//
// Romaji, as people type it:
//   - case, blanks, hyphens and apostrophes do not matter, except that an n before any of them
//     is the syllabic n: "san-en" and "san'en" are さんえん;
//   - a single n before a vowel or y begins its syllable, as Hepburn reads it ("sanen" is
//     さねん), but SaidAsKana marks that kana (with U+E000 before it) so the comparison may take
//     the n as ん where the reading has ん there: "sanen" says さんえん, "ichimanichi"
//     いちまんいち, "nimanyon" にまんよん; HiraganaOfRomaji leaves the marks out;
//   - Hepburn and input-method spellings are the same kana: shi si, chi ti, tsu tu, fu hu,
//     ji zi, sha sya, cha tya cya, ja jya zya, ...; a doubled consonant, "tch" and "cch" are
//     the small tsu; m before b, p or m is the syllabic n (sambyaku); an n before a consonant
//     other than y, or at the end, is the syllabic n;
//   - "nn" before a vowel or y is read both ways, as Hepburn writes it (sannin: さんにん) and as
//     an input method does (sannenn: さんえん): the answer is the list of both spellings, and
//     the comparison with the reading asked for decides;
//   - a long vowel marked on its letter (ā ī ū ē ō, â î û ê ô, either case), and "oh" before a
//     consonant or at the end, is the vowel followed by the long-vowel mark ー; "ou", "oo", "uu",
//     "ei" are written as spelled (おう, おお, うう, えい).
// Kana: hiragana as it is; katakana, full-width or half-width (with its separate voicing marks),
// as the same hiragana; the long-vowel mark ー kept; blanks (also the ideographic blank) dropped.
// A text mixing the two is read run by run.
//
// Comparison (SameReading): the two kana texts say the same morae, where a long vowel is a mora
// followed by its second vowel (おう or おお after an o, う after a u, い or え after an e, い
// after an i, あ after an a) or by ー, the two ways of writing it being equal; and a long vowel
// of the reading may be written short in a romaji answer (kyu for きゅう), not in kana; and an n-row kana of the
// answer marked as above may stand for the reading's ん and the vowel (or や ゆ よ) after it;
// nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reading_said {

// What kind of text an answer is.
enum class SaidScript {
  Romaji,  // Latin letters (with the long-vowel marks above) and separators only
  Kana,    // kana, possibly with romaji runs inside
  Neither  // empty, separators only, or any other character (digits, kanji, punctuation)
};

struct SaidKana {
  SaidScript script = SaidScript::Neither;
  // The answer in hiragana, each way an ambiguous romaji spelling reads (most often one; at most
  // 16). Empty when the script is Neither, when romaji letters spell no kana ("sanbyakq"), and
  // when the answer is longer than any reading (over 1024 characters).
  std::vector<std::string> spellings;
};

// The answer `said` in hiragana.
SaidKana SaidAsKana(std::string_view said);

// Kana text (hiragana, katakana of either width, ー, blanks) in hiragana; nullopt when `text`
// holds anything else.
std::optional<std::string> HiraganaOfKana(std::string_view text);

// Romaji text in hiragana, each way it reads; empty when a letter spells no kana or `text`
// holds anything else.
std::vector<std::string> HiraganaOfRomaji(std::string_view text);

// Whether the answer `said` and the reading `reading`, both in hiragana (as the functions above
// give them), are the same reading; a long vowel of the reading written short in the answer is
// forgiven when `shortForgiven` (romaji's habit: kyu, yoka), not in kana (よか and とか are other
// words).
bool SameReading(std::string_view said, std::string_view reading, bool shortForgiven = true);

// Whether `said` may be a reading that begins with `prefix` (kana, as above): the search's test of
// a reading put together word by word. It never says no to a prefix of a reading SameReading takes.
bool MaySayFrom(std::string_view said, std::string_view prefix);

// The first long mora of `reading` that `said` writes short ("よう" for よか against ようか), in
// hiragana without its second vowel's kana; "" when there is none.
std::string LongVowelWrittenShort(std::string_view said, std::string_view reading);

}  // namespace reading_said
