// The one reading engine: each topic's text parsed once, then one walk over groups of up to four digits that writes
// the words of reading/Words.h and its tables, the sound changes picked by what follows each group's last word. It
// reads characters and never converts a long text to an integer.
//
// The walk writes kana with joins (or kanji) into one buffer on the stack. Hiragana takes the joins out, romaji is
// transliterated in place (reading/Kana.h), and the reading becomes one string at its exact length. A word with
// other accepted forms is a slot; the accepted readings are every other combination of the slots' forms.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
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
  std::size_t follower = LongestFollower(Yen);
  for (const Follower& unit : GroupUnits) follower = std::max(follower, LongestFollower(unit));
  for (const Follower& counter : Counters) follower = std::max(follower, LongestFollower(counter));
  for (const Follower* unit : {&Hours, &Minutes, &Months, &Days}) follower = std::max(follower, LongestFollower(*unit));
  return words + follower + 1;
}
constexpr std::size_t Capacity = (GroupUnits.size() + 1) * LongestGroup() + ZeroWord.kana.size() + 8;
constexpr std::size_t AlternativeCapacity = 2 * LongestGroup();

// --- The buffer and the slots ---

struct Buffer {
  std::array<char, Capacity> bytes;
  std::size_t size = 0;

  void Append(std::string_view piece) {
    std::memcpy(bytes.data() + size, piece.data(), piece.size());
    size += piece.size();
  }
  std::string_view View(std::size_t at, std::size_t length) const { return {bytes.data() + at, length}; }
};

// Another form of the words at [at, at + size) of the buffer.
struct Alternative {
  std::array<char, AlternativeCapacity> bytes;
  std::size_t size;
};

struct Slot {
  std::size_t at;
  std::size_t size;
  std::size_t count;
  std::array<Alternative, 3> forms;

  void Add(std::string_view first, std::string_view second = {}, std::string_view third = {}) {
    Alternative& form = forms[count++];
    form.size = 0;
    for (std::string_view piece : {first, second, third}) {
      if (piece.empty()) continue;  // a form of fewer pieces: no bytes, and perhaps no pointer
      std::memcpy(form.bytes.data() + form.size, piece.data(), piece.size());
      form.size += piece.size();
    }
  }
  std::string_view Form(std::size_t i) const { return {forms[i].bytes.data(), forms[i].size}; }
};
constexpr std::size_t MostSlots = 2;  // a time's or a date's two numbers

// A word changed from its plain form, for the pieces.
struct Record {
  std::size_t at;
  std::size_t size;
  Change change;
  std::string plain;  // kana with joins
  std::string_view source;
};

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

// --- The walk ---

template <Script S, bool Recording>
class Walk {
 public:
  explicit Walk(std::vector<Record>* records = nullptr) : records_(records) {}

  // Between two numbers of a reading (a time's hour and minutes): a blank in romaji.
  void Separate() {
    if constexpr (S != Script::Kanji) text_.Append(" ");
  }

  // Writes the number of `digits` (digits only, leading zeros allowed, at most LargeDigits significant), followed by
  // `last` if there is one.
  void Number(std::string_view digits, const Follower* last) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    const std::size_t countAt = text_.size;
    const std::size_t slotsBefore = slotCount_;
    int value = -1;  // the value when a follower may have words of its own for it
    if (last != nullptr && digits.size() <= CountDigits) {
      value = 0;
      for (char c : digits) value = value * 10 + (c - '0');
      for (const Special& special : last->special) {
        if (special.whole && !special.adds && special.count == value) {
          WriteSpecial(special, ZeroWord, *last, digits);
          return;
        }
      }
    }
    if (digits.empty()) {
      Word(ZeroWord);
      if (last != nullptr) Follow(*last);
      return;
    }

