// The one reading engine: each topic's text parsed once, then one walk over groups of up to four digits that writes
// the words of reading/Words.h and its tables, the sound changes picked by what follows each group's last word. It
// reads characters and never converts a long text to an integer.
//
// The words are held once in kana with their joins (reading/Words.h and the tables of units and counters); their
// romaji and hiragana are made from the kana at compile time by the one transliteration (reading/Kana.h), so the
// walk copies most words whole, in its script, into one buffer on the stack. Only a last word that its follower
// changes (いっぷん, さんぼん) is put together in kana and transliterated when read. The reading becomes one string at
// its exact length. A word with other accepted forms is a slot; the accepted readings are every other combination of
// the slots' forms.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reading/CounterTable.h"
#include "reading/DateTable.h"
#include "reading/Kana.h"
#include "reading/Pieces.h"
#include "reading/Reading.h"
#include "reading/TimeTable.h"
#include "reading/Words.h"

namespace reading {
namespace {

using Kind = ReadingOutcome::Kind;

constexpr std::size_t NumberDigits = 5;  // Topic::Number: 0 to 99999
constexpr std::size_t GroupDigits = 4;
constexpr std::size_t LargeDigits = GroupDigits * (GroupUnits.size() + 1);  // up to 9999兆9999億9999万9999
constexpr std::size_t CountDigits = 4;  // a count, a time's or a date's number: up to 9999

// --- The bound of the buffer, from the tables ---

// --- The followers, each table registered once ---

// A unit of times or dates is a table of one row.
constexpr std::span<const Follower> OneRow(const Follower& row) { return {&row, 1}; }

// Every follower the engine reads, each table once, in the order FollowerTable names them: the group units, the
// counters (円 among them), the units of times and dates. A follower is known to the walk by its index in this
// list, the rows of the tables in order; every index, count and table of followers below is derived from it, and a
// table the list leaves out, or one it lists but FollowerTable does not name, does not compile.
enum class FollowerTable : std::size_t { GroupUnits, Counters, Hours, Minutes, Months, Days };
inline constexpr std::span<const Follower> FollowerTables[] = {
    GroupUnits, Counters, OneRow(Hours), OneRow(Minutes), OneRow(Months), OneRow(Days),
};
static_assert(std::size(FollowerTables) == static_cast<std::size_t>(FollowerTable::Days) + 1,
              "FollowerTables lists one table for each FollowerTable");

constexpr std::size_t FollowerCount = [] {
  std::size_t count = 0;
  for (const std::span<const Follower> table : FollowerTables) count += table.size();
  return count;
}();

// Each follower by its index.
inline constexpr auto FollowerRows = [] {
  std::array<const Follower*, FollowerCount> rows = {};
  std::size_t i = 0;
  for (const std::span<const Follower> table : FollowerTables) {
    for (const Follower& row : table) rows[i++] = &row;
  }
  return rows;
}();
constexpr const Follower& FollowerAt(std::size_t i) { return *FollowerRows[i]; }

// The index of a table's first row.
constexpr std::size_t TableAt(FollowerTable table) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(table); ++k) start += FollowerTables[k].size();
  return start;
}

// No follower: the number alone.
constexpr std::size_t NoFollower = FollowerCount;

// The indices the walk and the parse use.
constexpr std::size_t GroupUnitsAt = TableAt(FollowerTable::GroupUnits);  // 万; 億 and 兆 follow it
constexpr std::size_t CountersAt = TableAt(FollowerTable::Counters);
constexpr std::size_t YenAt = CountersAt + static_cast<std::size_t>(&Yen - Counters.data());  // a row of Counters
constexpr std::size_t HoursAt = TableAt(FollowerTable::Hours);
constexpr std::size_t MinutesAt = TableAt(FollowerTable::Minutes);
constexpr std::size_t MonthsAt = TableAt(FollowerTable::Months);
constexpr std::size_t DaysAt = TableAt(FollowerTable::Days);

// Each table stands where FollowerTable puts it, and none twice. GCC does not compare the addresses of two objects
// at compile time in a build with AddressSanitizer; every other build makes these checks.
#ifndef __SANITIZE_ADDRESS__
// The index of `row` in the list; no constant (a compile error) for a row that no table of the list holds.
consteval std::size_t FollowerIndex(const Follower& row) {
  for (std::size_t i = 0; i < FollowerCount; ++i) {
    if (FollowerRows[i] == &row) return i;
  }
  throw "a follower that FollowerTables does not list";
}
static_assert(FollowerIndex(GroupUnits.front()) == GroupUnitsAt &&
                  FollowerIndex(GroupUnits.back()) == GroupUnitsAt + GroupUnits.size() - 1 &&
                  FollowerIndex(Counters.front()) == CountersAt &&
                  FollowerIndex(Counters.back()) == CountersAt + Counters.size() - 1 && FollowerIndex(Yen) == YenAt &&
                  FollowerIndex(Hours) == HoursAt && FollowerIndex(Minutes) == MinutesAt &&
                  FollowerIndex(Months) == MonthsAt && FollowerIndex(Days) == DaysAt,
              "FollowerTables lists its tables in the order of FollowerTable");
static_assert(
    [] {
      for (std::size_t i = 0; i < FollowerCount; ++i) {
        for (std::size_t k = i + 1; k < FollowerCount; ++k) {
          if (FollowerRows[i] == FollowerRows[k]) return false;
        }
      }
      return true;
    }(),
    "a follower is listed twice in FollowerTables");
#endif

constexpr std::size_t LongestForm(const Forms& forms) {
  return std::max({forms.standard.size(), forms.accepted.size(), forms.alsoAccepted.size()});
}
constexpr std::size_t LongestFollower(const Follower& follower) {
  std::size_t longest = follower.kana.size() + follower.text.size();
  for (const Special& special : follower.special) {
    longest = std::max({longest, LongestForm(special.kana), special.kanji.size(), special.plain.size()});
  }
  return longest;
}
// A group's longest words (the doubled ten is no longer than the ten) and the longest unit, joins included.
constexpr std::size_t LongestGroup() {
  std::size_t words = 0;
  for (const auto& place : PlaceWords) {
    std::size_t longest = 0;
    for (const PlaceWord& word : place) longest = std::max({longest, word.kana.size(), word.kanji.size()});
    words += longest + 1;
  }
  std::size_t follower = 0;
  for (std::size_t i = 0; i < FollowerCount; ++i) follower = std::max(follower, LongestFollower(FollowerAt(i)));
  return words + follower + 1;
}
constexpr std::size_t MostSlots = 2;  // a time's or a date's two numbers
constexpr std::size_t MostForms = 3;  // other forms of one slot
// The reading: four groups and the zero; the other forms of its slots: each no longer than a group, and each
// written at most twice (once more when a whole count's form widens its slot).
constexpr std::size_t TableWordBytes = 32;  // the room of a word in the tables of each script, copied whole
constexpr std::size_t Capacity = (GroupUnits.size() + 1) * LongestGroup() + ZeroWord.kana.size() + 8 + TableWordBytes +
                                 MostSlots * 2 * MostForms * LongestGroup();

// --- The buffer and the slots ---

// The one buffer of a reading: the reading from the front, the other forms of its words from the back.
struct Buffer {
  std::array<char, Capacity> bytes;
  std::size_t size = 0;
  std::size_t stashed = Capacity;

  void Append(std::string_view piece) {
    std::memcpy(bytes.data() + size, piece.data(), piece.size());
    size += piece.size();
  }
  std::string_view View(std::size_t at, std::size_t length) const { return {bytes.data() + at, length}; }

  // A word of the tables, copied whole with its room (the reading leaves room for it before the back).
  void AppendWord(const std::array<char, TableWordBytes>& word, std::size_t wordSize) {
    std::memcpy(bytes.data() + size, word.data(), TableWordBytes);
    size += wordSize;
  }

  // Keeps a form made of `pieces` at the back of the buffer.
  std::string_view Stash(std::initializer_list<std::string_view> pieces) {
    std::size_t total = 0;
    for (std::string_view piece : pieces) total += piece.size();
    stashed -= total;
    std::size_t at = stashed;
    for (std::string_view piece : pieces) {
      if (piece.empty()) continue;  // no bytes, and perhaps no pointer
      std::memcpy(bytes.data() + at, piece.data(), piece.size());
      at += piece.size();
    }
    return View(stashed, total);
  }
};

