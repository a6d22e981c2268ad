// The window's view of the drill: captions, the list, the field, the reading (shrunk or
// broken onto lines where it is long) and the help line (wrapped, or the say-it drill's
// verdict wrapped and shrunk below the number).
#include "drill/View.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "drill/Choices.h"
#include "drill/DrillSession.h"
#include "drill/Topics.h"
#include "runtime/SysUtils.h"

namespace {

// A Japanese reading keeps this far from each side of the client area (at 96 pixels
// per inch, scaled like the window).
constexpr int kReadingMargin = 8;
// A long reading shrinks on one line down to this height (at 96 pixels per inch), a little
// below the reading's own; beyond it takes up to this many lines, never drawn smaller
// than the help line's text.
constexpr int kOneLineReadingHeight = 15;
constexpr int kMostReadingLines = 3;
// The help line's height when it names readings in kana or kanji.
constexpr int kJapaneseHelpHeight = 11;
// The speaking drill's verdict on the help line starts at this height and shrinks, not
// below the second (the help line's own size), until its lines fit between the number
// shown and the window's foot; the field's answer shrinks down to the third to stay
// wholly in view.
constexpr int kVerdictHeight = 11;
constexpr int kLegibleVerdictHeight = 9;
constexpr int kLegibleAnswerHeight = 8;
// What a list takes beside its entry's text (its frame, button and the entry's padding),
// at 96 pixels per inch.
constexpr int kListChrome = 28;
// The number field of the topics that group digits reaches almost to the list (at 96
// pixels per inch), and its text keeps this far from its frame in all.
constexpr int kWideFieldWidth = 215;
constexpr int kFieldPadding = 8;

// The code point of the UTF-8 sequence starting at `at`, and its length.
char32_t CodePointAt(std::string_view text, size_t at, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + i])); };
  const char32_t lead = byte(0);
  length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  length = std::min(length, text.size() - at);
  if (length == 1) return lead;
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

// How a place's text measures: its width and its lines' height in a font.
class TMeasure {
 public:
  TMeasure(const TViewFrame& frame, TViewSlot slot) : frame_(frame), slot_(slot) {}
  int Width(const TViewFont& font, std::string_view text) const { return frame_.TextWidth(slot_, font, text); }
  int LineHeight(const TViewFont& font) const { return frame_.LineHeight(slot_, font); }
  // A label's size: its widest line by as many lines as it has; an empty text as wide as a blank.
  int LabelWidth(const TViewFont& font, std::string_view text) const {
    if (text.empty()) return Width(font, " ");
    int widest = 0;
    for (const std::string_view line : TextLines(text)) widest = std::max(widest, Width(font, line));
    return widest;
  }
  int LabelHeight(const TViewFont& font, std::string_view text) const {
    return static_cast<int>(TextLines(text).size()) * LineHeight(font);
  }
  // Lowers the font's height, not below `lowest`, until the text fits in `room` pixels.
  void ShrinkToFit(TViewFont& font, int lowest, std::string_view text, int room) const {
    while (font.Height > lowest && Width(font, text) > room) --font.Height;
  }

 private:
  const TViewFrame& frame_;
  TViewSlot slot_;
};

TViewFont DesignedFont(const TDesignedText& designed) {
  return {.Class = TFontClass::Latin, .Height = designed.FontHeight, .Color = designed.Color};
}

// The longest run of whole characters of `text` that fits in `room` and that the next
// character may follow onto a line of its own: never a small kana, a long-vowel mark or
// a closing mark.
size_t FittingPrefix(std::string_view text, int room, const std::function<int(std::string_view)>& width) {
  constexpr std::string_view kNoLineStart[] = {"ゃ", "ゅ", "ょ", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ャ", "ュ",
                                               "ョ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ー", "、", "。", ")",
                                               "]", "）", "」", ",", "."};
  const auto startsLine = [&](size_t at) {
    const std::string_view rest = text.substr(at);
    return std::none_of(std::begin(kNoLineStart), std::end(kNoLineStart),
                        [rest](std::string_view mark) { return rest.starts_with(mark); });
  };
  size_t best = 0;
  for (size_t at = 1; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;  // inside a character
    if (width(text.substr(0, at)) > room) break;
    if (startsLine(at)) best = at;
  }
  return best;
}

