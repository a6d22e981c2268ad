// The judge of a reading the learner gives, as reading/Reading.h states it.
//
// The reading is taken apart by reading::ReadPieces into its fixed text and the words that have other forms: each
// with its right forms (standard and accepted) and its near misses (a change undone, and what the pieces offer
// besides), each near miss with the rule it misses. The answer is then looked for among the readings those forms put
// together, word by word, a word's form kept only while the answer may still begin with what it puts together: first
// with right forms only, then with one near miss, two, and so on. The first found gives the verdict, the rules
// missed and the right reading nearest the answer.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Pieces.h"
#include "reading/Reading.h"
#include "reading/SaidKana.h"

namespace reading {
namespace {

using reading_said::SaidScript;

// One form of a word: in hiragana and in romaji; a near miss has the rule it misses (without its example).
struct TWordForm {
  std::string_view kana;
  std::string_view romaji;
  bool right;
  const reading::ReadingPiece* piece;
  std::string_view rule;  // "" for a right form; the near miss's rule in hiragana
  std::string_view ruleRomaji;
};

// A word of the reading that has other forms, where it stands.
struct TWordSlot {
  const reading::ReadingPiece* piece;
  std::vector<TWordForm> forms;  // the standard first
};

// The rule's words of a description, without the example that ends it (": さんびゃく").
std::string_view RuleOf(std::string_view description, std::string_view example) {
  const std::string tail = ": " + std::string(example);
  if (description.ends_with(tail)) description.remove_suffix(tail.size());
  return description;
}

// How the learner is told about one missed rule: its words, with the number and the piece. "ひゃく becomes びゃく
// after さん" for 300 is "ひゃく becomes びゃく after さん: 300 さんびゃく"; where the word is a part of the
// reading, "...: さんびゃく in 12300".
std::string Told(std::string_view rule, std::string_view word, std::string_view reading, std::string_view numberText) {
  std::string told(rule);
  if (word == reading) return told + ": " + std::string(numberText) + " " + std::string(word);
  return told + ": " + std::string(word) + " in " + std::string(numberText);
}

class TSearch {
 public:
  TSearch(const reading::ReadingPieces& read, const std::vector<std::string>& spellings, bool romaji)
      : read_(read), spellings_(spellings), romaji_(romaji) {
    for (const reading::ReadingPiece& piece : read.pieces) {
      if (!slots_.empty()) {
        const reading::ReadingPiece& last = *slots_.back().piece;
        if (piece.hiraganaAt < last.hiraganaAt + last.hiraganaSize) continue;
      }
      if (piece.hiraganaAt + piece.hiraganaSize > read.hiragana.size()) continue;
      TWordSlot slot = {&piece, {}};
      const auto add = [&slot, &piece](std::string_view kana, std::string_view romajiForm, bool right,
                                       std::string_view rule, std::string_view ruleRomaji) {
        const auto same = [kana](const TWordForm& form) { return reading_said::SameReading(kana, form.kana, false); };
        if (std::any_of(slot.forms.begin(), slot.forms.end(), same)) return;  // right anyway, or tried already
        slot.forms.push_back({kana, romajiForm, right, &piece, rule, ruleRomaji});
      };
      add(piece.hiragana, piece.romaji, true, {}, {});
      for (std::size_t i = 0; i < piece.acceptedHiragana.size() && i < piece.acceptedRomaji.size(); ++i) {
        add(piece.acceptedHiragana[i], piece.acceptedRomaji[i], true, {}, {});
      }
      for (std::size_t i = 0; i < piece.alsoRightHiragana.size() && i < piece.alsoRightRomaji.size(); ++i) {
        add(piece.alsoRightHiragana[i], piece.alsoRightRomaji[i], true, {}, {});
      }
      if (!piece.undoneHiragana.empty() && piece.change != reading::Change::NoChange) {
        add(piece.undoneHiragana, piece.undoneRomaji, false, RuleOf(piece.description, piece.hiragana),
            RuleOf(piece.descriptionRomaji, piece.romaji));
      }
      for (const reading::NearMiss& miss : piece.nearMisses) {
        add(miss.hiragana, miss.romaji, false, miss.rule, miss.ruleRomaji);
      }
      if (slot.forms.size() > 1) slots_.push_back(std::move(slot));
    }
  }

  // Looks for the answer with at most `misses` near misses; true when found, its forms then in Chosen().
  bool Find(int misses) {
    chosen_.assign(slots_.size(), nullptr);
    std::string prefix;
    return Step(0, 0, prefix, misses);
  }

  const std::vector<const TWordForm*>& Chosen() const { return chosen_; }

  // The reading with each chosen form, near misses replaced by the word's standard form, in hiragana or romaji.
  std::string RightReading(bool romaji) const {
    std::string text;
    std::size_t from = 0;
    const std::string& reading = romaji ? read_.romaji : read_.hiragana;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const reading::ReadingPiece& piece = *slots_[i].piece;
      const std::size_t at = romaji ? piece.romajiAt : piece.hiraganaAt;
      text.append(reading, from, at - from);
      const TWordForm& form = chosen_[i] == nullptr ? slots_[i].forms.front() : NearestRight(slots_[i], *chosen_[i]);
      text += romaji ? form.romaji : form.kana;
      from = at + (romaji ? piece.romajiSize : piece.hiraganaSize);
    }
    text.append(reading, from);
    return text;
  }

 private:
  // The right form of a word nearest `said`: itself when right, else the one sharing the most kana with it at its
  // start and end (にじゅっさい for にじゅうさい, not はたち).
  static const TWordForm& NearestRight(const TWordSlot& slot, const TWordForm& said) {
    if (said.right) return said;
    const TWordForm* nearest = &slot.forms.front();
    std::size_t most = 0;
    for (const TWordForm& form : slot.forms) {
      if (!form.right) continue;
      const std::string_view a = said.kana;
      const std::string_view b = form.kana;
      std::size_t head = 0;
      while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
      std::size_t tail = 0;
      while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
      }
      if (head + tail > most) {
        most = head + tail;
        nearest = &form;
      }
    }
    return *nearest;
  }

