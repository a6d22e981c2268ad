// Strict UTF-8 decoding for the checks of the readings: the reading's tests and its
// fuzz target judge every reading's encoding by it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes `text` into `codePoints`. Returns "" when it is valid UTF-8: every sequence
// complete, no stray continuation byte, no over-long form, no surrogate, nothing above
// U+10FFFF. Otherwise says what is wrong and at which byte.
inline std::string DecodeUtf8(std::string_view text, std::u32string& codePoints) {
  codePoints.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t codePoint = lead;
    char32_t least = 0;
    if (lead < 0x80) {
      // one byte, as it stands
    } else if ((lead & 0xe0) == 0xc0) {
      length = 2, codePoint = lead & 0x1fu, least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3, codePoint = lead & 0x0fu, least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4, codePoint = lead & 0x07u, least = 0x10000;
    } else {
      return "byte " + std::to_string(i) + " cannot start a character";
    }
    if (i + length > text.size()) return "character at byte " + std::to_string(i) + " cut short";
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if ((byte & 0xc0) != 0x80) return "character at byte " + std::to_string(i) + " cut short";
      codePoint = (codePoint << 6) | (byte & 0x3fu);
    }
    if (codePoint < least) return "over-long form at byte " + std::to_string(i);
    if ((codePoint >= 0xd800 && codePoint <= 0xdfff) || codePoint > 0x10ffff) {
      return "no character at byte " + std::to_string(i);
    }
    codePoints += codePoint;
    i += length;
  }
  return "";
}
