// The one transliteration from the kana of a reading (with the joins of reading/Words.h) to its romaji, and the
// hiragana without the joins. Internal to reading/.
//
// The project's romaji: each kana as Hepburn spells it (し shi, ち chi, つ tsu, ふ fu, じ ji); a small ゃ ゅ ょ
// joins the kana before it (きゅ kyu, じゅ ju, ちょ cho, ひゃ hya); a small っ is the first consonant of the kana
// after it (t before ch), written before a join ("ろっ-ぴゃく" rop-pyaku, "いっ-ちょう" it-chou); ん is n; long
// vowels are spelled as the kana are (きゅう kyuu, ちょう chou, とお too, ようか youka). A join '-' stays a hyphen
// and ' ' a blank. The katakana of ゼロ reads as its hiragana would.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace reading {

// The code point of the three-byte UTF-8 character at `p`.
constexpr char32_t KanaAt(const char* p) {
  return static_cast<char32_t>(((static_cast<unsigned char>(p[0]) & 0x0FU) << 12) |
                               ((static_cast<unsigned char>(p[1]) & 0x3FU) << 6) |
                               (static_cast<unsigned char>(p[2]) & 0x3FU));
}

// The romaji of each hiragana from ぁ (U+3041) to ん (U+3093); the small kana are handled by the transliteration.
inline constexpr std::array<std::string_view, 0x3094 - 0x3041> HiraganaRomaji = {
    "a",  "a",   "i",  "i",  "u",  "u",   "e",  "e",  "o",  "o",  "ka", "ga", "ki", "gi", "ku", "gu",  "ke",
    "ge", "ko",  "go", "sa", "za", "shi", "ji", "su", "zu", "se", "ze", "so", "zo", "ta", "da", "chi", "ji",
    "",   "tsu", "zu", "te", "de", "to",  "do", "na", "ni", "nu", "ne", "no", "ha", "ba", "pa", "hi",  "bi",
    "pi", "fu",  "bu", "pu", "he", "be",  "pe", "ho", "bo", "po", "ma", "mi", "mu", "me", "mo", "ya",  "ya",
    "yu", "yu",  "yo", "yo", "ra", "ri",  "ru", "re", "ro", "wa", "wa", "i",  "e",  "o",  "n",
};
inline constexpr char32_t SmallTsu = 0x3063;

constexpr std::string_view RomajiOfKana(char32_t kana) {
  if (kana >= 0x30A1 && kana <= 0x30F3) kana -= 0x60;  // katakana as its hiragana
  if (kana < 0x3041 || kana > 0x3093) return {};
  return HiraganaRomaji[kana - 0x3041];
}

constexpr bool IsSmallY(char32_t kana) { return kana == 0x3083 || kana == 0x3085 || kana == 0x3087; }

// Writes the romaji of the `size` bytes of kana at `text` over them (romaji is never longer) and returns its length.
// When `map` is given, (*map)[i] is set to the romaji offset of each kana byte offset i that starts a character or
// join, and (*map)[size] to the romaji's length.
constexpr std::size_t ToRomaji(char* text, std::size_t size, std::vector<std::size_t>* map = nullptr) {
  std::size_t out = 0;
  const auto put = [text, &out](std::string_view piece) {
    for (char c : piece) text[out++] = c;
  };
  std::size_t i = 0;
  while (i < size) {
    if (map != nullptr) (*map)[i] = out;
    if (static_cast<unsigned char>(text[i]) < 0x80) {  // a join
      text[out++] = text[i++];
      continue;
    }
    const char32_t kana = KanaAt(text + i);
    i += 3;
    if (kana == SmallTsu) {
      std::size_t next = i;
      while (next < size && static_cast<unsigned char>(text[next]) < 0x80) ++next;
      const std::string_view doubled = next < size ? RomajiOfKana(KanaAt(text + next)) : std::string_view("t");
      text[out++] = doubled.empty() || doubled.starts_with("ch") ? 't' : doubled.front();
      continue;
    }
    std::string_view romaji = RomajiOfKana(kana);
    if (i < size && static_cast<unsigned char>(text[i]) >= 0x80 && IsSmallY(KanaAt(text + i))) {
      const char vowel = RomajiOfKana(KanaAt(text + i)).back();
      i += 3;
      romaji.remove_suffix(1);  // き ki + ゃ: k, then ya; し shi + ゃ: sh, then a
      put(romaji);
      if (romaji != "sh" && romaji != "ch" && romaji != "j") text[out++] = 'y';
      text[out++] = vowel;
      continue;
    }
    put(romaji);
  }
  if (map != nullptr) (*map)[size] = out;
  return out;
}

// Takes the joins out of the `size` bytes at `text`, in place, and returns the new length.
constexpr std::size_t WithoutJoins(char* text, std::size_t size) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] != '-' && text[i] != ' ') text[out++] = text[i];
  }
  return out;
}

}  // namespace reading
