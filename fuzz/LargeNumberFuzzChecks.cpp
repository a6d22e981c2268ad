// Checks, for the fuzz target, the readings of Topic::LargeNumber and Topic::Price: the kind the text's form calls for,
// the same kind in every script and both topics, each script's characters, a price read as its large number plus the
// yen, the accepted form only where 兆 follows じゅう, and nothing changed by what adds nothing to a number. Any
// violation traps.
#include "fuzz/LargeNumberFuzzChecks.h"

#include "fuzz/FuzzSupport.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Reading.h"
#include "tests/support/Utf8.h"

namespace {

using namespace fuzz_support;
using Kind = reading::ReadingOutcome::Kind;

constexpr std::array<reading::Script, 3> AllScripts = {reading::Script::Romaji, reading::Script::Hiragana,
                                                       reading::Script::Kanji};
constexpr std::array<reading::Topic, 2> BothTopics = {reading::Topic::LargeNumber, reading::Topic::Price};

bool SameOutcome(const reading::ReadingOutcome& a, const reading::ReadingOutcome& b) {
  return a.kind == b.kind && a.text == b.text && a.accepted == b.accepted;
}

// Valid UTF-8, not empty, every character in `allowed` or in the range [first, last].
bool IsMadeOf(std::string_view text, std::u32string_view allowed, char32_t first = 1, char32_t last = 0) {
  std::u32string codePoints;
  if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
  for (char32_t c : codePoints) {
    if (allowed.find(c) == std::u32string_view::npos && (c < first || c > last)) return false;
  }
  return true;
}

bool IsReadingIn(reading::Script script, std::string_view text) {
  switch (script) {
    case reading::Script::Romaji:
      return IsReadingText(text);
    case reading::Script::Hiragana:
      // the hiragana block; 0 is the katakana ゼロ, alone or before the yen
      return text == "ゼロ" || text == "ゼロえん" || IsMadeOf(text, U"", 0x3041, 0x309f);
    case reading::Script::Kanji:
      return IsMadeOf(text, U"〇一二三四五六七八九十百千万億兆零円");
  }
  return false;
}

// The accepted forms a reading must carry: with じっちょう in place of its one じゅっちょう,
// in romaji and hiragana; none otherwise.
std::vector<std::string> ExpectedAccepted(reading::Script script, std::string_view text) {
  const std::string_view standard = script == reading::Script::Romaji ? "jut-chou" : "じゅっちょう";
  const std::string_view accepted = script == reading::Script::Romaji ? "jit-chou" : "じっちょう";
  const std::size_t at = text.find(standard);
  if (script == reading::Script::Kanji || at == std::string_view::npos) return {};
  Require(text.find(standard, at + 1) == std::string_view::npos);
  std::string form(text);
  form.replace(at, standard.size(), accepted);
  return {form};
}

// A price reads as its large number, a final 4 shortened to yo (よ), then the yen.
std::string ExpectedPrice(reading::Script script, std::string_view largeText, bool endsInFour) {
  std::string price(largeText);
  switch (script) {
    case reading::Script::Romaji:
      if (endsInFour) {
        Require(price.ends_with("yon"));
        price.pop_back();
      }
      return price + "-en";
    case reading::Script::Hiragana:
      if (endsInFour) {
        Require(price.ends_with("よん"));
        price.resize(price.size() - std::string_view("ん").size());
      }
      return price + "えん";
    case reading::Script::Kanji:
      return price + "円";
  }
  return price;
}

}  // namespace

void CheckLargeNumberTopics(const std::string& input) {
  const TextForm form = FormOf(input);
  const Kind expectedKind = !form.wellFormed               ? Kind::NotANumber
                            : form.significant.size() > 16 ? Kind::TooLarge
                                                           : Kind::Reading;
  const bool endsInFour = !form.significant.empty() && form.significant.back() == '4';

  for (reading::Script script : AllScripts) {
    const reading::ReadingOutcome large = reading::ReadNumberText(input, script, reading::Topic::LargeNumber);
    const reading::ReadingOutcome price = reading::ReadNumberText(input, script, reading::Topic::Price);

    // The kind the text's form calls for, in both topics; a refusal carries nothing.
    Require(large.kind == expectedKind && price.kind == expectedKind);
    if (expectedKind != Kind::Reading) {
      Require(large.text.empty() && large.accepted.empty() && price.text.empty() && price.accepted.empty());
    } else {
      Require(IsReadingIn(script, large.text) && IsReadingIn(script, price.text));
      Require(price.text == ExpectedPrice(script, large.text, endsInFour));
      Require(large.accepted == ExpectedAccepted(script, large.text));
      Require(price.accepted == ExpectedAccepted(script, price.text));
      // Up to 99999 a large number reads as the drill's own number.
      if (form.significant.size() <= 5) Require(large.text == reading::ReadNumberText(input, script).text);
    }

    for (reading::Topic topic : BothTopics) {
      const reading::ReadingOutcome outcome = topic == reading::Topic::Price ? price : large;
      // A leading blank, or a zero before the first digit, adds nothing; a well-formed
      // text reads as its bare digits do.
      Require(SameOutcome(reading::ReadNumberText(" " + input, script, topic), outcome));
      if (form.signEnd < input.size() && IsDigit(input[form.signEnd])) {
        std::string padded = input;
        padded.insert(form.signEnd, 1, '0');
        Require(SameOutcome(reading::ReadNumberText(padded, script, topic), outcome));
      }
      if (form.wellFormed) {
        const std::string bare = form.significant.empty() ? "0" : std::string(form.significant);
        Require(SameOutcome(reading::ReadNumberText(bare, script, topic), outcome));
      }
    }
  }
}