// Words at [at, at + size) of the reading that have other forms.
struct Slot {
  std::size_t at;
  std::size_t size;
  std::size_t count;
  std::array<std::string_view, MostForms> forms;

  std::string_view Form(std::size_t i) const { return forms[i]; }
};

// A word changed from its plain form, for the pieces.
struct Record {
  std::size_t at;
  std::size_t size;
  Change change;
  std::string kana;   // the word as written, in kana with joins
  std::string plain;  // the word with its change undone, in kana with joins
  std::string_view source;
  std::vector<std::string> others = {};  // forms as right that no slot holds (a number's しち), kana with joins
  // Near misses: a form in kana with joins and the rule it misses, as a rule template (below).
  std::vector<std::pair<std::string, std::string>> misses = {};
  std::string rule = {};  // when not empty: the rule of the undone form, as a template, in place of Describe's
};

// --- Near misses ---
//
// A rule is told as a template: English words with each kana word in braces, "{ほん} becomes {ぼん} after {さん}",
// written in hiragana or in romaji when the piece is read. A word that ends in a small っ carries the word after it
// for its romaji: "{ろっ|ぴゃく}" is "rop".

std::string Joinless(std::string_view kana);
std::string Romaji(std::string_view kana);
std::vector<std::string_view> PartsOf(std::string_view kana);
std::string InLetters(bool romaji, std::string_view kana, std::string_view next);

std::string Braced(std::string_view kana, std::string_view next = {}) {
  std::string braced = "{" + std::string(kana);
  if (kana.ends_with("っ") && !next.empty()) braced += "|" + std::string(next);
  return braced + "}";
}

// A rule template in hiragana or in romaji.
std::string Rendered(std::string_view rule, bool romaji) {
  std::string text;
  std::size_t from = 0;
  while (from < rule.size()) {
    const std::size_t open = rule.find('{', from);
    if (open == std::string_view::npos) break;
    const std::size_t close = rule.find('}', open);
    text.append(rule.substr(from, open - from));
    const std::string_view word = rule.substr(open + 1, close - open - 1);
    const std::size_t bar = word.find('|');
    text += bar == std::string_view::npos ? InLetters(romaji, word, {})
                                          : InLetters(romaji, word.substr(0, bar), word.substr(bar + 1));
    from = close + 1;
  }
  text.append(rule.substr(std::min(from, rule.size())));
  return text;
}

// The code points of a kana word (three bytes each).
std::vector<std::string_view> KanaOf(std::string_view word) {
  std::vector<std::string_view> kana;
  for (std::size_t i = 0; i + 3 <= word.size(); i += 3) kana.push_back(word.substr(i, 3));
  return kana;
}

// The word with its last kana a small っ (じゅう: じゅっ), where a word can double; "" where it cannot.
std::string DoubledWord(std::string_view word) {
  if (word.ends_with("じゅう")) return std::string(word.substr(0, word.size() - 3)) + "っ";
  for (std::string_view last : {"ち", "く", "つ"}) {
    if (word.ends_with(last)) return std::string(word.substr(0, word.size() - 3)) + "っ";
  }
  return {};
}

// The word with its first kana moved by `step` code points (は +1 ば, +2 ぱ).
std::string Moved(std::string_view word, int step) {
  std::string moved(word);
  moved[2] = static_cast<char>(moved[2] + step);
  return moved;
}

// The forms a word after another may take at their junction: as it is, voiced, with p (h).
std::vector<std::string> FirstSoundForms(std::string_view word, bool afterSmallTsu) {
  std::vector<std::string> forms = {std::string(word)};
  if (word.size() < 3) return forms;
  const char32_t first = KanaAt(word.data());
  const bool h = first >= 0x306F && first <= 0x307B && (first - 0x306F) % 3 == 0;
  const bool voiceable = h || (first >= 0x304B && first <= 0x305D && (first & 1U) != 0) || first == 0x305F ||
                         first == 0x3066 || first == 0x3068;
  if (voiceable && !afterSmallTsu) forms.push_back(Moved(word, 1));
  if (h) forms.push_back(Moved(word, 2));
  return forms;
}

// Whether a word starts with a sound a small っ can double (k, s, t, h, p).
bool Doublable(std::string_view word) {
  if (word.size() < 3) return false;
  const char32_t first = KanaAt(word.data());
  const bool h = first >= 0x306F && first <= 0x307D;
  return h || (first >= 0x304B && first <= 0x305D && (first & 1U) != 0) ||
         (first >= 0x305F && first <= 0x3068 && first != 0x3060 && first != 0x3062 && first != 0x3065 &&
          first != 0x3067);
}

// What a near miss `miss` misses of the standard form `standard`, against the word said plainly `plain` (all three
// kana with joins, of as many parts): per part that differs, "{ひゃく} becomes {びゃく} after {さん}" where the miss
// keeps the plain sound or stands between the two, ", not {ぴゃく}" where it changes it another way, "{ほん} stays
// {ほん} after {よん}" where nothing changes; "" when the parts do not match up.
std::string MissedRule(std::string_view standard, std::string_view plain, std::string_view miss) {
  const std::vector<std::string_view> is = PartsOf(standard);
  const std::vector<std::string_view> was = PartsOf(plain);
  const std::vector<std::string_view> said = PartsOf(miss);
  if (is.size() != was.size() || is.size() != said.size()) return {};
  std::string rule;
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (said[i] == is[i]) continue;
    const std::vector<std::string_view> a = KanaOf(said[i]);
    const std::vector<std::string_view> b = KanaOf(is[i]);
    const std::vector<std::string_view> p = KanaOf(was[i]);
    const bool firstDiffers = a.empty() || b.empty() || a.front() != b.front();
    const bool lastDiffers = a.empty() || b.empty() || a.back() != b.back();
    // Between: where the miss differs from the standard it has the plain sound.
    const bool between = a.size() == b.size() && a.size() == p.size() && [&] {
      for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] != b[k] && a[k] != p[k]) return false;
      }
      return true;
    }();
    const std::string_view next = i + 1 < is.size() ? is[i + 1] : std::string_view();
    if (!rule.empty()) rule += ", and ";
    if (was[i] == is[i]) {
      rule += Braced(is[i], next) + " stays " + Braced(is[i], next);
    } else if (between || said[i] == was[i]) {
      rule +=
          Braced(said[i], i + 1 < said.size() ? said[i + 1] : std::string_view()) + " becomes " + Braced(is[i], next);
    } else {
      rule += Braced(was[i]) + " becomes " + Braced(is[i], next);
    }
    if (lastDiffers && !firstDiffers && i + 1 < is.size()) {
      rule += " before " + Braced(is[i + 1], i + 2 < is.size() ? is[i + 2] : std::string_view());
    } else if (firstDiffers && i > 0) {
      rule += " after " + Braced(is[i - 1], is[i]);
    } else if (i + 1 < is.size() && (is[i].ends_with("っ") || said[i].ends_with("っ"))) {
      rule += " before " + Braced(is[i + 1]);
    }
    if (was[i] != is[i] && !between && said[i] != was[i]) {
      rule += ", not " + Braced(said[i], i + 1 < said.size() ? said[i + 1] : std::string_view());
    }
  }
  return rule;
}

// --- The words in each script, made at compile time ---

// A word in one script, kept in a table.
struct ScriptText {
  std::array<char, TableWordBytes> bytes = {};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {bytes.data(), size}; }
};

// The kana `pieces` (with joins) in script S, or `kanji` in kanji.
template <Script S>
constexpr ScriptText InScript(std::initializer_list<std::string_view> pieces, std::string_view kanji) {
  ScriptText text;
  if (S == Script::Kanji) {
    for (char c : kanji) text.bytes[text.size++] = c;
    return text;
  }
  for (std::string_view piece : pieces) {
    for (char c : piece) text.bytes[text.size++] = c;
  }
  if (S == Script::Romaji) text.size = ToRomaji(text.bytes.data(), text.size);
  if (S == Script::Hiragana) text.size = WithoutJoins(text.bytes.data(), text.size);
  return text;
}

