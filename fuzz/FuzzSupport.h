// What the fuzz target's checks share: the trap that keeps an input which breaks a check,
// the form of a number's text worked out without the library, and the shape of a romaji
// reading.
#pragma once

#include <cstddef>
#include <string_view>

namespace fuzz_support {

inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The form of a text as the reading's header describes it, worked out here without the
// library: blanks, at most one '+', then digits to the end. `significant` is what is left
// of the digits once their leading zeros are gone ("" for the value 0).
struct TextForm {
  bool wellFormed = false;
  std::size_t signEnd = 0;  // index just past the leading blanks and the sign
  std::string_view significant;
};

inline TextForm FormOf(std::string_view text) {
  TextForm form;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '+') ++i;
  form.signEnd = i;
  if (i == text.size()) return form;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (!IsDigit(text[j])) return form;
  }
  while (i < text.size() && text[i] == '0') ++i;
  form.wellFormed = true;
  form.significant = text.substr(i);
  return form;
}

// A romaji reading is one or more words joined by single blanks; a word is one or more
// runs of lower-case letters joined by single hyphens ("ichi-man", "juu").
inline bool IsReadingText(std::string_view text) {
  bool atRunStart = true;  // at the start of the text, of a word, or after a hyphen
  for (char c : text) {
    if (c >= 'a' && c <= 'z') {
      atRunStart = false;
    } else if (c == ' ' || c == '-') {
      if (atRunStart) return false;
      atRunStart = true;
    } else {
      return false;
    }
  }
  return !atRunStart;  // neither empty nor ending in a blank or hyphen
}

}  // namespace fuzz_support
