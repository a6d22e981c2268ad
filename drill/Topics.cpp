// The topics' maxima, draws and field texts.
#include "drill/Topics.h"

#include <algorithm>
#include <array>

#include "runtime/SysUtils.h"
#include "drill/Texts.h"

namespace {

constexpr long long kTenThousand = 10000;

// The drill's own entries, as the window's definition lists them.
constexpr std::array<TMaximum, 5> kNumberMaxima = {{
    {"9", 9},
    {"99", 99},
    {"999", 999},
    {"9999", 9999},
    {"99999", 99999},
}};
// Named by the Japanese units the learner is to say (man 10^4, oku 10^8, chou 10^12).
constexpr std::array<TMaximum, 5> kLargeMaxima = {{
    {"100 man", 1'000'000},
    {"1 oku", 100'000'000},
    {"100 oku", 10'000'000'000},
    {"1 chou", 1'000'000'000'000},
    {"9999 chou", 9'999'9999'9999'9999},
}};
constexpr std::array<TMaximum, 5> kPriceMaxima = {{
    {"¥1,000", 1'000},
    {"¥10,000", 10'000},
    {"¥100,000", 100'000},
    {"¥1,000,000", 1'000'000},
    {"¥100,000,000", 100'000'000},
}};

constexpr std::array<TMaximum, 5> kTimeSteps = {{
    {"Hours", 60},
    {"Half hours", 30},
    {"Quarters", 15},
    {"5 minutes", 5},
    {"Any minute", 1},
}};
// Days 1 to 10 have readings of their own (ついたち ... とおか), as do 14, 20 and 24.
constexpr std::array<TMaximum, 2> kDateSpans = {{
    {"1st to 10th", 10},
    {"Any day", 31},
}};
constexpr std::array<TMaximum, 4> kCountMaxima = {{
    {"10", 10},
    {"100", 100},
    {"1000", 1000},
    {"9999", 9999},
}};
// The counters the reading knows, つ first (it counts only to 10).
constexpr std::array<std::string_view, 13> kCounters = {"つ", "人", "本", "杯", "匹", "個", "枚",
                                                        "冊", "台", "回", "階", "歳", "円"};
constexpr int kDaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The power of ten of a value's highest digit (0 for 0 to 9).
int HighestPower(long long value) {
  int power = 0;
  for (; value >= 10; value /= 10) ++power;
  return power;
}

long long PowerOfTen(int power) {
  long long value = 1;
  for (int i = 0; i < power; ++i) value *= 10;
  return value;
}

// A number of `digits` significant digits whose first is not 0; its last one of `lasts`
// when not empty.
long long Significant(int digits, std::string_view lasts) {
  long long value = 1 + Random(9);
  for (int i = 1; i < digits; ++i) {
    const bool last = i == digits - 1;
    const int digit =
        last && !lasts.empty() ? lasts[static_cast<size_t>(Random(static_cast<int>(lasts.size())))] - '0' : Random(10);
    value = value * 10 + digit;
  }
  return value;
}

// A power of ten from `lowest` to the maximum's, each equally likely.
int DrawPower(int lowest, long long maximum) {
  const int highest = HighestPower(maximum);
  if (highest <= lowest) return highest;
  return lowest + Random(highest - lowest + 1);
}

long long DrawLarge(long long maximum) {
  // Some draws overshoot a maximum such as 1,000,000 at its highest power; they are drawn
  // again (at most a handful of times in all but the rarest runs).
  for (int attempt = 0; attempt < 64; ++attempt) {
    const int power = DrawPower(4, maximum);
    const int digits = 1 + Random(std::min(4, power + 1));
    const long long value = Significant(digits, {}) * PowerOfTen(power - digits + 1);
    if (value <= maximum) return value;
  }
  return maximum;
}

long long DrawPrice(long long maximum) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    long long value;
    if (Random(4) == 0) {
      // A total at the till: every digit counts (3,274円).
      const long long till = std::min<long long>(maximum, 99999);
      value = 100 + Random(static_cast<int>(till - 99));
    } else {
      // A marked price: 298円, 1,980円, 12,800円, 3,500万円, or one leading digit.
      const int power = DrawPower(2, maximum);
      const int digits = Random(5) == 0 ? 1 : 2 + Random(std::min(2, power));
      value = Significant(digits, digits > 1 ? "0589" : "") * PowerOfTen(power - digits + 1);
    }
    if (value <= maximum) return value;
  }
  return maximum;
}

bool Groups(Topic topic) { return topic == Topic::LargeNumber || topic == Topic::Price; }

std::string DrawTime(long long step) {
  const int steps = static_cast<int>(60 / std::max<long long>(step, 1));
  const int minute = Random(steps) * static_cast<int>(60 / steps);
  return IntToStr(Random(24)) + (minute < 10 ? ":0" : ":") + IntToStr(minute);
}

std::string DrawDate(long long lastDay) {
  // Each day equally likely: a day of the year drawn, its month found.
  const auto daysOf = [lastDay](int month) { return std::min(kDaysIn[month], static_cast<int>(lastDay)); };
  int days = 0;
  for (int month = 0; month < 12; ++month) days += daysOf(month);
  int day = Random(days);
  int month = 0;
  for (; day >= daysOf(month); ++month) day -= daysOf(month);
  return IntToStr(month + 1) + "/" + IntToStr(day + 1);
}

std::string DrawCount(long long maximum) {
  const std::string_view counter = kCounters[static_cast<size_t>(Random(static_cast<int>(kCounters.size())))];
  const int most = counter == kCounters[0] ? 10 : static_cast<int>(maximum);
  // Three draws in five are 1 to 10, where the sound changes are.
  const int count = 1 + (Random(5) < 3 ? Random(std::min(10, most)) : Random(most));
  return IntToStr(count) + std::string(counter);
}

constexpr std::string_view kYen = "円";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const TMaximum> MaximaOf(Topic topic) {
  switch (topic) {
    case Topic::LargeNumber:
      return kLargeMaxima;
    case Topic::Price:
      return kPriceMaxima;
    case Topic::Time:
      return kTimeSteps;
    case Topic::Date:
      return kDateSpans;
    case Topic::Counter:
      return kCountMaxima;
    default:
      return kNumberMaxima;
  }
}

int DefaultMaximumOf(Topic topic) {
  switch (topic) {
    case Topic::LargeNumber:
      return 4;
    case Topic::Price:
      return 2;
    case Topic::Time:
      return 4;
    case Topic::Date:
      return 1;
    case Topic::Counter:
      return 0;
    default:
      return 3;
  }
}

long long DrawNumber(Topic topic, long long maximum) {
  switch (topic) {
    case Topic::LargeNumber:
      return DrawLarge(maximum);
    case Topic::Price:
      return DrawPrice(maximum);
    default:
      return Random(static_cast<int>(maximum) + 1);
  }
}

std::string DrawText(Topic topic, long long maximum) {
  switch (topic) {
    case Topic::Time:
      return DrawTime(maximum);
    case Topic::Date:
      return DrawDate(maximum);
    case Topic::Counter:
      return DrawCount(maximum);
    default:
      return IntToStr(DrawNumber(topic, maximum));
  }
}

std::string FieldTextOf(Topic topic, long long value) { return FieldTextOf(topic, IntToStr(value)); }

std::string FieldTextOf(Topic topic, std::string_view text) {
  const std::string digits(text);
  if (!Groups(topic)) return digits;
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 4 == 0) grouped += ',';
    grouped += digits[i];
  }
  if (topic == Topic::Price) grouped += kYen;
  return grouped;
}

std::string ReadableText(Topic topic, std::string_view fieldText, std::string_view counter) {
  if (topic == Topic::Counter && !fieldText.empty() &&
      fieldText.find_first_not_of("0123456789") == std::string_view::npos) {
    return std::string(fieldText) + std::string(counter);
  }
  if (!Groups(topic)) return std::string(fieldText);
  std::string_view text = fieldText;
  if (topic == Topic::Price && text.ends_with(kYen)) text.remove_suffix(kYen.size());
  std::string readable;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool between = i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
    if (text[i] == ',' && between) continue;
    readable += text[i];
  }
  return readable;
}