template <Script S>
inline constexpr auto ScriptPlaceWords = [] {
  std::array<std::array<ScriptText, 9>, PlaceCount> words = {};
  for (std::size_t place = 0; place < PlaceCount; ++place) {
    for (std::size_t digit = 0; digit < 9; ++digit) {
      words[place][digit] = InScript<S>({PlaceWords[place][digit].kana}, PlaceWords[place][digit].kanji);
    }
  }
  return words;
}();

// Where each follower's own words start in the flat tables below.
constexpr auto SpecialStart = [] {
  std::array<std::size_t, FollowerCount + 1> start = {};
  for (std::size_t i = 0; i < FollowerCount; ++i) start[i + 1] = start[i] + FollowerAt(i).special.size();
  return start;
}();

// Each follower joined to the word before it ("-en", えん, 円), and each form of each of its own words, in script S.
template <Script S>
inline constexpr auto ScriptFollowers = [] {
  std::array<ScriptText, FollowerCount> joined = {};
  for (std::size_t i = 0; i < FollowerCount; ++i)
    joined[i] = InScript<S>({"-", FollowerAt(i).kana}, FollowerAt(i).text);
  return joined;
}();
template <Script S>
inline constexpr auto ScriptSpecials = [] {
  std::array<std::array<ScriptText, MostForms>, SpecialStart[FollowerCount]> forms = {};
  for (std::size_t i = 0; i < FollowerCount; ++i) {
    const std::span<const Special> special = FollowerAt(i).special;
    for (std::size_t k = 0; k < special.size(); ++k) {
      for (std::size_t f = 0; f < special[k].kana.Count(); ++f) {
        forms[SpecialStart[i] + k][f] = InScript<S>({special[k].kana[f]}, special[k].kanji);
      }
    }
  }
  return forms;
}();

template <Script S>
inline constexpr ScriptText ScriptZero = InScript<S>({ZeroWord.kana}, ZeroWord.kanji);

// --- Kana sounds ---

// Whether a follower's first kana is of the h row (は ひ ふ へ ほ), or of the k, s, t rows unvoiced.
bool StartsWithH(std::string_view kana) {
  const char32_t first = KanaAt(kana.data());
  return first >= 0x306F && first <= 0x307B && (first - 0x306F) % 3 == 0;
}
bool StartsVoiceable(std::string_view kana) {
  const char32_t first = KanaAt(kana.data());
  return StartsWithH(kana) || (first >= 0x304B && first <= 0x3061 && (first & 1U) != 0) || first == 0x3064 ||
         first == 0x3066 || first == 0x3068;
}

std::string_view PlainOf(const PlaceWord& word) { return word.plain.empty() ? word.kana : word.plain; }

// Kana with joins put together for one word, before it is written in its script.
struct Scratch {
  std::array<char, 2 * LongestGroup()> bytes;
  std::size_t size = 0;

  void Append(std::string_view piece) {
    std::memcpy(bytes.data() + size, piece.data(), piece.size());
    size += piece.size();
  }
  std::string_view View() const { return {bytes.data(), size}; }
};

// --- The walk ---

// Writes a reading in script S: the words of the tables in that script, and the words that meet a follower put
// together in kana and written in the script. With Recording, notes every changed word for the pieces.
template <Script S, bool Recording>
class Walk {
 public:
  explicit Walk(std::vector<Record>* records = nullptr) : records_(records) {}

  // Between two numbers of a reading (a time's hour and minutes): a blank in romaji.
  void Separate() {
    if constexpr (S == Script::Romaji) text_.Append(" ");
    NoteWordStart();
  }

  // Keeps, in `starts`, where each word after the first begins.
  void NoteWordStarts(std::vector<std::size_t>* starts) { starts_ = starts; }

  // Writes the number of `digits` (digits only, leading zeros allowed, at most LargeDigits significant), followed by
  // the follower `last` unless it is NoFollower.
  void Number(std::string_view digits, std::size_t last) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    const std::size_t countAt = text_.size;
    const std::size_t slotsBefore = slotCount_;
    int value = -1;  // the value when a follower may have words of its own for it
    if (last != NoFollower && !FollowerAt(last).special.empty() && digits.size() <= CountDigits) {
      value = 0;
      for (char c : digits) value = value * 10 + (c - '0');
      for (const Special& special : FollowerAt(last).special) {
        if (special.whole && !special.adds && special.count == value) {
          WriteSpecial(special, ZeroWord, last, digits);
          return;
        }
      }
    }
    if (digits.empty()) {
      const std::size_t at = text_.size;
      text_.AppendWord(ScriptZero<S>.bytes, ScriptZero<S>.size);
      if constexpr (Recording) {
        if (last == NoFollower) NoteOther(at, ZeroWord.kana, {ZeroWord.other});
      }
      if (last != NoFollower) Follow(last);
      return;
    }

    bool lastGroupSilent = true;
    const std::size_t groups = (digits.size() + GroupDigits - 1) / GroupDigits;
    std::size_t begin = 0;
    std::size_t end = (digits.size() + GroupDigits - 1) % GroupDigits + 1;
    for (std::size_t group = groups; group-- > 0; begin = end, end += GroupDigits) {
      // The group's last word is its lowest digit that is not 0; a group of zeros is silent, unit and all.
      std::size_t lowest = end;
      while (lowest > begin && digits[lowest - 1] == '0') --lowest;
      if (lowest == begin) continue;
      --lowest;
      for (std::size_t i = begin; i < lowest; ++i) {
        if (digits[i] != '0') Word(end - 1 - i, digits[i] - '0');
      }
      const auto place = static_cast<Place>(end - 1 - lowest);
      if (group == 0 && last == NoFollower) {
        Word(place, digits[lowest] - '0', digits.size() == 1);
      } else {
        LastWord(place, digits[lowest] - '0', group == 0 ? last : GroupUnitsAt + group - 1, group);
      }
      lastGroupSilent = group != 0;
    }
    if (last != NoFollower && lastGroupSilent) Follow(last);
    if constexpr (Recording && S != Script::Kanji) {
      if (value >= 0 && digits.size() <= CountDigits) OtherRowsMisses(FollowerAt(last), countAt, digits);
    }

