// The word tables and the place-by-place walk behind ReadNumberText; it does no arithmetic on the value beyond the range check.
#include "reading/NumberReading.h"

#include <array>
#include <cstddef>

namespace {

using Kind = ReadingOutcome::Kind;

// Word tables, indexed by digit - 1 (the digit 0 has no word). The sound changes of
// counting (byaku, pyaku, zen, and the shortened rop, hap, has) are spelled out here;
// the walk never alters a word.
constexpr std::array<std::string_view, 9> DigitNames = {
    "ichi", "ni", "san", "yon", "go", "roku", "nana", "hachi", "kyuu"};
constexpr std::array<std::string_view, 9> HundredNames = {
    "hyaku", "ni-hyaku", "san-byaku", "yon-hyaku", "go-hyaku",
    "rop-pyaku", "nana-hyaku", "hap-pyaku", "kyuu-hyaku"};
constexpr std::array<std::string_view, 9> ThousandNames = {
    "sen", "ni-sen", "san-zen", "yon-sen", "go-sen",
    "roku-sen", "nana-sen", "has-sen", "kyuu-sen"};

constexpr std::string_view ZeroReading = "zero";        // the whole reading of 0
constexpr std::string_view WordSeparator = " ";         // between two words
constexpr std::string_view TensJoiner = "-";            // multiplier to "juu"
constexpr std::string_view Ten = "juu";                 // the tens place
constexpr std::string_view TenThousandSuffix = "-man";  // after the ten-thousands multiplier

constexpr unsigned LargestReadable = 99999;
constexpr std::size_t PlaceCount = 5;  // units, tens, hundreds, thousands, ten-thousands

struct ParsedText {
    Kind kind;       // Reading when the text is a decimal value up to LargestReadable
    unsigned value;  // meaningful only when kind is Reading
};

// Accepts leading blanks, at most one plus sign, then decimal digits to the end of the
// text. A minus sign, hexadecimal forms and every other character make it not a number.
// The value stops being accumulated once it passes LargestReadable, so any number of
// digits is judged too large without overflow; the rest of the text is still checked.
ParsedText ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '+') ++i;
    if (i == text.size()) return {Kind::NotANumber, 0};

    unsigned value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return {Kind::NotANumber, 0};
        if (value <= LargestReadable) value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > LargestReadable) return {Kind::TooLarge, 0};
    return {Kind::Reading, value};
}

// The word a digit gives in one place: up to three pieces written back to back.
using Word = std::array<std::string_view, 3>;

// The word for `digit` (1 to 9) in `place` (1 = units ... 5 = ten-thousands).
Word WordFor(std::size_t place, unsigned digit) {
    const std::size_t index = digit - 1;
    switch (place) {
        case 1: return {DigitNames[index]};
        case 2:
            // Ten itself reads "juu", never "ichi-juu".
            if (digit == 1) return {Ten};
            return {DigitNames[index], TensJoiner, Ten};
        case 3: return {HundredNames[index]};
        case 4: return {ThousandNames[index]};
        default:
            // Ten thousand keeps its multiplier: "ichi-man".
            return {DigitNames[index], TenThousandSuffix};
    }
}

// Reads a text whose value is 1 to 99999, place by place. The character at index i of a
// text of length L stands in place L - i, so the right-most one is the units. Each digit
// 1 to 9 gives one word; every other character (a 0, a leading blank or sign) gives none
// but still holds its place. Places above the ten-thousands give nothing, so the walk
// starts at the first character that can stand in place 5.
std::string ReadPlaces(std::string_view text) {
    std::array<Word, PlaceCount> words;
    std::size_t wordCount = 0;
    std::size_t length = 0;
    const std::size_t first = text.size() > PlaceCount ? text.size() - PlaceCount : 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '1' || c > '9') continue;
        const Word word = WordFor(text.size() - i, static_cast<unsigned>(c - '0'));
        for (std::string_view piece : word) length += piece.size();
        words[wordCount++] = word;
    }
    // A value of at least 1 has at least one word.
    length += (wordCount - 1) * WordSeparator.size();

    // The length is known, so the reading is allocated once.
    std::string reading;
    reading.reserve(length);
    for (std::size_t w = 0; w < wordCount; ++w) {
        if (w != 0) reading += WordSeparator;
        for (std::string_view piece : words[w]) reading += piece;
    }
    return reading;
}

}  // namespace

ReadingOutcome ReadNumberText(std::string_view numberText) {
    const ParsedText parsed = ParseDecimal(numberText);
    if (parsed.kind != Kind::Reading) return {parsed.kind, {}};
    if (parsed.value == 0) return {Kind::Reading, std::string(ZeroReading)};
    return {Kind::Reading, ReadPlaces(numberText)};
}
