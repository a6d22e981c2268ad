// Fuzz target for ReadNumberText: every input must give one of the three outcomes in the
// form the header promises, the same kind in every script, and texts that differ only in
// what adds nothing to a number (leading blanks, a plus sign, leading zeros) must read
// alike in every script. The same input is read as a time, a date and a count with its
// counter too, each held to its own part of the header. Any violation traps, so libFuzzer
// keeps the input that caused it. The readings of the same input as a large number and as
// a price are checked by fuzz/LargeNumberFuzzChecks.cpp.
#include "reading/Reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/LargeNumberFuzzChecks.h"
#include "tests/support/Utf8.h"

namespace {

using namespace fuzz_support;
using Kind = ReadingOutcome::Kind;

constexpr std::array<Script, 3> AllScripts = {Script::Romaji, Script::Hiragana, Script::Kanji};


bool SameOutcome(const ReadingOutcome& a, const ReadingOutcome& b) {
    return a.kind == b.kind && a.text == b.text;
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

// --- Times, dates and counters ---

constexpr std::array<Topic, 3> ReadTopics = {Topic::Time, Topic::Date, Topic::Counter};

struct CounterLimit {
    std::string_view text;
    int most;
};
constexpr CounterLimit CounterLimits[] = {
    {"つ", 10},   {"人", 9999}, {"本", 9999}, {"杯", 9999}, {"匹", 9999}, {"個", 9999}, {"枚", 9999},
    {"冊", 9999}, {"台", 9999}, {"回", 9999}, {"階", 9999}, {"歳", 9999}, {"円", 9999},
};

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

int ValueOf(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// The kind the header gives a text of `topic`, worked out here without the library.
Kind TopicKindOf(Topic topic, std::string_view input) {
    std::size_t i = 0;
    while (i < input.size() && input[i] == ' ') ++i;
    const std::string_view text = input.substr(i);
    switch (topic) {
        case Topic::Time: {
            if (text.size() != 4 && text.size() != 5) return Kind::NotANumber;
            const std::size_t colon = text.size() - 3;
            const std::string_view hour = text.substr(0, colon);
            const std::string_view minute = text.substr(colon + 1);
            if (text[colon] != ':' || !AllDigits(hour) || !AllDigits(minute)) return Kind::NotANumber;
            return ValueOf(hour) <= 23 && ValueOf(minute) <= 59 ? Kind::Reading : Kind::NotANumber;
        }
        case Topic::Date: {
            constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const std::size_t slash = text.find('/');
            if (slash != 1 && slash != 2) return Kind::NotANumber;
            const std::string_view month = text.substr(0, slash);
            const std::string_view day = text.substr(slash + 1);
            if (day.empty() || day.size() > 2 || !AllDigits(month) || !AllDigits(day)) return Kind::NotANumber;
            const int m = ValueOf(month);
            const int d = ValueOf(day);
            return m >= 1 && m <= 12 && d >= 1 && d <= daysIn[m - 1] ? Kind::Reading : Kind::NotANumber;
        }
        default: {
            std::size_t end = 0;
            while (end < text.size() && IsDigit(text[end])) ++end;
            const CounterLimit* counter = nullptr;
            for (const CounterLimit& limit : CounterLimits) {
                if (text.substr(end) == limit.text) counter = &limit;
            }
            if (end == 0 || counter == nullptr) return Kind::NotANumber;
            std::size_t first = 0;
            while (first < end && text[first] == '0') ++first;
            if (first == end) return Kind::NotANumber;
            if (end - first > 4) return Kind::TooLarge;
            return ValueOf(text.substr(first, end - first)) <= counter->most ? Kind::Reading : Kind::TooLarge;
        }
    }
}

// Hiragana only: a topic's readings have no katakana ゼロ.
bool IsKanaOnly(std::string_view text) {
    return text != "ゼロ" && IsHiraganaReading(text);
}

// The kanji of numbers, of the units and counters, and the つ of 一つ.
bool IsTopicKanji(std::string_view text) {
    constexpr std::u32string_view allowed = U"一二三四五六七八九十百千零時分月日人本杯匹個枚冊台回階歳円つ";
    std::u32string codePoints;
    if (!DecodeUtf8(text, codePoints).empty() || codePoints.empty()) return false;
    for (char32_t c : codePoints) {
        if (allowed.find(c) == std::u32string_view::npos) return false;
    }
    return true;
}

bool SameTopicOutcome(const ReadingOutcome& a, const ReadingOutcome& b) {
    return a.kind == b.kind && a.text == b.text && a.accepted == b.accepted;
}

// Reads `input` as each topic in each script and holds every outcome to the header: the
// kind its form gives, the same in every script; a refusal empty; a reading and each of its
// accepted forms in its script's characters, the accepted ones all different from the
// standard one and from each other, as many in romaji as in hiragana and none in kanji. A
// leading blank, and a zero before a count, change nothing.
void CheckTopics(const std::string& input) {
    for (Topic topic : ReadTopics) {
        const Kind kind = TopicKindOf(topic, input);
        std::size_t romajiLines = 0;
        for (Script script : AllScripts) {
            const ReadingOutcome outcome = ReadNumberText(input, script, topic);
            Require(outcome.kind == kind);
            Require(SameTopicOutcome(ReadNumberText(" " + input, script, topic), outcome));
            if (kind != Kind::Reading) {
                Require(outcome.text.empty() && outcome.accepted.empty());
                continue;
            }
            const std::vector<std::string>& lines = outcome.accepted;
            std::vector<std::string_view> forms = {outcome.text};
            forms.insert(forms.end(), lines.begin(), lines.end());
            for (std::size_t a = 0; a < forms.size(); ++a) {
                switch (script) {
                    case Script::Romaji:
                        Require(IsReadingText(forms[a]));
                        break;
                    case Script::Hiragana:
                        Require(IsKanaOnly(forms[a]));
                        break;
                    default:
                        Require(IsTopicKanji(forms[a]));
                        break;
                }
                for (std::size_t b = a + 1; b < forms.size(); ++b) Require(forms[a] != forms[b]);
            }
            if (script == Script::Romaji) romajiLines = lines.size();
            if (script == Script::Hiragana) Require(lines.size() == romajiLines);
            if (script == Script::Kanji) Require(lines.empty());

            if (topic == Topic::Counter) {
                std::size_t digit = 0;
                while (digit < input.size() && input[digit] == ' ') ++digit;
                std::string padded = input;
                padded.insert(digit, 1, '0');
                Require(SameTopicOutcome(ReadNumberText(padded, script, topic), outcome));
            }
        }
    }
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

    // The same text as a large number and as a price, and as a time, a date and a count.
    CheckLargeNumberTopics(input);
    CheckTopics(input);
    return 0;
}