    if (value >= 0) {
      for (const Special& special : FollowerAt(last).special) {
        if (special.whole && special.adds && special.count == value) AddWhole(last, special, countAt, slotsBefore);
      }
    }
  }

  // The reading: the standard one and the accepted ones.
  ReadingOutcome Finish() const { return {Kind::Reading, std::string(text_.View(0, text_.size)), AcceptedLines()}; }

  const Buffer& Text() const { return text_; }
  std::size_t SlotCount() const { return slotCount_; }
  const Slot& SlotAt(std::size_t i) const { return slots_[i]; }

 private:
  // A blank before a word that is not the first, in romaji.
  void Space() {
    if constexpr (S == Script::Romaji) {
      if (text_.size != 0 && text_.bytes[text_.size - 1] != ' ') text_.Append(" ");
    }
    NoteWordStart();
  }

  // Inlined wherever a word may start: a reading that keeps no word starts pays one test for each.
  [[gnu::always_inline]] void NoteWordStart() {
    if (starts_ != nullptr && text_.size != 0 && (starts_->empty() || starts_->back() != text_.size)) {
      starts_->push_back(text_.size);
    }
  }

  // Writes kana with joins in the script (kanji are never written this way).
  void WriteKana(std::string_view kana) {
    const std::size_t at = text_.size;
    text_.Append(kana);
    char* bytes = text_.bytes.data() + at;
    text_.size = at + (S == Script::Romaji ? ToRomaji(bytes, kana.size()) : WithoutJoins(bytes, kana.size()));
  }

  // Keeps another form, given in kana with joins, written in the script.
  void AddForm(Slot& slot, std::initializer_list<std::string_view> kana) {
    const std::string_view stashed = text_.Stash(kana);
    char* bytes = text_.bytes.data() + text_.stashed;
    const std::size_t size =
        S == Script::Romaji ? ToRomaji(bytes, stashed.size()) : WithoutJoins(bytes, stashed.size());
    slot.forms[slot.count++] = {bytes, size};
  }

  Slot& NewSlot(std::size_t at, std::size_t size) {
    Slot& slot = slots_[slotCount_++];
    slot.at = at;
    slot.size = size;
    slot.count = 0;
    return slot;
  }

  // The word of `digit` in `place` on its own; `alone` when it is the whole number.
  void Word(std::size_t place, int digit, bool alone = false) {
    Space();
    const std::size_t at = text_.size;
    const ScriptText& text = ScriptPlaceWords<S>[place][static_cast<std::size_t>(digit - 1)];
    text_.AppendWord(text.bytes, text.size);
    if constexpr (Recording) {
      const PlaceWord& word = PlaceWords[place][static_cast<std::size_t>(digit - 1)];
      if (word.change != Change::NoChange) Note(at, word.change, word.kana, std::string(word.plain), {});
      const std::string_view aloneOther = alone ? AloneOther[static_cast<std::size_t>(digit)] : std::string_view();
      if (!word.other.empty() || !aloneOther.empty()) {
        NoteOther(at, word.kana, {word.other.empty() ? aloneOther : word.other});
      }
      const std::vector<std::string_view> parts = PartsOf(word.kana);
      const std::vector<std::string_view> plainParts = PartsOf(PlainOf(word));
      const bool readings = place == Units && DigitReadings[static_cast<std::size_t>(digit)][1].size() != 0;
      if (parts.size() == 2 || readings || (digit == 1 && place != Units)) {
        Record& record = Here(at, word.kana);
        if (parts.size() == 2 && plainParts.size() == 2) {
          JunctionMisses(record, word.kana, PlainOf(word), parts[0], plainParts[0], plainParts[1]);
        }
        if (readings) DigitMisses(record, word.kana, digit, {}, {});
        // 40 しじゅう, 900 くひゃく: the digit read as it is elsewhere before its place.
        if (place != Units && parts.size() == 2 && plainParts.size() == 2) {
          DigitMisses(record, word.kana, digit, {}, plainParts[1]);
        }
        if (digit == 1 && place != Units) IchiMisses(record, word.kana, static_cast<Place>(place), false);
        Settle();
      }
    }
  }

  // A word with forms as right as it that no slot holds, kana with joins ("しち" beside "なな").
  void NoteOther(std::size_t at, std::string_view kana, std::initializer_list<std::string_view> others) {
    Note(at, Change::NoChange, kana, std::string(kana), {});
    for (std::string_view other : others) records_->back().others.emplace_back(other);
  }

  // A follower after a silent group (10000円 いちまんえん) or after 0 (ゼロえん): unchanged.
  void Follow(std::size_t follower) {
    const ScriptText& joined = ScriptFollowers<S>[follower];
    text_.AppendWord(joined.bytes, joined.size);
  }

  // The forms of a follower's own word in the script, made at compile time.
  static const std::array<ScriptText, MostForms>& FormsOf(std::size_t follower, const Special& special) {
    return ScriptSpecials<S>[SpecialStart[follower] +
                             static_cast<std::size_t>(&special - FollowerAt(follower).special.data())];
  }

  // The last word of a group, `digit` in `place`, with the follower `unit` after it (`group` > 0 for 万, 億, 兆).
  void LastWord(Place place, int digit, std::size_t unit, std::size_t group) {
    const Follower& follower = FollowerAt(unit);
    const PlaceWord& word = PlaceWords[place][static_cast<std::size_t>(digit - 1)];
    const int key = digit * PlaceValue[place];
    const Special* adds = nullptr;
    for (const Special& special : follower.special) {
      if (special.whole || special.count != key) continue;
      if (!special.adds) {
        WriteSpecial(special, word, unit, {});
        return;
      }
      adds = &special;
    }
    Space();
    const std::size_t at = text_.size;
    if (group != 0 && follower.family == SoundFamily::NoChange && adds == nullptr) {
      // 万 and 億 leave the word as it is: both from the tables in the script.
      const ScriptText& text = ScriptPlaceWords<S>[place][static_cast<std::size_t>(digit - 1)];
      text_.AppendWord(text.bytes, text.size);
      const ScriptText& joined = ScriptFollowers<S>[unit];
      text_.AppendWord(joined.bytes, joined.size);
      if constexpr (Recording) {
        // The note runs on into the unit, as the text written does (さんびゃく-まん), so the unit stands in
        // its undone form and its description too.
        const std::string_view unitKana = follower.kana;
        if (word.change != Change::NoChange) {
          Note(at, word.change, std::string(word.kana) + "-" + std::string(unitKana),
               std::string(word.plain) + "-" + std::string(unitKana), {});
        }
        const std::string kana = std::string(word.kana) + "-" + std::string(unitKana);
        if (!word.other.empty()) NoteOther(at, kana, {std::string(word.other) + "-" + std::string(unitKana)});
        if (digit == 1) {
          IchiMisses(Here(at, kana), kana, place, true);
          Settle();
        }
      }
      return;
    }
    if constexpr (S == Script::Kanji) {
      text_.Append(word.kanji);
      text_.Append(follower.text);
      return;
    }
    const FamilyRules& rules = RulesOf(follower.family);
    const unsigned bit = place == Units ? 1U << digit : place == Tens ? TensBit : place == Hundreds ? HundredsBit : 0;
    const bool doubles = (rules.doubles & bit) != 0;
    Voice voice = Voice::Kept;
    if (!doubles && word.kana.ends_with("ん")) {
      voice = place == Thousands ? rules.afterThousands
              : place != Units   ? Voice::Kept
              : digit == 3       ? rules.afterSan
              : digit == 4       ? rules.afterYon
                                 : Voice::Kept;
    }
    if (!doubles && (voice == Voice::Kept || !StartsVoiceable(follower.kana)) && adds == nullptr) {
      // The word as the tables have it, the follower unchanged after it.
      const ScriptText& text = ScriptPlaceWords<S>[place][static_cast<std::size_t>(digit - 1)];
      text_.AppendWord(text.bytes, text.size);
      Follow(unit);
      if constexpr (Recording) {
        if (word.change != Change::NoChange) {
          Note(at, word.change, std::string(word.kana) + "-" + std::string(follower.kana),
               std::string(PlainOf(word)) + "-" + std::string(follower.kana), {});
        }
        const std::string kana = std::string(word.kana) + "-" + std::string(follower.kana);
        if (group != 0 && !word.other.empty()) {  // 兆: 7兆 しちちょう as 7万 しちまん
          NoteOther(at, kana, {std::string(word.other) + "-" + std::string(follower.kana)});
        }
        JunctionMisses(Here(at, kana), kana, std::string(PlainOf(word)) + "-" + std::string(follower.kana), word.kana,
                       PlainOf(word), follower.kana);
        if (place == Units) DigitMisses(Here(at, kana), kana, digit, {}, follower.kana);
        if (group != 0 && digit == 1) IchiMisses(Here(at, kana), kana, place, true);
        Settle();
      }
      return;
    }
    // The word and the follower put together in kana, then written in the script.
    Scratch kana;
    std::string_view stem;  // a doubled ten: the word before its じゅう
    if (doubles) {
      if (place == Tens) {
        stem = word.kana.substr(0, word.kana.size() - Ten.size());
        kana.Append(stem);
        kana.Append(TenDoubled.standard);
      } else {
        kana.Append(word.kana.substr(0, word.kana.size() - SmallTsuBytes));
        kana.Append("っ");
      }
      voice = Voice::P;  // after the small っ, h becomes p
    } else {
      kana.Append(word.kana);
    }
    kana.Append("-");
    const std::size_t followerAt = kana.size;
    kana.Append(follower.kana);
    if (voice == Voice::P && StartsWithH(follower.kana)) kana.bytes[followerAt + 2] += 2;
    if (voice == Voice::Voiced && StartsVoiceable(follower.kana)) kana.bytes[followerAt + 2] += 1;
    const std::string_view changedFollower = kana.View().substr(followerAt);
    WriteKana(kana.View());

    Slot* slot = nullptr;
    const auto slotHere = [&]() -> Slot& {
      if (slot == nullptr) slot = &NewSlot(at, text_.size - at);
      return *slot;
    };
    // The follower goes after the accepted ten as it does after the standard one.
    if (doubles && place == Tens) AddForm(slotHere(), {stem, TenDoubled.accepted, "-", changedFollower});
    if (!doubles && voice != Voice::Kept && rules.unvoicedAccepted) {
      AddForm(slotHere(), {word.kana, "-", follower.kana});
    }
    if (adds != nullptr) {
      const auto& forms = FormsOf(unit, *adds);
      Slot& here = slotHere();
      for (std::size_t i = 0; i < adds->kana.Count(); ++i) here.forms[here.count++] = forms[i].View();
    }
    if constexpr (Recording) {
      const Change change = doubles                                                  ? Change::Gemination
                            : voice != Voice::Kept && StartsVoiceable(follower.kana) ? Change::VoicingAfterN
                                                                                     : word.change;
      const std::string plain = std::string(PlainOf(word)) + "-" + std::string(follower.kana);
      if (change != Change::NoChange) {
        Note(at, change, kana.View(), plain, adds != nullptr ? adds->source : std::string_view());
      }
      Record& record = Here(at, kana.View());
      JunctionMisses(record, kana.View(), plain, word.kana, PlainOf(word), follower.kana);
      if (place == Units) DigitMisses(record, kana.View(), digit, {}, follower.kana);
      if (group != 0 && digit == 1) IchiMisses(record, kana.View(), place, true);
      Settle();
    }
  }

  // A word the follower lists for itself: a whole count (`digits` its digits) or a last word (`word`).
  void WriteSpecial(const Special& special, const PlaceWord& word, std::size_t unit, std::string_view digits) {
    const Follower& follower = FollowerAt(unit);
    Space();
    const std::size_t at = text_.size;
    if constexpr (S == Script::Kanji) {
      if (!special.kanji.empty()) {
        text_.Append(special.kanji);
      } else {
        text_.Append(word.kanji);
        text_.Append(follower.text);
      }
    } else {
      const auto& forms = FormsOf(unit, special);
      text_.AppendWord(forms[0].bytes, forms[0].size);
      if (special.kana.Count() > 1) {
        Slot& slot = NewSlot(at, text_.size - at);
        for (std::size_t i = 1; i < special.kana.Count(); ++i) slot.forms[slot.count++] = forms[i].View();
      }
      if constexpr (Recording) {
        std::string plain(special.plain);
        if (plain.empty()) {
          plain = (special.whole ? PlainCount(digits) : std::string(PlainOf(word))) + "-" + std::string(follower.kana);
        }
        Note(at, special.change, special.kana.standard, std::move(plain), special.source);
        Record& record = records_->back();
        // A group of exactly 1000 before 万, 億, 兆: せんまん is as right as いっせんまん (Words.h: ManSpecial).
        if (unit >= GroupUnitsAt && unit < GroupUnitsAt + GroupUnits.size() && !special.whole &&
            special.count == 1000) {
          record.others.push_back("せん-" + std::string(follower.kana));
        }
        if (!special.whole) {
          if (special.count < 10) DigitMisses(record, special.kana.standard, special.count, {}, follower.kana);
          const std::vector<std::string_view> parts = PartsOf(PlainOf(word));
          if (parts.size() == 1) {
            JunctionMisses(record, special.kana.standard, record.plain, word.kana, PlainOf(word), follower.kana);
          }
        } else {
          WholeMisses(record, special, follower, digits);
        }
      }
    }
  }

  // The near misses of a count with a word of its own: the plain count with each reading of its digit (しちにち for
  // なのか), the native word's stem with the counter (ひとにん), the word without its small っ (みつ), the number
  // alone where the counts are native (じゅう for とお). Where a form of the rules is accepted beside the word
  // (20歳 にじゅっさい beside はたち), the plain count misses that rule.
  static void WholeMisses(Record& record, const Special& special, const Follower& follower, std::string_view digits) {
    const std::string standard(special.kana.standard);
    const std::string rule = "a word of its own, not ";
    const int count = digits.empty() ? 0 : ValueOfDigits(digits);
    if (digits.size() == 1) {
      for (std::string_view reading : DigitReadings[static_cast<std::size_t>(count)]) {
        if (reading.empty()) continue;
        const std::string miss = std::string(reading) + "-" + std::string(follower.kana);
        AddMiss(record, miss, rule + Braced(miss));
      }
    }
    const std::span<const Special> native = Counters[0].special;
    if (count >= 1 && count <= static_cast<int>(native.size()) && &follower != &Counters[0]) {
      const std::string_view word = native[static_cast<std::size_t>(count - 1)].kana.standard;
      if (word.ends_with("つ")) {
        const std::string miss = std::string(word.substr(0, word.size() - 3)) + "-" + std::string(follower.kana);
        AddMiss(record, miss, rule + Braced(miss));
      }
    }
    if (const std::size_t tsu = standard.find("っ"); tsu != std::string::npos) {
      const std::string miss = standard.substr(0, tsu) + standard.substr(tsu + 3);
      AddMiss(record, miss, rule + Braced(miss));
    }
    if (follower.family == SoundFamily::Native) AddMiss(record, PlainCount(digits), rule + Braced(PlainCount(digits)));
    for (std::size_t i = 1; i < special.kana.Count(); ++i) {
      const std::string missed = MissedRule(special.kana[i], record.plain, record.plain);
      if (missed.empty()) continue;
      record.rule = missed + " (" + Braced(special.kana[i]) + "), or " + Braced(standard) + ", a word of its own";
      break;
    }
  }

  static int ValueOfDigits(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
  }

  // A count another row of the same text says with a word of its own (1日 as a length is not ついたち, the day of
  // the month): told whose word it is.
  void OtherRowsMisses(const Follower& follower, std::size_t countAt, std::string_view digits) {
    const int count = ValueOfDigits(digits);
    std::vector<std::pair<std::string, std::string>> misses;
    for (std::size_t i = 0; i < FollowerCount; ++i) {
      const Follower& other = FollowerAt(i);
      if (&other == &follower || other.text != follower.text) continue;
      for (const Special& special : other.special) {
        if (!special.whole || special.adds || special.count != count) continue;
        for (std::size_t f = 0; f < special.kana.Count(); ++f) {
          misses.emplace_back(special.kana[f], Braced(special.kana[f]) + " counts " + std::string(other.counts) +
                                                   ", not " + std::string(follower.counts));
        }
      }
    }
    if (misses.empty()) return;
    // The misses stand for the whole count: a record of a part of it cannot hold them.
    if (!records_->empty() && records_->back().at >= countAt &&
        (records_->back().at != countAt || records_->back().at + records_->back().size != text_.size)) {
      return;
    }
    Record& record = Here(countAt, PlainCount(digits) + "-" + std::string(follower.kana));
    for (auto& [miss, rule] : misses) AddMiss(record, std::move(miss), std::move(rule));
    Settle();
  }

  // A form accepted beside the rules' reading of a whole count (9:30 はん): the count becomes one slot.
  void AddWhole(std::size_t unit, const Special& special, std::size_t countAt, std::size_t slotsBefore) {
    if constexpr (S != Script::Kanji) {
      if (slotCount_ == slotsBefore) NewSlot(countAt, text_.size - countAt);
      Slot& slot = slots_[slotCount_ - 1];
      if (slot.at != countAt) {
        // The words before the slot's go before each of its forms.
        const std::string_view before = text_.View(countAt, slot.at - countAt);
        for (std::size_t i = 0; i < slot.count; ++i) slot.forms[i] = text_.Stash({before, slot.forms[i]});
        slot.size += slot.at - countAt;
        slot.at = countAt;
      }
      const auto& forms = FormsOf(unit, special);
      for (std::size_t i = 0; i < special.kana.Count(); ++i) slot.forms[slot.count++] = forms[i].View();
    }
  }

  // The words of a count said plainly, joined as the reading joins them ("に-じゅう").
  static std::string PlainCount(std::string_view digits) {
    if (digits.empty()) return std::string(ZeroWord.kana);
    std::string plain;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (digits[i] == '0') continue;
      if (!plain.empty()) plain += ' ';
      plain += PlainOf(PlaceWords[digits.size() - 1 - i][static_cast<std::size_t>(digits[i] - '1')]);
    }
    return plain;
  }

  void Note(std::size_t at, Change change, std::string_view kana, std::string plain, std::string_view source) {
    records_->push_back(Record{at, text_.size - at, change, std::string(kana), std::move(plain), source});
  }

  // The record of the word written from `at` to here: the last one when it starts there, else a new one for the
  // word's near misses (`kana` with joins).
  Record& Here(std::size_t at, std::string_view kana) {
    if (records_->empty() || records_->back().at != at) Note(at, Change::NoChange, kana, std::string(kana), {});
    records_->back().size = text_.size - at;
    return records_->back();
  }

  // Drops the last record when it holds nothing: a plain word whose near misses were none.
  void Settle() {
    const Record& last = records_->back();
    if (last.change == Change::NoChange && last.others.empty() && last.misses.empty()) records_->pop_back();
  }

  static void AddMiss(Record& record, std::string kana, std::string rule) {
    if (rule.empty() || kana == record.kana || kana == record.plain) return;
    for (const auto& [miss, told] : record.misses) {
      if (miss == kana) return;
    }
    record.misses.emplace_back(std::move(kana), std::move(rule));
  }

  // Where a word (`word`, `wordPlain` said plainly) meets the next (`next`, plain): every form of the two a learner
  // may give, each change undone alone, over-applied or half-applied (さんびゃくほん, さんひゃっぽん, さんぽん,
  // いっほん, よんぼん, ろっせん), against the standard `standard` and the plain `plain`.
  static void JunctionMisses(Record& record, std::string_view standard, std::string_view plain, std::string_view word,
                             std::string_view wordPlain, std::string_view next) {
    std::vector<std::string> words = {std::string(word)};
    const auto add = [&words](std::string form) {
      if (!form.empty() && std::find(words.begin(), words.end(), form) == words.end()) words.push_back(std::move(form));
    };
    add(std::string(wordPlain));
    if (Doublable(next)) {
      add(DoubledWord(word));
      add(DoubledWord(wordPlain));
    }
    for (const std::string& form : words) {
      for (const std::string& after : FirstSoundForms(next, form.ends_with("っ"))) {
        std::string miss = form + "-" + after;
        if (miss == standard || miss == plain) continue;
        std::string rule = MissedRule(standard, plain, miss);
        AddMiss(record, std::move(miss), std::move(rule));
      }
    }
  }

  // A digit read another way than it is here (14 じゅうし, 4:00 しじ, 4/4 よがつ): every reading the digit has
  // somewhere, with what follows it (`next`, plain; "" for none).
  static void DigitMisses(Record& record, std::string_view standard, int digit, std::string_view prefix,
                          std::string_view next) {
    if (digit < 0 || digit > 9) return;
    for (std::string_view reading : DigitReadings[static_cast<std::size_t>(digit)]) {
      if (reading.empty()) continue;
      std::string miss = std::string(prefix) + std::string(reading) + (next.empty() ? "" : "-" + std::string(next));
      if (miss == standard) continue;
      AddMiss(record, miss, Braced(miss) + " is said " + Braced(standard));
    }
  }

  // One said where a number has none, or left out where it has one: 100 いちひゃく, 10000 まん.
  static void IchiMisses(Record& record, std::string_view standard, Place place, bool unitFollows) {
    const std::string_view one = PlaceWords[Units][0].kana;
    if (place == Units) {
      const std::vector<std::string_view> parts = PartsOf(standard);
      if (unitFollows && parts.size() == 2) {
        AddMiss(record, std::string(parts[1]), Braced(one) + " is said before " + Braced(parts[1]));
      }
      return;
    }
    const std::string rule = Braced(one) + " is not said before " + Braced(PartsOf(standard).front());
    AddMiss(record, std::string(one) + "-" + std::string(standard), rule);
    if (Doublable(standard)) {
      const std::vector<std::string> after = FirstSoundForms(standard, true);
      AddMiss(record, DoubledWord(one) + "-" + after.back(), rule);
    }
  }

  // Every combination of the slots' forms but the standard one, the first slot's changing fastest.
  std::vector<std::string> AcceptedLines() const {
    std::vector<std::string> lines;
    if (slotCount_ == 0) return lines;
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < slotCount_; ++i) combinations *= slots_[i].count + 1;
    lines.reserve(combinations - 1);
    std::array<std::size_t, MostSlots> form = {};
    const std::string_view standard = text_.View(0, text_.size);
    while (true) {
      std::size_t wheel = 0;
      while (wheel < slotCount_ && ++form[wheel] == slots_[wheel].count + 1) form[wheel++] = 0;
      if (wheel == slotCount_) break;
      std::string line;
      line.reserve(standard.size() + Capacity - text_.stashed);
      std::size_t from = 0;
      for (std::size_t i = 0; i < slotCount_; ++i) {
        const Slot& slot = slots_[i];
        line.append(standard.substr(from, slot.at - from));
        line.append(form[i] == 0 ? standard.substr(slot.at, slot.size) : slot.Form(form[i] - 1));
        from = slot.at + slot.size;
      }
      line.append(standard.substr(from));
      lines.push_back(std::move(line));
    }
    return lines;
  }

  static constexpr std::size_t SmallTsuBytes = 3;  // the last kana of a word, which a small っ replaces

  Buffer text_;
  std::array<Slot, MostSlots> slots_;
  std::size_t slotCount_ = 0;
  std::vector<Record>* records_;
  std::vector<std::size_t>* starts_ = nullptr;
};