    bool lastGroupSilent = true;
    const std::size_t groups = (digits.size() + GroupDigits - 1) / GroupDigits;
    std::size_t begin = 0;
    std::size_t end = (digits.size() + GroupDigits - 1) % GroupDigits + 1;
    for (std::size_t group = groups; group-- > 0; begin = end, end += GroupDigits) {
      std::array<int, PlaceCount> digit = {};  // by Place
      for (std::size_t i = begin; i < end; ++i) digit[end - 1 - i] = digits[i] - '0';
      std::size_t lowest = Units;
      while (lowest < PlaceCount && digit[lowest] == 0) ++lowest;
      if (lowest == PlaceCount) continue;  // a group of zeros is silent, unit and all

      for (std::size_t place = PlaceCount; place-- > lowest + 1;) {
        if (digit[place] != 0) Word(PlaceWords[place][static_cast<std::size_t>(digit[place] - 1)]);
      }
      const Follower* follower = group == 0 ? last : &GroupUnits[group - 1];
      if (follower == nullptr) {
        Word(PlaceWords[lowest][static_cast<std::size_t>(digit[lowest] - 1)]);
      } else {
        LastWord(static_cast<Place>(lowest), digit[lowest], *follower);
      }
      lastGroupSilent = group != 0;
    }
    if (last != nullptr && lastGroupSilent) Follow(*last);

