// The "Say the number" drill's texts and rules.
#include "drill/SayDrill.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "drill/Texts.h"
#include "drill/WriteDrill.h"

namespace {

// A marked text longer than any reading the drill asks (99,999 and 99,999円 in romaji are
// 42 and 45 characters) keeps this many characters either side of its brackets.
constexpr size_t kLongestMarked = 48;
constexpr size_t kAroundTheMarks = 16;

bool Separator(std::string_view ch) { return ch == " " || ch == "-" || ch == "'"; }

// A text's characters (UTF-8 sequences), ASCII letters lower-cased for comparing.
std::vector<std::string_view> CharactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t size = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xF0) {
      size = 4;
    } else if (lead >= 0xE0) {
      size = 3;
    } else if (lead >= 0xC0) {
      size = 2;
    }
    size = std::min(size, text.size() - at);
    characters.push_back(text.substr(at, size));
    at += size;
  }
  return characters;
}

// A katakana character (ァ to ヶ) as its hiragana, so kana answers compare with the reading.
std::string AsHiragana(std::string_view ch) {
  if (ch.size() != 3) return std::string(ch);
  const auto byte = [ch](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(ch[i])); };
  const unsigned code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
  if (code < 0x30A1 || code > 0x30F6) return std::string(ch);
  const unsigned hira = code - 0x60;
  return {static_cast<char>(0xE0 | (hira >> 12)), static_cast<char>(0x80 | ((hira >> 6) & 0x3F)),
          static_cast<char>(0x80 | (hira & 0x3F))};
}

// A unit of spelling compared in marking a difference, and the character it was read from: the spellings of one
// sound are one unit, so that only what is wrong is marked (m before b, p, m is n; nn before a consonant or at the
// end is n; a long vowel, however marked, is its vowel and "ー").
struct TUnit {
  std::string text;
  std::size_t character;  // the index of its (first) character
};

bool IsVowelLetter(std::string_view ch) { return ch == "a" || ch == "i" || ch == "u" || ch == "e" || ch == "o"; }

// The plain vowel of a vowel letter with a long mark (ā â, either case), or "".
std::string_view MarkedVowel(std::string_view ch) {
  static constexpr std::string_view kMarked[][2] = {{"ā", "a"}, {"Ā", "a"}, {"â", "a"}, {"Â", "a"}, {"ī", "i"},
                                                    {"Ī", "i"}, {"î", "i"}, {"Î", "i"}, {"ū", "u"}, {"Ū", "u"},
                                                    {"û", "u"}, {"Û", "u"}, {"ē", "e"}, {"Ē", "e"}, {"ê", "e"},
                                                    {"Ê", "e"}, {"ō", "o"}, {"Ō", "o"}, {"ô", "o"}, {"Ô", "o"}};
  for (const auto& [marked, plain] : kMarked) {
    if (ch == marked) return plain;
  }
  return {};
}

std::vector<TUnit> UnitsOf(const std::vector<std::string_view>& characters) {
  std::vector<TUnit> letters;  // the characters that count, lower-cased, katakana as hiragana
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string_view ch = characters[i];
    if (Separator(ch)) continue;
    std::string text = AsHiragana(ch);
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    letters.push_back({std::move(text), i});
  }
  const auto at = [&letters](std::size_t i) { return i < letters.size() ? std::string_view(letters[i].text) : ""; };
  std::vector<TUnit> units;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const std::string_view ch = at(i);
    const std::string_view next = at(i + 1);
    const std::string_view last = units.empty() ? std::string_view() : std::string_view(units.back().text);
    const std::size_t from = letters[i].character;
    if (const std::string_view vowel = MarkedVowel(ch); !vowel.empty()) {
      units.push_back({std::string(vowel), from});
      units.push_back({"ー", from});
    } else if (ch == "m" && (next == "b" || next == "p" || next == "m")) {
      units.push_back({"n", from});
    } else if (ch == "n" && next == "n" && !IsVowelLetter(at(i + 2)) && at(i + 2) != "y") {
      units.push_back({"n", from});
      ++i;
    } else if (ch == "h" && last == "o" && !IsVowelLetter(next) && next != "y") {
      units.push_back({"ー", from});  // "oh" before a consonant or at the end
    } else if (IsVowelLetter(ch) && IsVowelLetter(last) && units.size() >= 2 && units[units.size() - 2].text != "ー" &&
               (ch == last || (last == "o" && ch == "u") || (last == "e" && ch == "i"))) {
      units.push_back({"ー", from});  // uu, oo, ou, ei
    } else {
      units.push_back({std::string(ch), from});
    }
  }
  return units;
}