// The help line: the window's own, a hint, a verdict, the other accepted readings.
TViewLabel HelpLine(const TDrillSession& session, const TViewFrame& frame) {
  const TMeasure measure(frame, TViewSlot::Help);
  const TDesignedText& defined = frame.Help;
  const std::string help = session.Help();
  TViewLabel line{.Font = DesignedFont(defined)};
  if (help.empty()) {
    // The window's own help line, where it is defined.
    line.Text = std::string(defined.Text);
    line.Left = frame.Scale(defined.Left);
    line.Top = frame.Scale(defined.Top);
    return line;
  }
  // A verdict is told apart at a glance: right in green, wrong in red.
  const TVerdictLook look = session.VerdictLook();
  line.Font.Color = look == TVerdictLook::Right ? kRightColor : look == TVerdictLook::Wrong ? kWrongColor : defined.Color;
  line.Font.Class = FontClassOf(help);
  const int room = frame.ClientWidth - 2 * frame.Scale(kReadingMargin);
  const auto wrapped = [&] {
    return WrappedText(help, room, [&](std::string_view text) { return measure.Width(line.Font, text); });
  };
  if (session.DrillOn().TypesReading) {
    // The say-it drill's verdict: wrapped, in the largest height at which its lines fit
    // between the number and the foot, centred. Plain text keeps the line's own font.
    const int top = frame.Scale(frame.Reading.Top + frame.Reading.Height);
    if (line.Font.Class == TFontClass::Japanese) line.Font.Height = kVerdictHeight;
    for (;; --line.Font.Height) {
      line.Text = wrapped();
      if (measure.LabelHeight(line.Font, line.Text) <= frame.ClientHeight - top ||
          line.Font.Height <= kLegibleVerdictHeight) {
        break;
      }
    }
    line.Left = frame.ClientWidth / 2 - measure.LabelWidth(line.Font, line.Text) / 2;
    line.Top = std::max(top, frame.ClientHeight - measure.LabelHeight(line.Font, line.Text));
    return line;
  }
  // Kana and kanji (accepted readings) are drawn in the Japanese font, a little larger
  // than the line's bitmap font so they stay legible; the line is wrapped to the
  // window's width rather than clipped, each line centred, the last at the foot. In its
  // own font on one line it stands where it is defined.
  if (line.Font.Class == TFontClass::Japanese) line.Font.Height = kJapaneseHelpHeight;
  line.Text = wrapped();
  const bool ownPlace = line.Font.Class == TFontClass::Latin && line.Text.find('\n') == std::string::npos;
  const int definedTop = frame.Scale(defined.Top);
  line.Top = ownPlace ? definedTop : std::min(definedTop, frame.ClientHeight - measure.LabelHeight(line.Font, line.Text));
  line.Left = frame.ClientWidth / 2 - measure.LabelWidth(line.Font, line.Text) / 2;
  return line;
}

