// The topics' draws and field texts.
#include "drill/Topics.h"

#include <algorithm>
#include <array>

#include "drill/Choices.h"
#include "runtime/SysUtils.h"

namespace {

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

// The text without its leading blanks, as the reading skips them.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Whether the text is digits (1 to `most` of them), the separator, then digits (1 to
// `most`): the shape of a time or a date, whether or not the day exists.
bool IsPair(std::string_view text, char separator, size_t most) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return false;
  const auto digits = [most](std::string_view part) {
    return !part.empty() && part.size() <= most && std::all_of(part.begin(), part.end(), IsDigit);
  };
  return digits(text.substr(0, at)) && digits(text.substr(at + 1));
}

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
  const auto daysOf = [lastDay](int month) {
    return std::min(reading::DaysInMonth(month + 1), static_cast<int>(lastDay));
  };
  int days = 0;
  for (int month = 0; month < 12; ++month) days += daysOf(month);
  int day = draws.Next(days);
  int month = 0;
  for (; day >= daysOf(month); ++month) day -= daysOf(month);
  return IntToStr(month + 1) + "/" + IntToStr(day + 1);
}

std::string DrawCount(TDrawSource& draws, long long choice) {
  // A counter of the choice (every counter, or those of one family), each equally likely.
  std::vector<const reading::CounterEntry*> counters;
  for (const reading::CounterEntry& entry : reading::CounterList()) {
    if (choice == kAllCounters || static_cast<long long>(entry.family) == choice) counters.push_back(&entry);
  }
  if (counters.empty()) {
    for (const reading::CounterEntry& entry : reading::CounterList()) counters.push_back(&entry);
  }
  const reading::CounterEntry& counter = *counters[static_cast<size_t>(draws.Next(static_cast<int>(counters.size())))];
  // Four draws in five are 1 to 10, where the sound changes are; the others a round
  // hundred or thousand (300, 600, 800, 3000, 8000), where they come back.
  int count = 1 + draws.Next(std::min(10, counter.most));
  if (draws.Next(5) == 0) {
    const int digit = 1 + draws.Next(9);
    const int round = digit * (draws.Next(2) == 0 ? 100 : 1000);
    if (round <= counter.most) count = round;
  }
  return IntToStr(count) + std::string(counter.text);
}

std::string PlainFieldText(std::string_view text) { return std::string(text); }

namespace {

// The digits joined by a comma before each group of `group` from the right.
std::string Grouped(std::string_view digits, size_t group) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % group == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// The text with its commas taken away when each stands where a group of `group` digits
// ends: 1 to `group` digits first, then groups of exactly `group`. Otherwise (a comma
// anywhere else, or none) the text as it is, for the reading to read or refuse. Blanks
// and a plus sign before the digits stay.
std::string Ungrouped(std::string_view text, size_t group) {
  if (text.find(',') == std::string_view::npos) return std::string(text);
  const size_t start = std::min(text.find_first_not_of(" +"), text.size());
  std::string readable(text.substr(0, start));
  size_t at = start;
  for (bool first = true;; first = false) {
    const size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view part = text.substr(at, comma - at);
    const bool fits = first ? !part.empty() && part.size() <= group : part.size() == group;
    if (!fits || !std::all_of(part.begin(), part.end(), IsDigit)) return std::string(text);
    readable += part;
    if (comma == text.size()) return readable;
    at = comma + 1;
  }
}

// The yen signs a price may open with: ¥ and the full-width ￥.
constexpr std::string_view kYenSigns[] = {"\u00A5", "\uFFE5"};

}  // namespace

std::string GroupedFieldText(std::string_view digits) { return Grouped(digits, 4); }

std::string PriceFieldText(std::string_view digits) { return Grouped(digits, 3) + std::string(kYen); }

std::string PlainReadable(std::string_view fieldText, std::string_view /*counter*/) { return std::string(fieldText); }

std::string GroupedReadable(std::string_view text, std::string_view /*counter*/) { return Ungrouped(text, 4); }