// The characters with the units from `from` to `to` (one past the last) in brackets; "[]" where they are equal.
std::string BracketedUnits(const std::vector<std::string_view>& characters, const std::vector<TUnit>& units,
                           std::size_t from, std::size_t to) {
  std::size_t open = from < units.size() ? units[from].character : characters.size();
  const std::size_t close = from < to ? units[to - 1].character + 1 : open;
  if (from == to && from > 0 && from < units.size() && units[from].character == units[from - 1].character) {
    open = units[from].character + 1;  // after the character both units share (ō, its vowel matched)
  }
  std::string marked;
  for (std::size_t i = 0; i <= characters.size(); ++i) {
    if (i == open) marked += from == to ? "[]" : "[";
    if (i == close && from < to) marked += "]";
    if (i < characters.size()) marked += characters[i];
  }
  return marked;
}

}  // namespace

TMarked MarkDifference(std::string_view answer, std::string_view right) {
  const std::vector<std::string_view> answerCharacters = CharactersOf(answer);
  const std::vector<std::string_view> rightCharacters = CharactersOf(right);
  const std::vector<TUnit> a = UnitsOf(answerCharacters);
  const std::vector<TUnit> r = UnitsOf(rightCharacters);
  std::size_t head = 0;
  while (head < a.size() && head < r.size() && a[head].text == r[head].text) ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < r.size() - head &&
         a[a.size() - 1 - tail].text == r[r.size() - 1 - tail].text) {
    ++tail;
  }
  std::size_t answerEnd = a.size() - tail;
  std::size_t rightEnd = r.size() - tail;
  // A unit one side has and the other lacks is marked at its first place where it repeats ("yo[n]nin" against
  // "yo-[]nin").
  while (head > 0 && (answerEnd == head) != (rightEnd == head)) {
    const std::vector<TUnit>& side = answerEnd > head ? a : r;
    const std::size_t end = answerEnd > head ? answerEnd : rightEnd;
    if (side[head - 1].text != side[end - 1].text) break;
    --head;
    --answerEnd;
    --rightEnd;
  }
  return {BracketedUnits(answerCharacters, a, head, answerEnd), BracketedUnits(rightCharacters, r, head, rightEnd)};
}

std::string AroundTheMarks(std::string_view marked, size_t around) {
  const size_t open = marked.find('[');
  const size_t close = marked.rfind(']');
  if (open == std::string_view::npos || close == std::string_view::npos) return std::string(marked);
  const std::vector<std::string_view> before = CharactersOf(marked.substr(0, open));
  const std::vector<std::string_view> after = CharactersOf(marked.substr(close + 1));
  // From the first blank among the characters kept, when there is one.
  size_t from = before.size() > around ? before.size() - around : 0;
  for (size_t i = from; from > 0 && i < before.size(); ++i) {
    if (before[i] == " ") {
      from = i + 1;
      break;
    }
  }
  size_t to = std::min(after.size(), around);
  for (size_t i = to; to < after.size() && i-- > 0;) {
    if (after[i] == " ") {
      to = i;
      break;
    }
  }
  std::string kept = from > 0 ? "\u2026" : "";
  for (size_t i = from; i < before.size(); ++i) kept += before[i];
  // A long difference itself keeps its start.
  const std::vector<std::string_view> inside = CharactersOf(marked.substr(open, close + 1 - open));
  for (size_t i = 0; i < inside.size(); ++i) {
    if (i + 1 < inside.size() && i > 2 * around) {
      kept += "\u2026]";
      break;
    }
    kept += inside[i];
  }
  for (size_t i = 0; i < to; ++i) kept += after[i];
  if (to < after.size()) kept += "\u2026";
  return kept;
}