// A reading of a topic beyond the drill's own, between the reading's caption and the
// help line: one line, shrunk a little at most; failing that, two or three lines broken
// between words (after a group's unit where that is as good), in the largest size at
// which they fit, never below the help line's.
TViewLabel LongReading(const TDrillSession& session, const TViewFrame& frame, const std::string& reading,
                       int captionBottom, int helpTop) {
  const TMeasure measure(frame, TViewSlot::Reading);
  const int room = frame.ClientWidth - 2 * frame.Scale(kReadingMargin);
  const int band = helpTop - captionBottom;
  TViewLabel label{.Text = reading, .Font = DesignedFont(frame.Reading)};
  TViewFont& font = label.Font;
  font.Class = FontClassOf(reading);
  const int designedHeight = font.Height;
  const auto fitOneLine = [&] {
    for (font.Height = designedHeight; font.Height >= kOneLineReadingHeight; --font.Height) {
      if (measure.Width(font, reading) <= room && measure.LineHeight(font) <= band) return true;
    }
    return false;
  };
  const auto fitLines = [&] {
    const std::vector<TLineBreak> all = session.ReadingBreaks();
    std::vector<TLineBreak> groups;
    std::copy_if(all.begin(), all.end(), std::back_inserter(groups), [](const TLineBreak& at) { return at.AfterGroup; });
    for (font.Height = designedHeight; font.Height >= kJapaneseHelpHeight; --font.Height) {
      const auto width = [&](std::string_view line) { return measure.Width(font, line); };
      for (int count = 2; count <= kMostReadingLines; ++count) {
        if (count * measure.LineHeight(font) > band) break;
        for (const std::vector<TLineBreak>* breaks : {&std::as_const(groups), &all}) {
          const std::vector<std::string_view> lines = BalancedLines(reading, *breaks, count, width);
          if (lines.empty() || std::any_of(lines.begin(), lines.end(), [&](auto l) { return width(l) > room; })) {
            continue;
          }
          label.Text.clear();
          for (const std::string_view line : lines) {
            if (!label.Text.empty()) label.Text += '\n';
            label.Text += line;
          }
          return true;
        }
      }
    }
    return false;
  };
  if (!fitOneLine() && !fitLines()) {
    // Nothing fits (a window far too small for its fonts): one line in the reading's size.
    font.Height = designedHeight;
  }
  // One line stands where the window defines the reading when there is room, several
  // are centred between the caption and the help.
  const int height = measure.LabelHeight(font, label.Text);
  const int definedTop = frame.Scale(frame.Reading.Top);
  const bool oneLine = label.Text.find('\n') == std::string::npos;
  label.Top = oneLine && definedTop + height <= helpTop ? definedTop : captionBottom + std::max(0, band - height) / 2;
  label.Left = frame.ClientWidth / 2 - measure.LabelWidth(font, label.Text) / 2;
  return label;
}

// The reading on show, the say-it drill's number, or none.
TViewLabel ReadingLabel(const TDrillSession& session, const TViewFrame& frame, const TDrillView* last,
                        int captionBottom, int helpTop) {
  const std::string& reading = session.Reading();
  const int definedTop = frame.Scale(frame.Reading.Top);
  if (reading.empty()) {
    // None: the label keeps its left edge (and beyond the drill's own numbers its top)
    // where the last reading put it.
    TViewLabel none{.Font = DesignedFont(frame.Reading)};
    none.Left = last != nullptr ? last->Reading.Left : frame.Scale(frame.Reading.Left);
    none.Top = session.TopicOn().AsDesigned || last == nullptr ? definedTop : last->Reading.Top;
    return none;
  }
  if (!session.TopicOn().AsDesigned) return LongReading(session, frame, reading, captionBottom, helpTop);
  // The drill's own reading: on one line where the window defines it, centred on the
  // window. A Japanese one takes the largest height up to the reading's own at which it
  // fits inside the margins: never clipped, never wrapped.
  const TMeasure measure(frame, TViewSlot::Reading);
  TViewLabel label{.Text = reading, .Font = DesignedFont(frame.Reading)};
  label.Font.Class = FontClassOf(reading);
  if (label.Font.Class == TFontClass::Japanese) {
    measure.ShrinkToFit(label.Font, 1, reading, frame.ClientWidth - 2 * frame.Scale(kReadingMargin));
  }
  label.Left = frame.OuterWidth / 2 - measure.Width(label.Font, reading) / 2;
  label.Top = definedTop;
  return label;
}

}  // namespace

TFontClass FontClassOf(std::string_view text) {
  for (size_t at = 0, length = 1; at < text.size(); at += length) {
    if (CodePointAt(text, at, length) > 0xFF) return TFontClass::Japanese;
  }
  return TFontClass::Latin;
}

std::string WrappedText(std::string_view text, int room, const std::function<int(std::string_view)>& width) {
  std::string wrapped;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view paragraph = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // As many words as fit on each line.
    std::string line;
    while (!paragraph.empty()) {
      const size_t blank = paragraph.find(' ');
      std::string_view word = paragraph.substr(0, blank);
      paragraph = blank == std::string_view::npos ? std::string_view() : paragraph.substr(blank + 1);
      std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (!line.empty() && width(longer) > room) {
        wrapped += line + "\n";
        line.clear();
        longer = std::string(word);
      }
      while (width(longer) > room) {
        const size_t fits = FittingPrefix(longer, room, width);
        if (fits == 0 || fits == longer.size()) break;
        wrapped += longer.substr(0, fits) + "\n";
        longer.erase(0, fits);
      }
      line = std::move(longer);
    }
    wrapped += line;
    if (!text.empty()) wrapped += "\n";
  }
  return wrapped;
}