std::string PriceReadable(std::string_view text, std::string_view /*counter*/) {
  // As shops write them: "1,980円", "¥12,800", or the digits alone; commas in threes.
  std::string blanks(text.substr(0, std::min(text.find_first_not_of(' '), text.size())));
  text.remove_prefix(blanks.size());
  for (const std::string_view sign : kYenSigns) {
    if (text.starts_with(sign)) {
      text.remove_prefix(sign.size());
      break;
    }
  }
  if (text.ends_with(kYen)) text.remove_suffix(kYen.size());
  return blanks + Ungrouped(text, 3);
}

std::string CountReadable(std::string_view fieldText, std::string_view counter) {
  const bool countAlone =
      !fieldText.empty() && fieldText.find_first_not_of("0123456789") == std::string_view::npos;
  return std::string(fieldText) + std::string(countAlone ? counter : std::string_view());
}

std::string FieldTextOf(reading::Topic topic, long long value) { return FieldTextOf(topic, IntToStr(value)); }

std::string FieldTextOf(reading::Topic topic, std::string_view text) { return TopicRow(topic).FieldText(text); }

std::string ReadableText(reading::Topic topic, std::string_view fieldText, std::string_view counter) {
  return TopicRow(topic).Readable(fieldText, counter);
}

bool TakesCharacter(reading::Topic topic, char key) {
  return key != '\0' && TopicRow(topic).Takes.find(key) != std::string_view::npos;
}

std::string_view CounterOf(std::string_view countText) {
  // The longest counter the text ends with (番目 before 目, were there one).
  std::string_view found;
  for (const reading::CounterEntry& entry : reading::CounterList()) {
    if (countText.ends_with(entry.text) && entry.text.size() > found.size()) found = entry.text;
  }
  return found;
}

const reading::CounterEntry* CounterRow(std::string_view counter) {
  for (const reading::CounterEntry& entry : reading::CounterList()) {
    if (entry.text == counter) return &entry;
  }
  return nullptr;
}

std::string TopicCaption(std::string_view defined, reading::Topic topic, reading::Script script) {
  // The drill's own numbers keep the caption as designed, in every script.
  std::string caption(defined);
  if (topic == kStartTopic) return caption;
  caption += " - " + std::string(TopicRow(topic).Caption);
  std::string scriptName(ScriptRow(script).Caption);
  for (char& c : scriptName) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return caption + " - " + scriptName;
}

std::string NumberRefusal(std::string_view /*numberText*/, bool tooLarge) {
  return std::string(tooLarge ? kTooLargeMessage : kNotANumberMessage);
}

std::string LargeRefusal(std::string_view /*numberText*/, bool tooLarge) {
  return std::string(tooLarge ? kTooLargeLargeMessage : kNotALargeNumberMessage);
}

std::string PriceRefusal(std::string_view /*numberText*/, bool tooLarge) {
  return std::string(tooLarge ? kTooLargePriceMessage : kNotAPriceMessage);
}

std::string TimeRefusal(std::string_view numberText, bool /*tooLarge*/) {
  // "24:00" and "7:60" are shaped as times and named; anything else is shown the shape.
  const std::string_view text = Trimmed(numberText);
  if (IsPair(text, ':', 2) && text.size() - text.find(':') == 3) {
    return std::string(text) + std::string(kNoSuchTimeMessage);
  }
  return std::string(kNotATimeMessage);
}

std::string DateRefusal(std::string_view numberText, bool /*tooLarge*/) {
  const std::string_view text = Trimmed(numberText);
  if (IsPair(text, '/', 2)) return std::string(text) + std::string(kNoSuchDayMessage);
  return std::string(kNotADateMessage);
}

std::string CountRefusal(std::string_view numberText, bool tooLarge) {
  // A count of a counter the reading knows, too large or 0: what the counter counts to.
  const std::string_view text = Trimmed(numberText);
  const std::string_view counter = CounterOf(text);
  const std::string_view count = text.substr(0, text.size() - counter.size());
  const bool digits = !count.empty() && std::all_of(count.begin(), count.end(), IsDigit);
  if (const reading::CounterEntry* row = CounterRow(counter); row != nullptr && digits) {
    if (tooLarge || count.find_first_not_of('0') == std::string_view::npos) {
      return std::string(counter) + " counts from 1 to " + IntToStr(row->most);
    }
  }
  return std::string(kNotACountMessage);
}