// --- Parsing each topic's text ---

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

int ValueOf(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// What a text of a topic holds, once parsed: up to two numbers and their followers (indices in FollowerTables).
struct Parsed {
  Kind kind;
  std::array<std::string_view, 2> numbers = {};
  std::array<std::size_t, 2> followers = {NoFollower, NoFollower};
  std::size_t count = 0;
};

// Blanks, at most one plus sign, then digits to the end; above `bound` significant digits is too large.
Parsed ParsePlain(std::string_view text, std::size_t bound, std::size_t follower) {
  text = WithoutBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return {Kind::NotANumber};
  std::size_t first = text.size();  // the first significant digit
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return {Kind::NotANumber};
    if (text[i] != '0' && first == text.size()) first = i;
  }
  if (text.size() - first > bound) return {Kind::TooLarge};
  return {Kind::Reading, {text.substr(first)}, {follower, NoFollower}, 1};
}

// "H:MM", 0:00 to 23:59; the minutes are not read when they are 0.
Parsed ParseTime(std::string_view text) {
  const std::string_view time = WithoutBlanks(text);
  if (time.size() < 4 || time.size() > 5 || time[time.size() - 3] != ':') return {Kind::NotANumber};
  const std::string_view hour = time.substr(0, time.size() - 3);
  const std::string_view minute = time.substr(time.size() - 2);
  if (!AllDigits(hour) || !AllDigits(minute)) return {Kind::NotANumber};
  // A time past 23:59 is no time of the day: not a time, not too large.
  if (ValueOf(hour) > Hours.most || ValueOf(minute) > Minutes.most) return {Kind::NotANumber};
  if (ValueOf(minute) == 0) return {Kind::Reading, {hour}, {HoursAt, NoFollower}, 1};
  return {Kind::Reading, {hour, minute}, {HoursAt, MinutesAt}, 2};
}