    if (value >= 0) {
      for (const Special& special : last->special) {
        if (special.whole && special.adds && special.count == value) AddWhole(special, countAt, slotsBefore);
      }
    }
  }

  // The reading: the standard one and the accepted ones.
  ReadingOutcome Finish() {
    if constexpr (S == Script::Kanji) {
      return {Kind::Reading, std::string(text_.View(0, text_.size))};
    } else {
      std::vector<std::string> accepted = AcceptedLines();
      return {Kind::Reading, Convert(text_.bytes.data(), text_.size), std::move(accepted)};
    }
  }

  const Buffer& Text() const { return text_; }
  std::size_t SlotCount() const { return slotCount_; }
  const Slot& SlotAt(std::size_t i) const { return slots_[i]; }

  // The kana of a line with joins in the script: joins out for hiragana, transliterated for romaji.
  static std::string Convert(char* bytes, std::size_t size) {
    const std::size_t length = S == Script::Romaji ? ToRomaji(bytes, size) : WithoutJoins(bytes, size);
    return std::string(bytes, length);
  }

 private:
  void Append(std::string_view piece) { text_.Append(piece); }

  // A blank before a word that is not the first (none in kanji).
  void Space() {
    if (text_.size != 0 && text_.bytes[text_.size - 1] != ' ') Append(" ");
  }

  Slot& NewSlot(std::size_t at, std::size_t size) {
    Slot& slot = slots_[slotCount_++];
    slot.at = at;
    slot.size = size;
    slot.count = 0;
    return slot;
  }

  // A word on its own, after a blank when it is not the first.
  void Word(const PlaceWord& word) {
    if constexpr (S == Script::Kanji) {
      Append(word.kanji);
    } else {
      Space();
      const std::size_t at = text_.size;
      Append(word.kana);
      if constexpr (Recording) {
        if (word.change != Change::None) Note(at, word.change, std::string(word.plain), {});
      }
    }
  }

  // A follower after a silent group (10000円 いちまんえん) or after 0 (ゼロえん): unchanged.
  void Follow(const Follower& follower) {
    if constexpr (S == Script::Kanji) {
      Append(follower.text);
    } else {
      Append("-");
      Append(follower.kana);
    }
  }

  // The follower's kana after a word, its first sound voiced (b, g) or made p.
  void AppendFollower(std::string_view kana, Voice voice) {
    const std::size_t at = text_.size;
    Append(kana);
    if (voice == Voice::P && StartsWithH(kana)) text_.bytes[at + 2] = static_cast<char>(text_.bytes[at + 2] + 2);
    if (voice == Voice::Voiced && StartsVoiceable(kana)) {
      text_.bytes[at + 2] = static_cast<char>(text_.bytes[at + 2] + 1);
    }
  }

  // The last word of a group, `digit` in `place`, with what follows it.
  void LastWord(Place place, int digit, const Follower& follower) {
    const PlaceWord& word = PlaceWords[place][static_cast<std::size_t>(digit - 1)];
    const int key = digit * PlaceValue[place];
    const Special* adds = nullptr;
    for (const Special& special : follower.special) {
      if (special.whole || special.count != key) continue;
      if (!special.adds) {
        WriteSpecial(special, word, follower, {});
        return;
      }
      adds = &special;
    }
    if constexpr (S == Script::Kanji) {
      Append(word.kanji);
      Append(follower.text);
    } else {
      Space();
      const std::size_t at = text_.size;
      const FamilyRules& rules = RulesOf(follower.family);
      const unsigned bit = place == Units ? 1U << digit : place == Tens ? TensBit : place == Hundreds ? HundredsBit : 0;
      const bool doubles = (rules.doubles & bit) != 0;
      Voice voice = Voice::Kept;
      std::string_view stem;  // a doubled ten: the word before its じゅう
      if (doubles) {
        if (place == Tens) {
          stem = word.kana.substr(0, word.kana.size() - Ten.size());
          Append(stem);
          Append(TenDoubled.standard);
        } else {
          Append(word.kana.substr(0, word.kana.size() - SmallTsuBytes));
          Append("っ");
        }
        Append("-");
        AppendFollower(follower.kana, Voice::P);
      } else {
        Append(word.kana);
        Append("-");
        if (word.kana.ends_with("ん")) {
          voice = place == Thousands ? rules.afterThousands
                  : place != Units   ? Voice::Kept
                  : digit == 3       ? rules.afterSan
                  : digit == 4       ? rules.afterYon
                                     : Voice::Kept;
        }
        AppendFollower(follower.kana, voice);
      }
      const std::size_t size = text_.size - at;
      const std::string_view changedFollower = text_.View(text_.size - follower.kana.size(), follower.kana.size());
      Slot* slot = nullptr;
      const auto slotHere = [&]() -> Slot& {
        if (slot == nullptr) slot = &NewSlot(at, size);
        return *slot;
      };
      if (doubles && place == Tens) slotHere().Add(stem, TenDoubled.accepted, "-");
      if (slot != nullptr) {
        // The follower goes after the accepted ten as it does after the standard one.
        Alternative& form = slot->forms[slot->count - 1];
        std::memcpy(form.bytes.data() + form.size, changedFollower.data(), changedFollower.size());
        form.size += changedFollower.size();
      }
      if (voice != Voice::Kept && rules.unvoicedAccepted) slotHere().Add(word.kana, "-", follower.kana);
      if (adds != nullptr) {
        for (std::size_t i = 0; i < adds->kana.Count(); ++i) slotHere().Add(adds->kana[i]);
      }
      if constexpr (Recording) {
        const Change change = doubles ? Change::Gemination : voice != Voice::Kept ? Change::VoicingAfterN : word.change;
        if (change != Change::None) {
          Note(at, change, std::string(PlainOf(word)) + "-" + std::string(follower.kana),
               adds != nullptr ? adds->source : std::string_view());
        }
      }
    }
  }

  // A word the follower lists for itself: a whole count (`digits` its digits) or a last word (`word`).
  void WriteSpecial(const Special& special, const PlaceWord& word, const Follower& follower, std::string_view digits) {
    if constexpr (S == Script::Kanji) {
      if (!special.kanji.empty()) {
        Append(special.kanji);
      } else {
        Append(word.kanji);
        Append(follower.text);
      }
    } else {
      Space();
      const std::size_t at = text_.size;
      Append(special.kana.standard);
      if (special.kana.Count() > 1) {
        Slot& slot = NewSlot(at, text_.size - at);
        for (std::size_t i = 1; i < special.kana.Count(); ++i) slot.Add(special.kana[i]);
      }
      if constexpr (Recording) {
        std::string plain(special.plain);
        if (plain.empty())
          plain = (special.whole ? PlainCount(digits) : std::string(PlainOf(word))) + "-" + std::string(follower.kana);
        Note(at, special.change, std::move(plain), special.source);
      }
    }
  }

  // A form accepted beside the rules' reading of a whole count (9:30 はん): the count becomes one slot.
  void AddWhole(const Special& special, std::size_t countAt, std::size_t slotsBefore) {
    if constexpr (S != Script::Kanji) {
      if (text_.bytes[countAt] == ' ') ++countAt;
      if (slotCount_ == slotsBefore) NewSlot(countAt, text_.size - countAt);
      Slot& slot = slots_[slotCount_ - 1];
      if (slot.at != countAt) {
        // The words before the slot's go before each of its forms.
        const std::string_view before = text_.View(countAt, slot.at - countAt);
        for (std::size_t i = 0; i < slot.count; ++i) {
          Alternative& form = slot.forms[i];
          std::memmove(form.bytes.data() + before.size(), form.bytes.data(), form.size);
          std::memcpy(form.bytes.data(), before.data(), before.size());
          form.size += before.size();
        }
        slot.size += slot.at - countAt;
        slot.at = countAt;
      }
      for (std::size_t i = 0; i < special.kana.Count(); ++i) slot.Add(special.kana[i]);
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

  void Note(std::size_t at, Change change, std::string plain, std::string_view source) {
    records_->push_back(Record{at, text_.size - at, change, std::move(plain), source});
  }

  // Every combination of the slots' forms but the standard one, the first slot's changing fastest.
  std::vector<std::string> AcceptedLines() const {
    std::vector<std::string> lines;
    if (slotCount_ == 0) return lines;
    std::array<std::size_t, MostSlots> form = {};
    const std::string_view standard = text_.View(0, text_.size);
    while (true) {
      std::size_t wheel = 0;
      while (wheel < slotCount_ && ++form[wheel] == slots_[wheel].count + 1) form[wheel++] = 0;
      if (wheel == slotCount_) break;
      Buffer line;
      std::size_t from = 0;
      for (std::size_t i = 0; i < slotCount_; ++i) {
        const Slot& slot = slots_[i];
        line.Append(standard.substr(from, slot.at - from));
        line.Append(form[i] == 0 ? standard.substr(slot.at, slot.size) : slot.Form(form[i] - 1));
        from = slot.at + slot.size;
      }
      line.Append(standard.substr(from));
      lines.push_back(Convert(line.bytes.data(), line.size));
    }
    return lines;
  }

  static constexpr std::size_t SmallTsuBytes = 3;  // the last kana of a word, which a small っ replaces

  Buffer text_;
  std::array<Slot, MostSlots> slots_;
  std::size_t slotCount_ = 0;
  std::vector<Record>* records_;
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

// What a text of a topic holds, once parsed: up to two numbers and their followers.
struct Parsed {
  Kind kind;
  std::array<std::string_view, 2> numbers = {};
  std::array<const Follower*, 2> followers = {};
  std::size_t count = 0;
};

// Blanks, at most one plus sign, then digits to the end; above `bound` significant digits is too large.
Parsed ParsePlain(std::string_view text, std::size_t bound, const Follower* follower) {
  text = WithoutBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !AllDigits(text)) return {Kind::NotANumber};
  std::string_view significant = text;
  while (!significant.empty() && significant.front() == '0') significant.remove_prefix(1);
  if (significant.size() > bound) return {Kind::TooLarge};
  return {Kind::Reading, {significant}, {follower}, 1};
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
  if (ValueOf(minute) == 0) return {Kind::Reading, {hour}, {&Hours}, 1};
  return {Kind::Reading, {hour, minute}, {&Hours, &Minutes}, 2};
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
  return {Kind::Reading, {month, day}, {&Months, &Days}, 2};
}

// Digits, then a counter of the table up to the end.
Parsed ParseCount(std::string_view text) {
  text = WithoutBlanks(text);
  std::size_t digitCount = 0;
  while (digitCount < text.size() && IsDigit(text[digitCount])) ++digitCount;
  if (digitCount == 0) return {Kind::NotANumber};
  const std::string_view rest = text.substr(digitCount);
  const auto counter =
      std::find_if(Counters.begin(), Counters.end(), [rest](const Follower& row) { return row.text == rest; });
  if (counter == Counters.end()) return {Kind::NotANumber};
  std::string_view digits = text.substr(0, digitCount);
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty()) return {Kind::NotANumber};  // 0 counts nothing
  if (digits.size() > CountDigits || ValueOf(digits) > counter->most) return {Kind::TooLarge};
  return {Kind::Reading, {digits}, {&*counter}, 1};
}

