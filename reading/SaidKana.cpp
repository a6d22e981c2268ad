// An answer brought to hiragana, and two kana texts compared, as reading/SaidKana.h states.
#include "reading/SaidKana.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reading_said {
namespace {

// --- UTF-8 ---

// The code point that starts at byte `at` of `text`, in `point`; returns its length in bytes, or 0 when the text is
// not valid UTF-8 there (over-long forms and surrogates included).
std::size_t DecodeOne(std::string_view text, std::size_t at, char32_t& point) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t least = 0;  // the smallest code point of this length: anything below is an over-long form
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    point = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    point = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    point = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    point = (point << 6) | (next & 0x3F);
  }
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

// The code points of `text`; nullopt when it is not valid UTF-8.
std::optional<std::u32string> Decode(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t point = 0;
    const std::size_t length = DecodeOne(text, i, point);
    if (length == 0) return std::nullopt;
    points.push_back(point);
    i += length;
  }
  return points;
}

void Encode(char32_t point, std::string& out) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// --- Kinds of character ---

constexpr char32_t LongMark = U'ー';
// Put by the romaji reader before a kana of the n row (な に ぬ ね の, にゃ にゅ にょ) it read from a single n and
// the vowel or y after it: that n may as well have been ん, as in "ichimanichi" for いちまんいち. A private-use
// character, never in what a learner types through SaidAsKana (it is not kana) nor in a reading.
constexpr char32_t MaybeSyllabicN = U'\uE000';

bool IsSeparator(char32_t c) { return c == U' ' || c == U'-' || c == U'\'' || c == U'\u3000'; }

bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
bool IsKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヺ'; }
bool IsHalfWidthKana(char32_t c) { return c >= U'\uFF66' && c <= U'\uFF9F'; }
// The voicing marks written apart: combining (U+3099, U+309A), spacing (゛ ゜), half-width (ﾞ ﾟ).
bool IsVoicingMark(char32_t c) { return (c >= U'\u3099' && c <= U'\u309C') || c == U'\uFF9E' || c == U'\uFF9F'; }
bool IsSemiVoicingMark(char32_t c) { return c == U'\u309A' || c == U'\u309C' || c == U'\uFF9F'; }

bool IsKanaPoint(char32_t c) {
  return IsHiragana(c) || IsKatakana(c) || c == LongMark || IsHalfWidthKana(c) || IsVoicingMark(c);
}

// A vowel letter of romaji with a long mark on it (macron or circumflex, either case): its plain
// letter, or 0.
char VowelUnderMark(char32_t c) {
  switch (c) {
    case U'ā':
    case U'Ā':
    case U'â':
    case U'Â':
      return 'a';
    case U'ī':
    case U'Ī':
    case U'î':
    case U'Î':
      return 'i';
    case U'ū':
    case U'Ū':
    case U'û':
    case U'Û':
      return 'u';
    case U'ē':
    case U'Ē':
    case U'ê':
    case U'Ê':
      return 'e';
    case U'ō':
    case U'Ō':
    case U'ô':
    case U'Ô':
      return 'o';
    default:
      return 0;
  }
}

// A Latin letter, ASCII or full-width, in lower case; or 0.
char PlainLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return static_cast<char>(c);
  if (c >= U'A' && c <= U'Z') return static_cast<char>(c - U'A' + U'a');
  if (c >= U'ａ' && c <= U'ｚ') return static_cast<char>(c - U'ａ' + U'a');
  if (c >= U'Ａ' && c <= U'Ｚ') return static_cast<char>(c - U'Ａ' + U'a');
  return 0;
}

bool IsLatinPoint(char32_t c) { return PlainLetter(c) != 0 || VowelUnderMark(c) != 0; }

// --- Kana ---

// The half-width katakana U+FF66 to U+FF9D, as hiragana.
constexpr std::u32string_view HalfWidthAsHiragana =
    U"をぁぃぅぇぉゃゅょっーあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん";