// "M/D", a day some year has.
Parsed ParseDate(std::string_view text) {
  const std::string_view date = WithoutBlanks(text);
  const std::size_t slash = date.find('/');
  if (slash != 1 && slash != 2) return {Kind::NotANumber};
  const std::string_view month = date.substr(0, slash);
  const std::string_view day = date.substr(slash + 1);
  if (day.empty() || day.size() > 2 || !AllDigits(month) || !AllDigits(day)) return {Kind::NotANumber};
  // A day that is in no month of the year (0/1, 13/1, 2/30, 4/31) is not a date.
  const int m = ValueOf(month);
  const int d = ValueOf(day);
  if (d < 1 || d > DaysInMonth(m)) return {Kind::NotANumber};
  return {Kind::Reading, {month, day}, {MonthsAt, DaysAt}, 2};
}

// Digits, then a counter of the table up to the end.
Parsed ParseCount(std::string_view text) {
  text = WithoutBlanks(text);
  std::size_t digitCount = 0;
  while (digitCount < text.size() && IsDigit(text[digitCount])) ++digitCount;
  if (digitCount == 0) return {Kind::NotANumber};
  std::string_view rest = text.substr(digitCount);
  for (const auto& [spelling, row] : CounterSpellings) {
    if (rest == spelling) rest = row;
  }
  const auto counter =
      std::find_if(Counters.begin(), Counters.end(), [rest](const Follower& row) { return row.text == rest; });
  if (counter == Counters.end()) return {Kind::NotANumber};
  std::string_view digits = text.substr(0, digitCount);
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty()) return {Kind::NotANumber};  // 0 counts nothing
  if (digits.size() > CountDigits || ValueOf(digits) > counter->most) return {Kind::TooLarge};
  return {Kind::Reading, {digits}, {CountersAt + static_cast<std::size_t>(counter - Counters.begin()), NoFollower}, 1};
}