// The one parse of each topic's form.
Parsed Parse(std::string_view text, Topic topic) {
  switch (topic) {
    case Topic::Number:
      return ParsePlain(text, NumberDigits, nullptr);
    case Topic::LargeNumber:
      return ParsePlain(text, LargeDigits, nullptr);
    case Topic::Price:
      return ParsePlain(text, LargeDigits, &Yen);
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

ReadingOutcome Read(std::string_view text, Script script, Topic topic) {
  const Parsed parsed = Parse(text, topic);
  switch (script) {
    case Script::Hiragana:
      return ReadParsed<Script::Hiragana>(parsed);
    case Script::Kanji:
      return ReadParsed<Script::Kanji>(parsed);
    case Script::Romaji:
      break;
  }
  return ReadParsed<Script::Romaji>(parsed);  // romaji, also for a Script made by a cast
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

// "ひゃく becomes びゃく after さん: さんびゃく" from the parts that differ.
std::string Describe(Change change, std::string_view standard, std::string_view plain) {
  const std::string whole = Joinless(standard);
  const std::vector<std::string_view> is = PartsOf(standard);
  const std::vector<std::string_view> was = PartsOf(plain);
  std::string told;
  if ((change == Change::VoicingAfterN || change == Change::Gemination) && is.size() == was.size()) {
    for (std::size_t i = 0; i < is.size(); ++i) {
      if (is[i] == was[i]) continue;
      if (!told.empty()) told += ", and ";
      told += std::string(was[i]) + " becomes " + std::string(is[i]);
      if (change == Change::VoicingAfterN && i > 0) told += " after " + std::string(is[i - 1]);
      if (change == Change::Gemination && i + 1 < is.size() && is[i].ends_with("っ")) {
        told += " before " + std::string(is[i + 1]);
      }
    }
  }
  if (told.empty()) {
    const std::string undone = Joinless(plain);
    switch (change) {
      case Change::SpecialWord:
        told = "a word of its own, not " + undone;
        break;
      case Change::CounterForm:
        told = undone + " is said " + whole;
        break;
      case Change::None:
        told = whole + " has other forms as right";
        break;
      default:
        told = undone + " becomes " + whole;
        break;
    }
  }
  return told + ": " + whole;
}

template <Script S>
void Collect(const Walk<S, true>& walk, std::vector<Record>& records) {
  // Every slot is a piece: merged with the change written at its place, or a piece of its own.
  for (std::size_t i = 0; i < walk.SlotCount(); ++i) {
    const Slot& slot = walk.SlotAt(i);
    const auto same =
        std::find_if(records.begin(), records.end(), [&slot](const Record& record) { return record.at == slot.at; });
    if (same == records.end()) {
      records.push_back(
          Record{slot.at, slot.size, Change::None, std::string(walk.Text().View(slot.at, slot.size)), {}});
    } else {
      same->size = slot.size;
    }
  }
  std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.at < b.at; });
}

}  // namespace