// Appends the kana `points` in hiragana to `out`; false when one is not kana or a voicing mark
// follows a kana that takes none.
bool AppendHiragana(std::u32string_view points, std::u32string& out) {
  constexpr std::u32string_view voiced = U"かきくけこさしすせそたちつてとはひふへほう";
  constexpr std::u32string_view semiVoiced = U"はひふへほ";
  for (char32_t c : points) {
    if (IsSeparator(c)) continue;
    if (IsVoicingMark(c)) {
      if (out.empty()) return false;
      const char32_t before = out.back();
      if (IsSemiVoicingMark(c)) {
        if (semiVoiced.find(before) == std::u32string_view::npos) return false;
        out.back() = before + 2;
      } else {
        if (voiced.find(before) == std::u32string_view::npos) return false;
        out.back() = before == U'う' ? U'ゔ' : before + 1;
      }
    } else if (IsHiragana(c) || c == LongMark) {
      out.push_back(c);
    } else if (IsKatakana(c) && c <= U'ヶ') {
      out.push_back(c - (U'ァ' - U'ぁ'));
    } else if (IsHalfWidthKana(c)) {
      out.push_back(HalfWidthAsHiragana[c - U'\uFF66']);
    } else {
      return false;  // ヷ to ヺ have no hiragana; any other character is not kana
    }
  }
  return true;
}

// --- Romaji ---

struct Syllable {
  std::string_view romaji;
  std::u32string_view kana;
};

// Hepburn's spellings and the input methods' beside them; the syllabic n, the small tsu and long
// vowels are handled before this table is looked at.
constexpr Syllable Syllables[] = {
    {"a", U"あ"},     {"i", U"い"},     {"u", U"う"},     {"e", U"え"},     {"o", U"お"},     {"ka", U"か"},
    {"ki", U"き"},    {"ku", U"く"},    {"ke", U"け"},    {"ko", U"こ"},    {"ca", U"か"},    {"cu", U"く"},
    {"co", U"こ"},    {"kya", U"きゃ"}, {"kyu", U"きゅ"}, {"kyo", U"きょ"}, {"ga", U"が"},    {"gi", U"ぎ"},
    {"gu", U"ぐ"},    {"ge", U"げ"},    {"go", U"ご"},    {"gya", U"ぎゃ"}, {"gyu", U"ぎゅ"}, {"gyo", U"ぎょ"},
    {"sa", U"さ"},    {"shi", U"し"},   {"si", U"し"},    {"su", U"す"},    {"se", U"せ"},    {"so", U"そ"},
    {"sha", U"しゃ"}, {"shu", U"しゅ"}, {"sho", U"しょ"}, {"she", U"しぇ"}, {"sya", U"しゃ"}, {"syu", U"しゅ"},
    {"syo", U"しょ"}, {"za", U"ざ"},    {"ji", U"じ"},    {"zi", U"じ"},    {"zu", U"ず"},    {"ze", U"ぜ"},
    {"zo", U"ぞ"},    {"ja", U"じゃ"},  {"ju", U"じゅ"},  {"jo", U"じょ"},  {"je", U"じぇ"},  {"jya", U"じゃ"},
    {"jyu", U"じゅ"}, {"jyo", U"じょ"}, {"zya", U"じゃ"}, {"zyu", U"じゅ"}, {"zyo", U"じょ"}, {"ta", U"た"},
    {"chi", U"ち"},   {"ti", U"ち"},    {"tsu", U"つ"},   {"tu", U"つ"},    {"te", U"て"},    {"to", U"と"},
    {"cha", U"ちゃ"}, {"chu", U"ちゅ"}, {"cho", U"ちょ"}, {"che", U"ちぇ"}, {"tya", U"ちゃ"}, {"tyu", U"ちゅ"},
    {"tyo", U"ちょ"}, {"cya", U"ちゃ"}, {"cyu", U"ちゅ"}, {"cyo", U"ちょ"}, {"da", U"だ"},    {"di", U"ぢ"},
    {"du", U"づ"},    {"dzu", U"づ"},   {"de", U"で"},    {"do", U"ど"},    {"na", U"な"},    {"ni", U"に"},
    {"nu", U"ぬ"},    {"ne", U"ね"},    {"no", U"の"},    {"nya", U"にゃ"}, {"nyu", U"にゅ"}, {"nyo", U"にょ"},
    {"ha", U"は"},    {"hi", U"ひ"},    {"fu", U"ふ"},    {"hu", U"ふ"},    {"he", U"へ"},    {"ho", U"ほ"},
    {"hya", U"ひゃ"}, {"hyu", U"ひゅ"}, {"hyo", U"ひょ"}, {"fa", U"ふぁ"},  {"fi", U"ふぃ"},  {"fe", U"ふぇ"},
    {"fo", U"ふぉ"},  {"ba", U"ば"},    {"bi", U"び"},    {"bu", U"ぶ"},    {"be", U"べ"},    {"bo", U"ぼ"},
    {"bya", U"びゃ"}, {"byu", U"びゅ"}, {"byo", U"びょ"}, {"pa", U"ぱ"},    {"pi", U"ぴ"},    {"pu", U"ぷ"},
    {"pe", U"ぺ"},    {"po", U"ぽ"},    {"pya", U"ぴゃ"}, {"pyu", U"ぴゅ"}, {"pyo", U"ぴょ"}, {"ma", U"ま"},
    {"mi", U"み"},    {"mu", U"む"},    {"me", U"め"},    {"mo", U"も"},    {"mya", U"みゃ"}, {"myu", U"みゅ"},
    {"myo", U"みょ"}, {"ya", U"や"},    {"yu", U"ゆ"},    {"yo", U"よ"},    {"ra", U"ら"},    {"ri", U"り"},
    {"ru", U"る"},    {"re", U"れ"},    {"ro", U"ろ"},    {"rya", U"りゃ"}, {"ryu", U"りゅ"}, {"ryo", U"りょ"},
    {"wa", U"わ"},    {"wo", U"を"},    {"xtu", U"っ"},   {"ltu", U"っ"},   {"xtsu", U"っ"},  {"ltsu", U"っ"},
};