// Whether `topic` is one of the enumeration's: the switch names each (-Wswitch: an error, with warnings as errors,
// for a topic added and not named).
constexpr bool IsTopic(Topic topic) {
  switch (topic) {
    case Topic::Number:
    case Topic::LargeNumber:
    case Topic::Price:
    case Topic::Time:
    case Topic::Date:
    case Topic::Counter:
      return true;
  }
  return false;
}
// kEveryTopic holds each topic at its value, so once each in order, and no topic follows its last: every topic.
static_assert(
    [] {
      for (std::size_t i = 0; i < kEveryTopic.size(); ++i) {
        if (kEveryTopic[i].topic != static_cast<Topic>(i) || kEveryTopic[i].name.empty()) return false;
      }
      return !IsTopic(static_cast<Topic>(kEveryTopic.size()));
    }(),
    "kEveryTopic lists every Topic once, in the enumeration's order");

// The one parse of each topic's form.
Parsed Parse(std::string_view text, Topic topic) {
  switch (topic) {
    case Topic::Number:
      return ParsePlain(text, NumberDigits, NoFollower);
    case Topic::LargeNumber:
      return ParsePlain(text, LargeDigits, NoFollower);
    case Topic::Price:
      return ParsePlain(text, LargeDigits, YenAt);
    case Topic::Time:
      return ParseTime(text);
    case Topic::Date:
      return ParseDate(text);
    case Topic::Counter:
      return ParseCount(text);
  }
  return {Kind::NotANumber};  // only a cast makes another Topic
}

template <Script S, bool Recording>
void WalkParsed(Walk<S, Recording>& walk, const Parsed& parsed) {
  for (std::size_t i = 0; i < parsed.count; ++i) {
    if (i != 0) walk.Separate();
    walk.Number(parsed.numbers[i], parsed.followers[i]);
  }
}

template <Script S>
ReadingOutcome ReadParsed(const Parsed& parsed) {
  if (parsed.kind != Kind::Reading) return {parsed.kind, {}};
  Walk<S, false> walk;
  WalkParsed(walk, parsed);
  return walk.Finish();
}

template <Script S>
std::vector<std::size_t> WordStartsOf(const Parsed& parsed) {
  std::vector<std::size_t> starts;
  if (parsed.kind != Kind::Reading) return starts;
  Walk<S, false> walk;
  walk.NoteWordStarts(&starts);
  WalkParsed(walk, parsed);
  return starts;
}

// `inScript.template operator()<S>()` for the S that `script` names: romaji, also for a
// Script made by a cast.
template <class F>
auto InScript(Script script, const F& inScript) {
  switch (script) {
    case Script::Hiragana:
      return inScript.template operator()<Script::Hiragana>();
    case Script::Kanji:
      return inScript.template operator()<Script::Kanji>();
    case Script::Romaji:
      break;
  }
  return inScript.template operator()<Script::Romaji>();
}

ReadingOutcome Read(std::string_view text, Script script, Topic topic) {
  const Parsed parsed = Parse(text, topic);
  return InScript(script, [&parsed]<Script S>() { return ReadParsed<S>(parsed); });
}

// --- Pieces ---

std::string Joinless(std::string_view kana) {
  std::string text(kana);
  text.resize(WithoutJoins(text.data(), text.size()));
  return text;
}
std::string Romaji(std::string_view kana) {
  std::string text(kana);
  text.resize(ToRomaji(text.data(), text.size()));
  return text;
}

// The parts of a form between its joins.
std::vector<std::string_view> PartsOf(std::string_view kana) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= kana.size(); ++i) {
    if (i == kana.size() || kana[i] == '-' || kana[i] == ' ') {
      parts.push_back(kana.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// A word of kana with joins in a script's letters: hiragana without the joins, or romaji. A part that ends in a
// small っ is written with the consonant of `next`, the part after it ("ろっ" before "ぴゃく" is "rop").
std::string InLetters(bool romaji, std::string_view kana, std::string_view next) {
  if (!romaji) return Joinless(kana);
  if (!kana.ends_with("っ") || next.empty()) return Romaji(kana);
  std::string both = Romaji(std::string(kana) + "-" + std::string(next));
  return both.substr(0, both.rfind('-'));
}

// "ひゃく becomes びゃく after さん: さんびゃく" from the parts that differ, in hiragana or in romaji ("hyaku becomes
// byaku after san: san-byaku").
std::string Describe(Change change, std::string_view standard, std::string_view plain, bool romaji) {
  const std::string whole = InLetters(romaji, standard, {});
  const std::vector<std::string_view> is = PartsOf(standard);
  const std::vector<std::string_view> was = PartsOf(plain);
  const auto part = [romaji](const std::vector<std::string_view>& parts, std::size_t i) {
    return InLetters(romaji, parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string_view());
  };
  std::string told;
  if ((change == Change::VoicingAfterN || change == Change::Gemination) && is.size() == was.size()) {
    for (std::size_t i = 0; i < is.size(); ++i) {
      if (is[i] == was[i]) continue;
      if (!told.empty()) told += ", and ";
      told += part(was, i) + " becomes " + part(is, i);
      if (change == Change::VoicingAfterN && i > 0) told += " after " + part(is, i - 1);
      if (change == Change::Gemination && i + 1 < is.size() && is[i].ends_with("っ")) {
        told += " before " + part(is, i + 1);
      }
    }
  }
  if (told.empty()) {
    const std::string undone = InLetters(romaji, plain, {});
    switch (change) {
      case Change::SpecialWord:
        told = "a word of its own, not " + undone;
        break;
      case Change::CounterForm:
        told = undone + " is said " + whole;
        break;
      case Change::NoChange:
        told = whole + " has other forms as right";
        break;
      default:
        told = undone + " becomes " + whole;
        break;
    }
  }
  return told + ": " + whole;
}

// A reading in one script with its changed words and the other forms of each.
struct Recorded {
  std::string text;
  std::vector<Record> records;
  std::vector<std::vector<std::string>> forms;   // by record
  std::vector<std::vector<std::string>> others;  // by record: the forms only the judge takes
};

template <Script S>
Recorded RecordReading(const Parsed& parsed) {
  Recorded recorded;
  Walk<S, true> walk(&recorded.records);
  WalkParsed(walk, parsed);
  const Buffer& text = walk.Text();
  std::vector<Record>& records = recorded.records;
  // Every slot is a piece: merged with the change written at its place, or a piece of its own.
  for (std::size_t i = 0; i < walk.SlotCount(); ++i) {
    const Slot& slot = walk.SlotAt(i);
    const auto same =
        std::find_if(records.begin(), records.end(), [&slot](const Record& record) { return record.at == slot.at; });
    if (same == records.end()) {
      const std::string word(text.View(slot.at, slot.size));
      records.push_back(Record{slot.at, slot.size, Change::NoChange, word, word, {}});
    } else {
      same->size = slot.size;
    }
  }
  std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.at < b.at; });
  for (const Record& record : records) {
    std::vector<std::string>& forms = recorded.forms.emplace_back();
    for (std::size_t i = 0; i < walk.SlotCount(); ++i) {
      const Slot& slot = walk.SlotAt(i);
      if (slot.at != record.at) continue;
      for (std::size_t f = 0; f < slot.count; ++f) forms.emplace_back(slot.Form(f));
    }
    std::vector<std::string>& others = recorded.others.emplace_back();
    for (const std::string& other : record.others) {
      others.push_back(S == Script::Romaji ? Romaji(other) : Joinless(other));
    }
  }
  recorded.text = text.View(0, text.size);
  return recorded;
}

}  // namespace