ReadingPieces ReadPieces(std::string_view text, Topic topic) {
  const Parsed parsed = Parse(text, topic);
  if (parsed.kind != Kind::Reading) return {parsed.kind, {}, {}, {}};
  std::vector<Record> records;
  Walk<Script::Hiragana, true> walk(&records);
  WalkParsed(walk, parsed);
  Collect(walk, records);

  const Buffer& kana = walk.Text();
  ReadingPieces pieces{Kind::Reading, Joinless(kana.View(0, kana.size)), {}, {}};
  std::string romaji(kana.View(0, kana.size));
  std::vector<std::size_t> romajiAt(kana.size + 1, 0);
  romaji.resize(ToRomaji(romaji.data(), romaji.size(), &romajiAt));
  pieces.romaji = romaji;

  for (const Record& record : records) {
    const std::string_view standard = kana.View(record.at, record.size);
    ReadingPiece piece{};
    piece.hiraganaAt = Joinless(kana.View(0, record.at)).size();
    piece.hiragana = Joinless(standard);
    piece.hiraganaSize = piece.hiragana.size();
    piece.romajiAt = romajiAt[record.at];
    piece.romajiSize = romajiAt[record.at + record.size] - piece.romajiAt;
    piece.romaji = romaji.substr(piece.romajiAt, piece.romajiSize);
    for (std::size_t i = 0; i < walk.SlotCount(); ++i) {
      const Slot& slot = walk.SlotAt(i);
      if (slot.at != record.at) continue;
      for (std::size_t f = 0; f < slot.count; ++f) {
        piece.acceptedHiragana.push_back(Joinless(slot.Form(f)));
        piece.acceptedRomaji.push_back(Romaji(slot.Form(f)));
      }
    }
    piece.undoneHiragana = Joinless(record.plain);
    piece.undoneRomaji = Romaji(record.plain);
    piece.change = record.change;
    piece.description = Describe(record.change, standard, record.plain);
    piece.source = record.source;
    pieces.pieces.push_back(std::move(piece));
  }
  return pieces;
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
    case Change::None:
      break;
  }
  return "other forms as right";
}

}  // namespace reading