// The most spellings an answer is read as: each of the first four "nn" before a vowel in a run
// doubles them; after those, "nn" is the input methods' ん.
constexpr std::size_t MostSpellings = 16;
constexpr int MostAmbiguities = 4;

// The most characters an answer may have to be read at all: the longest reading, a sixteen-digit
// large number in romaji, is under 200, blanks between its syllables included.
constexpr std::size_t MostSaidCharacters = 1024;

bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }
bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

// The letters of a romaji run, lower-case ASCII, with '^' for a long mark (after its vowel) and
// '\'' after an n that stood before a separator; nullopt when a character is not romaji.
std::optional<std::string> RomajiLetters(std::u32string_view points) {
  std::string letters;
  letters.reserve(points.size() + 4);
  for (char32_t c : points) {
    if (const char letter = PlainLetter(c)) {
      letters += letter;
    } else if (const char vowel = VowelUnderMark(c)) {
      letters += vowel;
      letters += '^';
    } else if (IsSeparator(c)) {
      if (!letters.empty() && letters.back() == 'n') letters += '\'';
    } else {
      return std::nullopt;
    }
  }
  return letters;
}

// Reads `letters` from `at` on after the kana already in `kana`, adding each complete spelling
// to `out`; adds nothing when a letter spells no kana. `ambiguities` is how many more times the
// reading may part in two.
void ReadRomaji(std::string_view letters, std::size_t at, std::u32string kana, int ambiguities,
                std::vector<std::u32string>& out) {
  const auto letter = [letters](std::size_t i) { return i < letters.size() ? letters[i] : '\0'; };
  std::size_t i = at;
  while (i < letters.size()) {
    const char c = letters[i];
    const char next = letter(i + 1);
    if (c == '^') {
      kana += LongMark;
      ++i;
    } else if (c == '\'') {
      ++i;  // an apostrophe anywhere else says nothing
    } else if (c == 'o' && next == 'h' && !IsVowel(letter(i + 2)) && letter(i + 2) != 'y') {
      kana += U"おー";  // "oh" before a consonant or at the end is only ever a long o
      i += 2;
    } else if (c == 'n' && next == '\'') {
      kana += U'ん';
      i += 2;
    } else if (c == 'n' && next == 'n') {
      kana += U'ん';
      const char after = letter(i + 2);
      if ((IsVowel(after) || after == 'y') && ambiguities > 0 && out.size() < MostSpellings) {
        // Hepburn's sannin (the second n begins the syllable), then an input method's nn for ん.
        ReadRomaji(letters, i + 1, kana, ambiguities - 1, out);
        --ambiguities;
      }
      i += 2;
    } else if (c == 'n' && !IsVowel(next) && next != 'y') {
      kana += U'ん';
      ++i;
    } else if (c == 'm' && (next == 'b' || next == 'p' || next == 'm')) {
      kana += U'ん';
      ++i;
    } else if (!IsVowel(c) && IsLetter(c) && (next == c || (c == 't' && next == 'c' && letter(i + 2) == 'h'))) {
      kana += U'っ';
      ++i;
    } else {
      const Syllable* longest = nullptr;
      for (const Syllable& syllable : Syllables) {
        if (syllable.romaji.front() == c && letters.substr(i).starts_with(syllable.romaji) &&
            (longest == nullptr || syllable.romaji.size() > longest->romaji.size())) {
          longest = &syllable;
        }
      }
      if (longest == nullptr) return;
      if (c == 'n') kana += MaybeSyllabicN;  // a single n before a vowel or y: in Hepburn it begins the syllable
      kana += longest->kana;
      i += longest->romaji.size();
      if (longest->romaji.ends_with('o') && letter(i) == 'h' && !IsVowel(letter(i + 1)) && letter(i + 1) != 'y') {
        kana += LongMark;  // "yoh", "toh": the o is long
        ++i;
      }
    }
  }
  if (out.size() < MostSpellings) out.push_back(std::move(kana));
}