std::string_view CounterOf(std::string_view countText) {
  for (const std::string_view counter : kCounters) {
    if (countText.ends_with(counter)) return counter;
  }
  return {};
}

bool TakesCharacter(Topic topic, char key) {
  return (key == ',' && Groups(topic)) || (key == ':' && topic == Topic::Time) || (key == '/' && topic == Topic::Date);
}

std::string_view TooLargeMessageOf(Topic topic) { return Groups(topic) ? kTooLargeGroupedMessage : kTooLargeMessage; }

std::vector<TLineBreak> GroupBreaksOf(std::string_view reading, Script script) {
  static constexpr std::string_view kRomajiUnits[] = {"-man ", "-oku ", "-chou "};
  static constexpr std::string_view kHiraganaUnits[] = {"まん", "おく", "ちょう"};
  static constexpr std::string_view kKanjiUnits[] = {"万", "億", "兆"};
  const std::span<const std::string_view> units = script == Script::Hiragana ? std::span(kHiraganaUnits)
                                                  : script == Script::Kanji  ? std::span(kKanjiUnits)
                                                                             : std::span(kRomajiUnits);
  std::vector<TLineBreak> breaks;
  for (const std::string_view unit : units) {
    for (size_t at = reading.find(unit); at != std::string_view::npos; at = reading.find(unit, at + 1)) {
      const size_t next = at + unit.size();
      // Nothing after the last word, nor a price's 円 on its own.
      const std::string_view rest = reading.substr(next);
      if (rest.empty() || rest == "えん" || rest == kYen) continue;
      // A romaji unit keeps its hyphen and loses the blank after it.
      const size_t firstEnd = unit.back() == ' ' ? next - 1 : next;
      breaks.push_back({firstEnd, next});
    }
  }
  std::sort(breaks.begin(), breaks.end(), [](TLineBreak a, TLineBreak b) { return a.FirstEnd < b.FirstEnd; });
  return breaks;
}

std::string HalfWidth(std::string_view text) {
  // U+FF0C ， U+FF0F ／ U+FF10..FF19 ０..９ U+FF1A ： are EF BC 8C, 8F, 90..99, 9A in UTF-8,
  // each U+FF00 + (c - 0x20) of its ASCII c.
  std::string half;
  half.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (i + 2 < text.size() && text[i] == '\xEF' && text[i + 1] == '\xBC') {
      const auto last = static_cast<unsigned char>(text[i + 2]);
      if (last == 0x8C || (last >= 0x8F && last <= 0x9A)) {
        half += static_cast<char>(last - 0x80 + 0x20);
        i += 2;
        continue;
      }
    }
    half += text[i];
  }
  return half;
}