std::vector<TLineBreak> LineBreaksOf(std::string_view numberText, reading::Script script, reading::Topic topic) {
  const std::string reading = reading::ReadNumberText(numberText, script, topic).text;
  const bool romaji = !ScriptRow(script).Japanese;
  std::vector<TLineBreak> breaks;
  for (const size_t start : reading::ReadingWordStarts(numberText, script, topic)) {
    const size_t end = romaji ? start - 1 : start;
    const std::string_view first = std::string_view(reading).substr(0, end);
    const std::span<const std::string_view> units = reading::GroupUnitWords(script);
    const bool afterGroup =
        std::any_of(units.begin(), units.end(), [first](std::string_view unit) { return first.ends_with(unit); });
    breaks.push_back({end, start, afterGroup});
  }
  return breaks;
}

std::string DifferingWords(std::string_view numberText, reading::Script script, reading::Topic topic,
                           std::string_view standard, std::string_view form) {
  size_t same = 0;  // bytes alike at the start
  while (same < standard.size() && same < form.size() && standard[same] == form[same]) ++same;
  size_t sameEnd = 0;  // and at the end, not into those
  while (sameEnd < standard.size() - same && sameEnd < form.size() - same &&
         standard[standard.size() - 1 - sameEnd] == form[form.size() - 1 - sameEnd]) {
    ++sameEnd;
  }
  // The first word that differs starts at or before the first byte that does; the last
  // ends at or after the last.
  size_t begin = 0, end = standard.size();
  const bool romaji = !ScriptRow(script).Japanese;
  for (const size_t start : reading::ReadingWordStarts(numberText, script, topic)) {
    if (start <= same) begin = start;
    const size_t wordEnd = romaji ? start - 1 : start;
    if (wordEnd >= standard.size() - sameEnd && wordEnd < end) end = wordEnd;
  }
  const size_t formEnd = form.size() - (standard.size() - end);
  std::string words = begin > 0 ? "\u2026" : "";
  words += form.substr(begin, formEnd - begin);
  if (end < standard.size()) words += "\u2026";
  return words;
}

std::vector<std::string_view> BalancedLines(std::string_view text, std::span<const TLineBreak> breaks, int count,
                                            const std::function<int(std::string_view)>& width) {
  if (count < 1 || breaks.size() + 1 < static_cast<size_t>(count)) return {};
  // The best way to lay out the text from a line's start on `lines` lines, by the break
  // before that start (-1 for the text's start), found once each.
  struct Best {
    int widest = -1;
    std::vector<size_t> breaks;  // the breaks taken after this line's start
  };
  const size_t n = breaks.size();
  std::vector<std::vector<Best>> memo(n + 1, std::vector<Best>(static_cast<size_t>(count) + 1));
  std::vector<std::vector<int>> widths(n + 1, std::vector<int>(n + 1, -1));
  const auto lineWidth = [&](size_t from, size_t to) {  // from a break (n: the start) to a break (n: the end)
    int& known = widths[from][to];
    if (known < 0) {
      const size_t begin = from == n ? 0 : breaks[from].SecondStart;
      const size_t end = to == n ? text.size() : breaks[to].FirstEnd;
      known = width(text.substr(begin, end - begin));
    }
    return known;
  };
  const auto best = [&](const auto& self, size_t from, size_t lines) -> const Best& {
    Best& found = memo[from][lines];
    if (found.widest >= 0) return found;
    const size_t firstBreak = from == n ? 0 : from + 1;
    if (lines == 1) {
      found.widest = lineWidth(from, n);
      return found;
    }
    for (size_t at = firstBreak; at + lines - 1 <= n; ++at) {
      const Best& rest = self(self, at, lines - 1);
      const int widest = std::max(lineWidth(from, at), rest.widest);
      if (found.widest < 0 || widest < found.widest) {
        found.widest = widest;
        found.breaks = {at};
        found.breaks.insert(found.breaks.end(), rest.breaks.begin(), rest.breaks.end());
      }
    }
    return found;
  };
  const Best& chosen = best(best, n, static_cast<size_t>(count));
  std::vector<std::string_view> lines;
  size_t begin = 0;
  for (const size_t at : chosen.breaks) {
    lines.push_back(text.substr(begin, breaks[at].FirstEnd - begin));
    begin = breaks[at].SecondStart;
  }
  lines.push_back(text.substr(begin));
  return lines;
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