std::vector<std::u32string> RomajiAsKana(std::u32string_view points) {
  std::vector<std::u32string> spellings;
  const std::optional<std::string> letters = RomajiLetters(points);
  if (letters) ReadRomaji(*letters, 0, {}, MostAmbiguities, spellings);
  return spellings;
}

std::string Utf8Of(std::u32string_view points) {
  std::string text;
  text.reserve(points.size() * 3);
  for (char32_t c : points) Encode(c, text);
  return text;
}

// The same without the marks of an n that may have been ん: the kana as Hepburn reads the romaji.
std::string PlainUtf8Of(std::u32string_view points) {
  std::string text;
  text.reserve(points.size() * 3);
  for (char32_t c : points) {
    if (c != MaybeSyllabicN) Encode(c, text);
  }
  return text;
}

// --- Comparison ---

// The vowel a mora ends in ('a' ... 'o'), or 0 for ん, っ, ー and anything else.
char VowelOf(char32_t base, char32_t small) {
  constexpr std::array<std::u32string_view, 5> rows = {
      U"あかがさざただなはばぱまやらわぁゃ", U"いきぎしじちぢにひびぴみりぃ", U"うくぐすずつづぬふぶぷむゆるぅゅゔ",
      U"えけげせぜてでねへべぺめれぇ", U"おこごそぞとどのほぼぽもよろをぉょ"};
  constexpr std::string_view vowels = "aiueo";
  const char32_t last = small != 0 ? small : base;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].find(last) != std::u32string_view::npos) return vowels[row];
  }
  return 0;
}

bool IsSmallGlide(char32_t c) {
  return c == U'ゃ' || c == U'ゅ' || c == U'ょ' || c == U'ぁ' || c == U'ぃ' || c == U'ぅ' || c == U'ぇ' || c == U'ぉ';
}

// Whether `c` after a mora ending in `vowel` makes it long.
bool Lengthens(char vowel, char32_t c) {
  if (c == LongMark) return vowel != 0;
  switch (vowel) {
    case 'a':
      return c == U'あ';
    case 'i':
      return c == U'い';
    case 'u':
      return c == U'う';
    case 'e':
      return c == U'い' || c == U'え';
    case 'o':
      return c == U'う' || c == U'お';
    default:
      return false;
  }
}