ReadingPieces ReadPieces(std::string_view text, Topic topic) {
  const Parsed parsed = Parse(text, topic);
  if (parsed.kind != Kind::Reading) return {parsed.kind, {}, {}, {}};
  // The same walk in both scripts notes the same words in the same order.
  Recorded kana = RecordReading<Script::Hiragana>(parsed);
  Recorded romaji = RecordReading<Script::Romaji>(parsed);
  ReadingPieces pieces{Kind::Reading, kana.text, romaji.text, {}};
  for (std::size_t i = 0; i < kana.records.size() && i < romaji.records.size(); ++i) {
    const Record& inKana = kana.records[i];
    const Record& inRomaji = romaji.records[i];
    ReadingPiece piece{};
    piece.hiraganaAt = inKana.at;
    piece.hiraganaSize = inKana.size;
    piece.hiragana = kana.text.substr(inKana.at, inKana.size);
    piece.romajiAt = inRomaji.at;
    piece.romajiSize = inRomaji.size;
    piece.romaji = romaji.text.substr(inRomaji.at, inRomaji.size);
    piece.acceptedHiragana = std::move(kana.forms[i]);
    piece.acceptedRomaji = std::move(romaji.forms[i]);
    piece.alsoRightHiragana = std::move(kana.others[i]);
    piece.alsoRightRomaji = std::move(romaji.others[i]);
    piece.undoneHiragana = Joinless(inKana.plain);
    piece.undoneRomaji = inKana.change == Change::NoChange ? piece.romaji : Romaji(inKana.plain);
    piece.change = inKana.change;
    piece.description = Describe(inKana.change, inKana.kana, inKana.plain, false);
    piece.descriptionRomaji = Describe(inKana.change, inKana.kana, inKana.plain, true);
    if (!inKana.rule.empty()) {
      piece.description = Rendered(inKana.rule, false) + ": " + InLetters(false, inKana.kana, {});
      piece.descriptionRomaji = Rendered(inKana.rule, true) + ": " + InLetters(true, inKana.kana, {});
    }
    for (const auto& [miss, rule] : inKana.misses) {
      piece.nearMisses.push_back({Joinless(miss), Romaji(miss), Rendered(rule, false), Rendered(rule, true)});
    }
    piece.source = inKana.source;
    pieces.pieces.push_back(std::move(piece));
  }
  return pieces;
}

namespace {

// The rule's words of a description: without the example that ends it.
std::string RuleOf(std::string_view description, std::string_view example) {
  std::string rule(description);
  const std::string tail = ": " + std::string(example);
  if (rule.ends_with(tail)) rule.resize(rule.size() - tail.size());
  return rule;
}

// A change a learner can miss: a piece with a change whose undone form is not right anyway (ななじ beside しちじ).
bool Missable(const ReadingPiece& piece) {
  if (piece.change == Change::NoChange || piece.undoneHiragana.empty()) return false;
  return std::find(piece.acceptedHiragana.begin(), piece.acceptedHiragana.end(), piece.undoneHiragana) ==
         piece.acceptedHiragana.end();
}

// Whether a verdict's `missed` names the change of `piece`: its rule or one of its near misses' rules, in either
// script ("hyaku becomes byaku after san" for a romaji answer).
bool NamesPiece(std::string_view missed, const ReadingPiece& piece) {
  const auto named = [missed](const std::string& rule) {
    return !rule.empty() && missed.find(rule + ": ") != std::string_view::npos;
  };
  if (named(RuleOf(piece.description, piece.hiragana)) || named(RuleOf(piece.descriptionRomaji, piece.romaji))) {
    return true;
  }
  return std::any_of(piece.nearMisses.begin(), piece.nearMisses.end(),
                     [&named](const NearMiss& miss) { return named(miss.rule) || named(miss.ruleRomaji); });
}

// The changes of the pieces `keep` takes, each once, in their words without the example.
template <class Keep>
std::vector<std::string> ChangesOf(std::string_view numberText, Topic topic, const Keep& keep) {
  std::vector<std::string> changes;
  for (const ReadingPiece& piece : ReadPieces(numberText, topic).pieces) {
    if (!Missable(piece) || !keep(piece)) continue;
    std::string change = RuleOf(piece.description, piece.hiragana);
    if (std::find(changes.begin(), changes.end(), change) == changes.end()) changes.push_back(std::move(change));
  }
  return changes;
}

}  // namespace

std::vector<std::string> SoundChanges(std::string_view numberText, Topic topic) {
  return ChangesOf(numberText, topic, [](const ReadingPiece&) { return true; });
}

std::vector<std::string> MissedSoundChanges(std::string_view numberText, Topic topic, std::string_view missed) {
  if (missed.empty()) return {};
  return ChangesOf(numberText, topic, [missed](const ReadingPiece& piece) { return NamesPiece(missed, piece); });
}

std::string_view DescribeChange(Change change) {
  switch (change) {
    case Change::VoicingAfterN:
      return "voicing after ん: h becomes b or p, k becomes g";
    case Change::Gemination:
      return "gemination: the word's last sound becomes a small っ and doubles the next";
    case Change::SpecialWord:
      return "a count with a word of its own";
    case Change::CounterForm:
      return "a number said another way before this counter";
    case Change::NoChange:
      break;
  }
  return "other forms as right";
}

ReadingOutcome ReadNumberText(std::string_view numberText) {
  return ReadParsed<Script::Romaji>(Parse(numberText, Topic::Number));
}

ReadingOutcome ReadNumberText(std::string_view numberText, Script script) {
  return Read(numberText, script, Topic::Number);
}

ReadingOutcome ReadNumberText(std::string_view numberText, Script script, Topic topic) {
  return Read(numberText, script, topic);
}

std::vector<std::size_t> ReadingWordStarts(std::string_view numberText, Script script, Topic topic) {
  const Parsed parsed = Parse(numberText, topic);
  return InScript(script, [&parsed]<Script S>() { return WordStartsOf<S>(parsed); });
}

std::span<const CounterEntry> CounterList() {
  static constexpr auto entries = [] {
    std::array<CounterEntry, Counters.size()> list = {};
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Follower& row = Counters[i];
      list[i] = {row.text, row.kana, row.counts, row.family, row.most};
    }
    return list;
  }();
  return entries;
}

std::string_view DescribeFamily(SoundFamily family) {
  for (const FamilyRules& rules : Families) {
    if (rules.family == family) return rules.about;
  }
  return {};
}

std::string DescribeCounter(std::string_view counterText) {
  const auto row = std::find_if(Counters.begin(), Counters.end(),
                                [counterText](const Follower& counter) { return counter.text == counterText; });
  if (row == Counters.end()) return {};
  std::string own;
  // Words of their own first (whole counts), then the last words read another way.
  for (const bool whole : {true, false}) {
    for (const Special& special : row->special) {
      if (special.adds || special.whole != whole) continue;
      if (!own.empty()) own += ", ";
      own += std::to_string(special.count) + " " + Joinless(special.kana.standard);
    }
  }
  std::string rule(DescribeFamily(row->family));
  if (row->family == SoundFamily::Native && row->most > 10) {
    rule = "the number, then " + std::string(row->kana);
  } else if (row->family == SoundFamily::NoChange) {
    rule = "no change of sound";
  }
  const FamilyRules& rules = RulesOf(row->family);
  if (rules.doubles != 0 && rules.afterSan == Voice::Kept && StartsWithH(row->kana)) rule += " (an h becomes p)";
  if (own.empty()) return rule;
  if (row->family == SoundFamily::Native && row->most <= 10) return own;  // every count a word of its own
  return own + "; otherwise " + rule;
}

std::span<const std::string_view> GroupUnitWords(Script script) {
  static const std::array<std::string, 3> romajiText = [] {
    std::array<std::string, 3> words;
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = Romaji("-" + std::string(GroupUnits[i].kana));
    return words;
  }();
  static const std::array<std::string_view, 3> romaji = {romajiText[0], romajiText[1], romajiText[2]};
  static constexpr std::array<std::string_view, 3> hiragana = {GroupUnits[0].kana, GroupUnits[1].kana,
                                                               GroupUnits[2].kana};
  static constexpr std::array<std::string_view, 3> kanji = {GroupUnits[0].text, GroupUnits[1].text, GroupUnits[2].text};
  return script == Script::Hiragana ? std::span(hiragana)
         : script == Script::Kanji  ? std::span(kanji)
                                    : std::span(romaji);
}

}  // namespace reading