  bool Says(std::string_view candidate) const {
    return std::any_of(spellings_.begin(), spellings_.end(), [this, candidate](const std::string& spelling) {
      return reading_said::SameReading(spelling, candidate, romaji_);
    });
  }
  bool MayBeginWith(std::string_view prefix) const {
    return std::any_of(spellings_.begin(), spellings_.end(),
                       [prefix](const std::string& spelling) { return reading_said::MaySayFrom(spelling, prefix); });
  }

  bool Step(std::size_t slot, std::size_t from, std::string& prefix, int misses) {
    const std::size_t size = prefix.size();
    if (slot == slots_.size()) {
      prefix.append(read_.hiragana, from);
      const bool said = Says(prefix);
      prefix.resize(size);
      return said;
    }
    const reading::ReadingPiece& piece = *slots_[slot].piece;
    for (const TWordForm& form : slots_[slot].forms) {
      if (!form.right && misses == 0) continue;
      prefix.append(read_.hiragana, from, piece.hiraganaAt - from);
      prefix += form.kana;
      if (MayBeginWith(prefix)) {
        chosen_[slot] = &form;
        if (Step(slot + 1, piece.hiraganaAt + piece.hiraganaSize, prefix, misses - (form.right ? 0 : 1))) return true;
      }
      prefix.resize(size);
    }
    return false;
  }

  const reading::ReadingPieces& read_;
  const std::vector<std::string>& spellings_;
  bool romaji_;
  std::vector<TWordSlot> slots_;
  std::vector<const TWordForm*> chosen_;

 public:
  std::size_t SlotCount() const { return slots_.size(); }
};

// Which of the reading `kana` (0) and its accepted forms (1 on) one of the answer's spellings says; -1 for none.
int SaidForm(const std::vector<std::string>& spellings, const ReadingOutcome& reading, bool shortForgiven) {
  const auto says = [&spellings, shortForgiven](std::string_view kana) {
    return std::any_of(spellings.begin(), spellings.end(), [kana, shortForgiven](const std::string& spelling) {
      return reading_said::SameReading(spelling, kana, shortForgiven);
    });
  };
  if (says(reading.text)) return 0;
  for (std::size_t i = 0; i < reading.accepted.size(); ++i) {
    if (says(reading.accepted[i])) return static_cast<int>(i + 1);
  }
  return -1;
}

}  // namespace

SaidVerdict JudgeSaid(std::string_view numberText, Topic topic, std::string_view said) {
  using Kind = SaidVerdict::Kind;
  const ReadingOutcome kana = ReadNumberText(numberText, Script::Hiragana, topic);
  if (kana.kind != ReadingOutcome::Kind::Reading) return {Kind::NotSaid, {}, {}, {}};

  const reading_said::SaidKana answer = reading_said::SaidAsKana(said);
  const ReadingOutcome romaji = ReadNumberText(numberText, Script::Romaji, topic);
  if (answer.script == SaidScript::Neither) return {Kind::NotSaid, romaji.text, {}, {}};
  const bool inRomaji = answer.script == SaidScript::Romaji;
  std::string expected = inRomaji ? romaji.text : kana.text;

  if (const int form = SaidForm(answer.spellings, kana, inRomaji); form >= 0) {
    const ReadingOutcome& inScript = inRomaji ? romaji : kana;
    std::string nearest = form == 0 ? inScript.text : inScript.accepted[static_cast<std::size_t>(form - 1)];
    return {Kind::Right, std::move(expected), {}, std::move(nearest)};
  }
  if (answer.spellings.empty()) return {Kind::Wrong, expected, {}, expected};  // letters that spell no kana

  // The number as the learner is told it: without the blanks a text may start with.
  const std::size_t shown = std::min(numberText.find_first_not_of(' '), numberText.size());
  numberText.remove_prefix(shown);
  const reading::ReadingPieces read = reading::ReadPieces(numberText, topic);
  TSearch search(read, answer.spellings, inRomaji);
  if (search.Find(0)) return {Kind::Right, expected, {}, search.RightReading(inRomaji)};

  // A kana answer that is right but for a long vowel written short.
  if (!inRomaji) {
    TSearch forgiving(read, answer.spellings, true);
    if (forgiving.Find(0)) {
      const std::string right = forgiving.RightReading(false);
      for (const std::string& spelling : answer.spellings) {
        const std::string mora = reading_said::LongVowelWrittenShort(spelling, right);
        if (mora.empty()) continue;
        return {Kind::Wrong, expected,
                "long vowel: " + mora + " is said long: " + std::string(numberText) + " " + right, right};
      }
    }
  }

  const int most = static_cast<int>(search.SlotCount());
  for (int misses = 1; misses <= most; ++misses) {
    if (!search.Find(misses)) continue;
    const std::string reading = inRomaji ? read.romaji : read.hiragana;
    std::string missed;
    for (const TWordForm* form : search.Chosen()) {
      if (form == nullptr || form->right) continue;
      const std::string word = inRomaji ? form->piece->romaji : form->piece->hiragana;
      std::string told = Told(inRomaji ? form->ruleRomaji : form->rule, word, reading, numberText);
      if (missed.find(told) != std::string::npos) continue;
      if (!missed.empty()) missed += "; ";
      missed += told;
    }
    return {Kind::Wrong, expected, std::move(missed), search.RightReading(inRomaji)};
  }
  return {Kind::Wrong, expected, {}, expected};
}

}  // namespace reading