struct Mora {
  char32_t base;
  char32_t small;  // a small glide after it (きゅ), or 0
  bool isLong;
  bool maybeSyllabicN;  // an n-row kana read from romaji whose n may have been ん
};

// The kana an n-row mora leaves when its n is ん: its vowel, or the y kana of its glide (に い, にょ よ).
Mora WithoutItsN(const Mora& mora) {
  constexpr std::u32string_view nRow = U"なにぬねの";
  constexpr std::u32string_view vowels = U"あいうえお";
  Mora rest = {0, 0, mora.isLong, false};
  if (mora.small == U'ゃ' || mora.small == U'ゅ' || mora.small == U'ょ') {
    rest.base = mora.small + (U'や' - U'ゃ');
  } else if (const std::size_t row = nRow.find(mora.base); row != std::u32string_view::npos && mora.small == 0) {
    rest.base = vowels[row];
  }
  return rest;
}

// Whether a mora of the answer is the mora of the reading: the same kana, long only where the reading's is, and long
// where it is unless a short one is forgiven.
bool SameMora(const Mora& said, const Mora& reading, bool shortForgiven) {
  return said.base == reading.base && said.small == reading.small && (!said.isLong || reading.isLong) &&
         (shortForgiven || said.isLong == reading.isLong);
}

// Reads kana text mora by mora, straight from its UTF-8, katakana as hiragana (the reading of 0 is ゼロ).
class MoraReader {
 public:
  explicit MoraReader(std::string_view text) : text_(text) { Step(); }

  bool AtEnd() const { return point_ == 0; }
  bool Broken() const { return broken_; }  // the text was not valid UTF-8

  Mora Next() {
    const bool marked = point_ == MaybeSyllabicN;
    if (marked) Step();
    Mora mora = {point_, 0, false, marked};
    Step();
    if (IsSmallGlide(point_)) {
      mora.small = point_;
      Step();
    }
    if (point_ != 0 && Lengthens(VowelOf(mora.base, mora.small), point_)) {
      mora.isLong = true;
      Step();
    }
    return mora;
  }

 private:
  // The next code point in point_, 0 at the end or where the text is broken.
  void Step() {
    point_ = 0;
    if (at_ >= text_.size()) return;
    const std::size_t length = DecodeOne(text_, at_, point_);
    if (length == 0 || point_ == 0) {
      broken_ = true;
      point_ = 0;
      at_ = text_.size();
      return;
    }
    at_ += length;
    if (IsKatakana(point_) && point_ <= U'ヶ') point_ -= U'ァ' - U'ぁ';
  }

  std::string_view text_;
  std::size_t at_ = 0;
  char32_t point_ = 0;
  bool broken_ = false;
};

}  // namespace

std::optional<std::string> HiraganaOfKana(std::string_view text) {
  const std::optional<std::u32string> points = Decode(text);
  if (!points) return std::nullopt;
  std::u32string kana;
  if (!AppendHiragana(*points, kana)) return std::nullopt;
  return Utf8Of(kana);
}

std::vector<std::string> HiraganaOfRomaji(std::string_view text) {
  const std::optional<std::u32string> points = Decode(text);
  std::vector<std::string> spellings;
  if (!points) return spellings;
  for (const std::u32string& kana : RomajiAsKana(*points)) spellings.push_back(PlainUtf8Of(kana));
  return spellings;
}

