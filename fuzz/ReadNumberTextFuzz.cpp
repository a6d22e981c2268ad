// Fuzz target for ReadNumberText: every input must give one of the three outcomes in the
// form the header promises, the same kind in every script, and texts that differ only in
// what adds nothing to a number (leading blanks, a plus sign, leading zeros) must read
// alike in every script. Any violation traps, so libFuzzer keeps the input that caused it.
// The readings of the same input as a large number and as a price are checked by
// fuzz/LargeNumberFuzzChecks.cpp.
#include "reading/NumberReading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/LargeNumberFuzzChecks.h"
#include "tests/support/Utf8.h"

namespace {

using Kind = ReadingOutcome::Kind;

constexpr std::array<Script, 3> AllScripts = {Script::Romaji, Script::Hiragana, Script::Kanji};

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

bool SameOutcome(const ReadingOutcome& a, const ReadingOutcome& b) {
    return a.kind == b.kind && a.text == b.text;
}

// The form of a text as the header describes it, worked out here without the library:
// blanks, at most one '+', then digits to the end. `significant` is what is left of the
// digits once their leading zeros are gone ("" for the value 0).
struct TextForm {
    bool wellFormed = false;
    std::size_t signEnd = 0;  // index just past the leading blanks and the sign
    std::string_view significant;
};

TextForm FormOf(std::string_view text) {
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

// A reading is one or more words joined by single blanks; a word is one or more runs of
// lower-case letters joined by single hyphens ("ichi-man", "juu").
bool IsReadingText(std::string_view text) {
    bool atRunStart = true;  // at the start of the text, of a word, or after a hyphen
    for (char c : text) {
        if (IsLetter(c)) {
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

// A hiragana reading is valid UTF-8 made only of the hiragana block (U+3041 to U+309F),
// or is the katakana "ゼロ" of 0.
bool IsHiraganaReading(std::string_view text) {
    if (text == "ゼロ") return true;
    std::u32string codePoints;
    if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
    for (char32_t c : codePoints) {
        if (c < 0x3041 || c > 0x309f) return false;
    }
    return true;
}

// A kanji reading is valid UTF-8 made only of the digit, place and zero kanji.
bool IsKanjiReading(std::string_view text) {
    constexpr std::u32string_view kanji = U"〇一二三四五六七八九十百千万零";
    std::u32string codePoints;
    if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
    for (char32_t c : codePoints) {
        if (kanji.find(c) == std::u32string_view::npos) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const ReadingOutcome outcome = ReadNumberText(input);

    // One of the three kinds, each in its own form.
    switch (outcome.kind) {
        case Kind::Reading:
            Require(IsReadingText(outcome.text));
            break;
        case Kind::NotANumber:
        case Kind::TooLarge:
            Require(outcome.text.empty());
            break;
        default:
            Require(false);
    }

    // Every script gives the same kind; a refusal carries empty text, a reading is made
    // only of its script's characters (no blank among them). Romaji asked for by name is
    // the reading of the one-argument form.
    Require(SameOutcome(ReadNumberText(input, Script::Romaji), outcome));
    const ReadingOutcome hiragana = ReadNumberText(input, Script::Hiragana);
    const ReadingOutcome kanji = ReadNumberText(input, Script::Kanji);
    Require(hiragana.kind == outcome.kind && kanji.kind == outcome.kind);
    if (outcome.kind == Kind::Reading) {
        Require(IsHiraganaReading(hiragana.text));
        Require(IsKanjiReading(kanji.text));
    } else {
        Require(hiragana.text.empty() && kanji.text.empty());
    }

    // The kind follows from the form of the text and the count of its significant digits.
    const TextForm form = FormOf(input);
    if (!form.wellFormed) {
        Require(outcome.kind == Kind::NotANumber);
    } else {
        Require(outcome.kind == (form.significant.size() > 5 ? Kind::TooLarge : Kind::Reading));
    }

    for (Script script : AllScripts) {
        const ReadingOutcome inScript = ReadNumberText(input, script);

        // A leading blank adds nothing to any text: blanks may stand before a number, and
        // a text that is refused stays refused the same way.
        Require(SameOutcome(ReadNumberText(" " + input, script), inScript));

        // A zero put before the first digit (past the blanks and the sign) adds nothing
        // either.
        if (form.signEnd < input.size() && IsDigit(input[form.signEnd])) {
            std::string padded = input;
            padded.insert(form.signEnd, 1, '0');
            Require(SameOutcome(ReadNumberText(padded, script), inScript));
        }

        // A well-formed text reads as its bare digits do: no blanks, no sign, no leading
        // zeros.
        if (form.wellFormed) {
            const std::string bare = form.significant.empty() ? "0" : std::string(form.significant);
            Require(SameOutcome(ReadNumberText(bare, script), inScript));
        }
    }

    // The same text as a large number and as a price.
    CheckLargeNumberTopics(input);
    return 0;
}
