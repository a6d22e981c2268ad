// The topics' draws and field texts.
#include "drill/Topics.h"

#include <algorithm>
#include <array>

#include "drill/Choices.h"
#include "runtime/SysUtils.h"

namespace {

// The counters the reading knows, つ first (it counts only to 10).
// TODO: take the reading's own list of counters (reading/'s public accessor) in place of this copy.
constexpr std::array<std::string_view, 13> kCounters = {"つ", "人", "本", "杯", "匹", "個", "枚",
                                                        "冊", "台", "回", "階", "歳", "円"};
// TODO: take the reading's own days of the months (reading/'s public accessor) in place of this copy.
constexpr int kDaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::string_view kYen = "円";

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
long long Significant(TDrawSource& draws, int digits, std::string_view lasts) {
  long long value = 1 + draws.Next(9);
  for (int i = 1; i < digits; ++i) {
    const bool last = i == digits - 1;
    const int digit = last && !lasts.empty()
                          ? lasts[static_cast<size_t>(draws.Next(static_cast<int>(lasts.size())))] - '0'
                          : draws.Next(10);
    value = value * 10 + digit;
  }
  return value;
}

// A power of ten from `lowest` to the maximum's, each equally likely.
int DrawPower(TDrawSource& draws, int lowest, long long maximum) {
  const int highest = HighestPower(maximum);
  if (highest <= lowest) return highest;
  return lowest + draws.Next(highest - lowest + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string DrawPlain(TDrawSource& draws, long long maximum) {
  return IntToStr(draws.Next(static_cast<int>(maximum) + 1));
}

std::string DrawLarge(TDrawSource& draws, long long maximum) {
  // One to four significant digits, the highest at a power of ten from 10^4 up to the
  // maximum's (2,350,000; 4800000000). Some draws overshoot a maximum such as 1,000,000
  // at its highest power; they are drawn again (at most a handful of times in all but
  // the rarest runs).
  for (int attempt = 0; attempt < 64; ++attempt) {
    const int power = DrawPower(draws, 4, maximum);
    const int digits = 1 + draws.Next(std::min(4, power + 1));
    const long long value = Significant(draws, digits, {}) * PowerOfTen(power - digits + 1);
    if (value <= maximum) return IntToStr(value);
  }
  return IntToStr(maximum);
}

std::string DrawPrice(TDrawSource& draws, long long maximum) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    long long value;
    if (draws.Next(4) == 0) {
      // A total at the till: every digit counts (3,274円).
      const long long till = std::min<long long>(maximum, 99999);
      value = 100 + draws.Next(static_cast<int>(till - 99));
    } else {
      // As shops mark them: two or three significant digits ending in 0, 5, 8 or 9 at a
      // power of ten from 10^2 (298円, 1,980円, 12,800円, 3,500万円), or one leading digit.
      const int power = DrawPower(draws, 2, maximum);
      const int digits = draws.Next(5) == 0 ? 1 : 2 + draws.Next(std::min(2, power));
      value = Significant(draws, digits, digits > 1 ? "0589" : "") * PowerOfTen(power - digits + 1);
    }
    if (value <= maximum) return IntToStr(value);
  }
  return IntToStr(maximum);
}

std::string DrawTime(TDrawSource& draws, long long step) {
  // Any minute of the day that is a multiple of the step.
  const int steps = static_cast<int>(60 / std::max<long long>(step, 1));
  const int minute = draws.Next(steps) * static_cast<int>(60 / steps);
  return IntToStr(draws.Next(24)) + (minute < 10 ? ":0" : ":") + IntToStr(minute);
}

std::string DrawDate(TDrawSource& draws, long long lastDay) {
  // Each day of the year up to the day given equally likely (29 February too): a day of
  // the year drawn, its month found.
  const auto daysOf = [lastDay](int month) { return std::min(kDaysIn[month], static_cast<int>(lastDay)); };
  int days = 0;
  for (int month = 0; month < 12; ++month) days += daysOf(month);
  int day = draws.Next(days);
  int month = 0;
  for (; day >= daysOf(month); ++month) day -= daysOf(month);
  return IntToStr(month + 1) + "/" + IntToStr(day + 1);
}

std::string DrawCount(TDrawSource& draws, long long maximum) {
  // A count of one of the counters, most often 1 to 10 where the sound changes are, else
  // up to the maximum (つ counts up to 10).
  const std::string_view counter = kCounters[static_cast<size_t>(draws.Next(static_cast<int>(kCounters.size())))];
  const int most = counter == kCounters[0] ? 10 : static_cast<int>(maximum);
  // Three draws in five are 1 to 10.
  const int count = 1 + (draws.Next(5) < 3 ? draws.Next(std::min(10, most)) : draws.Next(most));
  return IntToStr(count) + std::string(counter);
}

std::string PlainFieldText(std::string_view text) { return std::string(text); }

std::string GroupedFieldText(std::string_view digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 4 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string PriceFieldText(std::string_view digits) { return GroupedFieldText(digits) + std::string(kYen); }

std::string PlainReadable(std::string_view fieldText, std::string_view /*counter*/) { return std::string(fieldText); }

std::string GroupedReadable(std::string_view text, std::string_view /*counter*/) {
  std::string readable;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool between = i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
    if (text[i] == ',' && between) continue;
    readable += text[i];
  }
  return readable;
}

std::string PriceReadable(std::string_view text, std::string_view counter) {
  if (text.ends_with(kYen)) text.remove_suffix(kYen.size());
  return GroupedReadable(text, counter);
}

std::string CountReadable(std::string_view fieldText, std::string_view counter) {
  const bool countAlone =
      !fieldText.empty() && fieldText.find_first_not_of("0123456789") == std::string_view::npos;
  return std::string(fieldText) + std::string(countAlone ? counter : std::string_view());
}

std::string FieldTextOf(Topic topic, long long value) { return FieldTextOf(topic, IntToStr(value)); }

std::string FieldTextOf(Topic topic, std::string_view text) { return TopicRow(topic).FieldText(text); }

std::string ReadableText(Topic topic, std::string_view fieldText, std::string_view counter) {
  return TopicRow(topic).Readable(fieldText, counter);
}

bool TakesCharacter(Topic topic, char key) {
  return key != '\0' && TopicRow(topic).Takes.find(key) != std::string_view::npos;
}

std::string_view CounterOf(std::string_view countText) {
  for (const std::string_view counter : kCounters) {
    if (countText.ends_with(counter)) return counter;
  }
  return {};
}

std::vector<TLineBreak> GroupBreaksOf(std::string_view reading, Script script) {
  std::vector<TLineBreak> breaks;
  for (const std::string_view unit : ScriptRow(script).Units) {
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