std::string SaidVerdictText(const reading::SaidVerdict& verdict, std::string_view answer, std::string_view shown,
                            const std::vector<std::string>& accepted) {
  const std::string right = "\u25CB ";  // ○
  if (verdict.kind == reading::SaidVerdict::Kind::Right) {
    std::string text = "\u25CB Right: " + std::string(shown);
    if (!accepted.empty()) {
      text += " (also right: ";
      for (std::size_t i = 0; i < accepted.size(); ++i) text += (i == 0 ? "" : ", ") + accepted[i];
      text += ")";
    }
    return text;
  }
  if (verdict.kind == reading::SaidVerdict::Kind::NotSaid) return "The reading was " + right + std::string(shown);
  // Marked against the right reading nearest the answer (an accepted form the answer keeps is no difference).
  const std::string_view nearest = verdict.nearest.empty() ? std::string_view(verdict.expected) : verdict.nearest;
  TMarked marked = MarkDifference(answer, nearest);
  for (std::string* text : {&marked.Answer, &marked.Right}) {
    if (CharactersOf(*text).size() > kLongestMarked) *text = AroundTheMarks(*text, kAroundTheMarks);
  }
  std::string text = "\u00D7 Wrong: " + marked.Answer + " - it was " + right;  // ×
  if (shown == nearest) {
    text += marked.Right;
  } else {
    text += std::string(shown) + " (" + marked.Right + ")";
  }
  return text;
}

std::unique_ptr<TDrill> MakeSayingDrill() { return std::make_unique<TSayingDrill>(); }

TDrillActions TSayingDrill::Start(TDrillShared& shared) {
  const reading::Topic topic = shared.NumberTopic();
  const auto favoured = [this, topic](const std::string& drawn) {
    for (const std::string& rule : reading::SoundChanges(drawn, topic)) {
      if (std::find(weakRules_.begin(), weakRules_.end(), rule) != weakRules_.end()) return true;
    }
    return false;
  };
  std::string number = weakRules_.empty() ? again_.Next(shared, count_) : again_.Next(shared, count_, favoured);
  counter_ = CounterOf(number);
  asked_ = number;
  asking_ = true;
  verdict_.reset();
  answer_.clear();
  notSaid_ = false;
  shared.SpokenOf.clear();
  // The number stands where a reading would, large and red.
  ShowAsItStands(shared.TopicOn().FieldText(number));
  return {.FieldText = std::string(), .FocusField = true};
}

TDrillActions TSayingDrill::Enter(TDrillShared& shared, std::string_view answerText) {
  if (!asking_) return Start(shared);
  const reading::Topic topic = shared.NumberTopic();
  reading::SaidVerdict verdict = reading::JudgeSaid(asked_, topic, answerText);
  const bool empty = answerText.find_first_not_of(' ') == std::string_view::npos;
  if (verdict.kind == reading::SaidVerdict::Kind::NotSaid && !empty) {
    notSaid_ = true;
    return {.FocusField = true};
  }
  notSaid_ = false;
  asking_ = false;
  favoursMissed_ = false;
  ++count_;
  if (verdict.kind == reading::SaidVerdict::Kind::Right) {
    ++right_;
  } else {
    again_.Missed(shared, asked_, count_);
    std::vector<std::string> missed = reading::MissedSoundChanges(asked_, topic, verdict.missed);
    favoursMissed_ = !missed.empty();
    for (std::string& rule : missed) {
      if (std::find(weakRules_.begin(), weakRules_.end(), rule) == weakRules_.end()) {
        weakRules_.push_back(std::move(rule));
      }
    }
  }
  verdict_ = std::move(verdict);
  answer_ = std::string(answerText);
  // The right reading is heard after the verdict.
  return {.Say = shared.Speak(asked_)};
}

std::string TSayingDrill::Caption(std::string caption) const { return ScoreCaption(caption, right_, count_); }

TVerdictLook TSayingDrill::VerdictLook() const {
  if (!verdict_ || notSaid_ || verdict_->kind == reading::SaidVerdict::Kind::NotSaid) return TVerdictLook::Plain;
  return verdict_->kind == reading::SaidVerdict::Kind::Right ? TVerdictLook::Right : TVerdictLook::Wrong;
}

std::string TSayingDrill::Help(const TDrillShared& shared) const {
  if (notSaid_) return std::string(kSayNotSaidHelp);
  if (!verdict_) return asking_ ? AfterCounter(shared, std::string(kSayAskingHelp)) : std::string();
  // The verdict in the script chosen (kanji shows it in hiragana) and the next step.
  const reading::Script said = ScriptRow(shared.ReadingScript).Said;
  const reading::ReadingOutcome shown = reading::ReadNumberText(asked_, said, shared.NumberTopic());
  std::string help = SaidVerdictText(*verdict_, answer_, shown.text, shown.accepted) + std::string(kNextHelp);
  // The missed rule on a line of its own, and what the draw now favours where the rule is
  // a change some readings make (a word said where none changes, a long vowel written
  // short, weights nothing).
  if (!verdict_->missed.empty()) {
    help += "\n" + verdict_->missed;
    if (favoursMissed_) help += kSayMoreOften;
  }
  return help;
}