SaidKana SaidAsKana(std::string_view said) {
  SaidKana answer;
  const std::optional<std::u32string> decoded = Decode(said);
  if (!decoded) return answer;
  const std::u32string& points = *decoded;

  bool hasLatin = false;
  bool hasKana = false;
  for (char32_t c : points) {
    if (IsLatinPoint(c)) {
      hasLatin = true;
    } else if (IsKanaPoint(c)) {
      hasKana = true;
    } else if (!IsSeparator(c)) {
      return answer;  // a digit, a kanji, punctuation: not a reading
    }
  }
  if (!hasLatin && !hasKana) return answer;
  answer.script = hasKana ? SaidScript::Kana : SaidScript::Romaji;
  if (points.size() > MostSaidCharacters) return answer;  // no reading is that long

  // Run by run: a run is romaji or kana from its first letter on, blanks and hyphens included.
  std::vector<std::u32string> spellings = {U""};
  std::size_t start = 0;
  while (start < points.size()) {
    std::size_t end = start;
    while (end < points.size() && IsSeparator(points[end])) ++end;
    const bool latin = end < points.size() && IsLatinPoint(points[end]);
    while (end < points.size() && (IsSeparator(points[end]) || IsLatinPoint(points[end]) == latin)) ++end;
    const std::u32string_view run = std::u32string_view(points).substr(start, end - start);
    start = end;

    std::vector<std::u32string> runSpellings;
    if (latin) {
      runSpellings = RomajiAsKana(run);
    } else {
      std::u32string kana;
      // A voicing mark joins a kana of its own run only.
      if (!AppendHiragana(run, kana)) return {answer.script, {}};
      runSpellings.push_back(std::move(kana));
    }
    if (runSpellings.empty()) return {answer.script, {}};
    if (runSpellings.size() == 1) {
      for (std::u32string& before : spellings) before += runSpellings.front();
    } else {
      std::vector<std::u32string> joined;
      for (const std::u32string& before : spellings) {
        for (const std::u32string& after : runSpellings) {
          if (joined.size() < MostSpellings) joined.push_back(before + after);
        }
      }
      spellings = std::move(joined);
    }
  }
  for (const std::u32string& kana : spellings) answer.spellings.push_back(Utf8Of(kana));
  return answer;
}

bool SameReading(std::string_view said, std::string_view reading, bool shortForgiven) {
  MoraReader saidMorae(said);
  MoraReader readingMorae(reading);
  while (!saidMorae.AtEnd() && !readingMorae.AtEnd()) {
    const Mora s = saidMorae.Next();
    const Mora r = readingMorae.Next();
    if (SameMora(s, r, shortForgiven)) continue;
    // "ichimanichi": the reading's ん, then the vowel the n-row kana of the answer leaves.
    if (!s.maybeSyllabicN || r.base != U'ん' || r.isLong || readingMorae.AtEnd()) return false;
    const Mora rest = WithoutItsN(s);
    if (rest.base == 0 || !SameMora(rest, readingMorae.Next(), shortForgiven)) return false;
  }
  return saidMorae.AtEnd() && readingMorae.AtEnd() && !saidMorae.Broken() && !readingMorae.Broken();
}

bool MaySayFrom(std::string_view said, std::string_view prefix) {
  MoraReader saidMorae(said);
  MoraReader prefixMorae(prefix);
  while (!prefixMorae.AtEnd()) {
    if (saidMorae.AtEnd()) return false;
    const Mora s = saidMorae.Next();
    const Mora r = prefixMorae.Next();
    // The prefix's last mora may be lengthened by what follows it (ご before おく), so its length is not compared.
    if (s.base == r.base && s.small == r.small && (prefixMorae.AtEnd() || SameMora(s, r, true))) continue;
    if (!s.maybeSyllabicN || r.base != U'ん' || r.isLong) return false;
    if (prefixMorae.AtEnd()) return true;
    const Mora rest = WithoutItsN(s);
    const Mora next = prefixMorae.Next();
    if (rest.base == 0 || rest.base != next.base || rest.small != next.small) return false;
  }
  return !prefixMorae.Broken();
}

std::string LongVowelWrittenShort(std::string_view said, std::string_view reading) {
  MoraReader saidMorae(said);
  MoraReader readingMorae(reading);
  while (!saidMorae.AtEnd() && !readingMorae.AtEnd()) {
    const Mora s = saidMorae.Next();
    const Mora r = readingMorae.Next();
    if (r.isLong && !s.isLong && s.base == r.base && s.small == r.small) {
      std::string text;
      Encode(r.base, text);
      if (r.small != 0) Encode(r.small, text);
      return text;
    }
    if (s.maybeSyllabicN && r.base == U'ん' && !readingMorae.AtEnd()) readingMorae.Next();
  }
  return {};
}

}  // namespace reading_said