ReadingOutcome ReadNumberText(std::string_view numberText) {
  return reading::ReadParsed<Script::Romaji>(reading::Parse(numberText, Topic::Number));
}

ReadingOutcome ReadNumberText(std::string_view numberText, Script script) {
  return reading::Read(numberText, script, Topic::Number);
}

ReadingOutcome ReadNumberText(std::string_view numberText, Script script, Topic topic) {
  return reading::Read(numberText, script, topic);
}

std::span<const CounterEntry> CounterList() {
  static constexpr auto entries = [] {
    std::array<CounterEntry, reading::Counters.size()> list = {};
    for (std::size_t i = 0; i < list.size(); ++i) {
      const reading::Follower& row = reading::Counters[i];
      list[i] = {row.text, row.kana, row.counts, row.family, row.most};
    }
    return list;
  }();
  return entries;
}

std::string_view DescribeFamily(SoundFamily family) {
  for (const reading::FamilyRules& rules : reading::Families) {
    if (rules.family == family) return rules.about;
  }
  return {};
}

std::span<const std::string_view> GroupUnitWords(Script script) {
  static const std::array<std::string, 3> romajiText = [] {
    std::array<std::string, 3> words;
    for (std::size_t i = 0; i < words.size(); ++i)
      words[i] = reading::Romaji("-" + std::string(reading::GroupUnits[i].kana));
    return words;
  }();
  static const std::array<std::string_view, 3> romaji = {romajiText[0], romajiText[1], romajiText[2]};
  static constexpr std::array<std::string_view, 3> hiragana = {reading::GroupUnits[0].kana, reading::GroupUnits[1].kana,
                                                               reading::GroupUnits[2].kana};
  static constexpr std::array<std::string_view, 3> kanji = {reading::GroupUnits[0].text, reading::GroupUnits[1].text,
                                                            reading::GroupUnits[2].text};
  return script == Script::Hiragana ? std::span(hiragana)
         : script == Script::Kanji  ? std::span(kanji)
                                    : std::span(romaji);
}