TDrillView BuildView(const TDrillSession& session, const TViewFrame& frame, const TDrillView* last) {
  TDrillView view;
  view.Caption = session.Caption(frame.Caption);
  const TTopicRow& topic = session.TopicOn();
  const TDrillRow& drill = session.DrillOn();
  const auto either = [](std::string_view own, std::string_view defined) {
    return std::string(own.empty() ? defined : own);
  };
  view.Hint = either(drill.Hint, frame.Hint);

  // The list keeps its entries whole: when one is wider than its room beside the button,
  // the list widens toward the window's right margin.
  const TMeasure list(frame, TViewSlot::List);
  view.List.Font = DesignedFont(frame.List);
  for (const TMaximum& maximum : topic.Maxima) view.List.Entries.emplace_back(maximum.Caption);
  for (const std::string& entry : view.List.Entries) {
    if (FontClassOf(entry) == TFontClass::Japanese) view.List.Font.Class = TFontClass::Japanese;
  }
  view.List.Selected = session.MaximumIndex();
  view.List.Left = frame.Scale(frame.List.Left);
  view.List.Top = frame.Scale(frame.List.Top);
  view.List.Width = frame.Scale(frame.List.Width);
  for (const std::string& entry : view.List.Entries) {
    const int needed = list.Width(view.List.Font, entry) + frame.Scale(kListChrome);
    view.List.Width = std::max(view.List.Width,
                               std::min(needed, frame.ClientWidth - frame.Scale(kReadingMargin + frame.List.Left)));
  }

  // The captions say what the drill asks of the user.
  const auto caption = [&](const TDesignedText& defined, std::string_view own) {
    TViewLabel label{.Text = either(own, defined.Text), .Font = DesignedFont(defined)};
    label.Font.Class = FontClassOf(label.Text);
    label.Left = frame.Scale(defined.Left);
    label.Top = frame.Scale(defined.Top);
    return label;
  };
  view.FieldCaption = caption(frame.FieldCaption, drill.FieldCaption);
  view.ListCaption = caption(frame.ListCaption, topic.ListCaption);
  view.ReadingCaption = caption(frame.ReadingCaption, drill.ReadingCaption);
  const TMeasure readingCaption(frame, TViewSlot::ReadingCaption);
  view.ReadingCaption.Left =
      frame.ClientWidth / 2 - readingCaption.LabelWidth(view.ReadingCaption.Font, view.ReadingCaption.Text) / 2;

  // The field as designed in the drill's own numbers. Beyond them it takes the Japanese
  // font, for the characters it may hold there (円, the counters, the full-width digits
  // an input method types, kana), at the largest size at which the longest text of the
  // topic fits (the answer typed, in the say-it drill); grouped numbers and readings
  // take the width up to the list.
  const TDesignedText& field = frame.Field;
  view.Field = {.Font = DesignedFont(field),
                .Left = frame.Scale(field.Left),
                .Top = frame.Scale(field.Top),
                .Width = frame.Scale(field.Width),
                .Height = frame.Scale(field.Height)};
  if (!topic.AsDesigned || !drill.FieldAsDesigned) {
    const TMeasure measure(frame, TViewSlot::Field);
    view.Field.Width = frame.Scale(topic.WideField || drill.TypesReading ? kWideFieldWidth : field.Width);
    view.Field.Font.Class = TFontClass::Japanese;
    const int room = view.Field.Width - frame.Scale(kFieldPadding);
    if (drill.TypesReading) {
      measure.ShrinkToFit(view.Field.Font, kLegibleAnswerHeight, session.FieldText(), room);
    } else {
      measure.ShrinkToFit(view.Field.Font, 1, topic.LongestFieldText, room);
    }
  }

  // The help line before the reading: a long reading stands between the reading's
  // caption and the help line where it is.
  view.Help = HelpLine(session, frame);
  const int captionBottom =
      view.ReadingCaption.Top + readingCaption.LabelHeight(view.ReadingCaption.Font, view.ReadingCaption.Text);
  view.Reading = ReadingLabel(session, frame, last, captionBottom, view.Help.Top);
  return view;
}
