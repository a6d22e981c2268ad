// The main window's handlers: start-up, the Enter cycle, the typing filter, the
// context menu's choices and its help, and the one place that shows the drill's state.
#include "window/VantuNumMain.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drill/Choices.h"
#include "drill/Texts.h"
#include "drill/Topics.h"
#include "forms/Dialogs.h"
#include "forms/Settings.h"
#include "runtime/SysUtils.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumSettings.h"

TVantuNumsForm* VantuNumsForm = nullptr;
TDrawSource* VantuNumsDrawSource = nullptr;

namespace {

constexpr char kEnter = '\r';
constexpr char kEsc = '\x1b';
constexpr char kBackspace = '\b';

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
// A right answer's verdict (a dark green that reads on the window's light grey).
constexpr TColor kRightColor = 0x008000;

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

// Whether the speaking drill's field takes a typed character: letters, hyphens,
// apostrophes, blanks, and every byte of UTF-8 text (kana, an input method's text).
bool SayTakes(char key) {
  const auto code = static_cast<unsigned char>(key);
  return code >= 0x80 || (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || key == '-' || key == '\'' ||
         key == ' ';
}

// The menu item that sent a click.
int TagOf(TObject* sender) {
  const auto* item = dynamic_cast<TMenuItem*>(sender);
  return item != nullptr ? item->Tag : 0;
}

}  // namespace

TVantuNumsForm::TVantuNumsForm()
    : TForm(VantuNumsFormDefinition()),
      OwnDraws(VantuNumsDrawSource != nullptr ? nullptr : std::make_unique<TClockDraws>()),
      DrillSession(VantuNumsDrawSource != nullptr ? *VantuNumsDrawSource : *OwnDraws) {}

void TVantuNumsForm::FormCreate(TObject* /*Sender*/) {
  // The menu shows the speech as it stands whenever it is opened or its shortcuts act.
  PopupMenu()->OnPopup = [this](TObject*) { Act([] { return TDrillSession::TActions{}; }); };
  GenRand();
}

void TVantuNumsForm::FormActivate(TObject* /*Sender*/) { NumEB->SetFocus(); }

void TVantuNumsForm::FormKeyPress(TObject* /*Sender*/, char& Key) {
  if (Key == kEnter) {
    Key = '\0';
    Act([this] { return DrillSession.Enter(); });
  } else if (Key == kEsc) {
    Close();
    Key = '\0';
  }
}

void TVantuNumsForm::NumEBKeyPress(TObject* /*Sender*/, char& Key) {
  // The key goes into the field, which tells the session of the change (NumEBChange).
  if (DrillSession.DrillOn().TypesReading && (Key == kBackspace || (Key >= '0' && Key <= '9') || SayTakes(Key))) {
    return;
  }
  if (!DrillSession.DrillOn().TypesReading &&
      (Key == kBackspace || (Key >= '0' && Key <= '9') || TakesCharacter(DrillSession.NumberTopic(), Key))) {
    return;
  }
  if (Key == kEnter) {
    Key = '\0';
    Act([this] { return DrillSession.Enter(); });
    return;
  }
  if (Key == kEsc) {
    Key = '\0';
    Close();
    return;
  }
  Key = '\0';
}

void TVantuNumsForm::NumEBChange(TObject* /*Sender*/) {
  Act([this] {
    DrillSession.FieldChanged(NumEB->Text());
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::MaxRandCBChange(TObject* /*Sender*/) {
  Act([this] {
    DrillSession.SelectMaximum(MaxRandCB->ItemIndex());
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::GenRand() {
  Act([this] { return DrillSession.Draw(); });
}

void TVantuNumsForm::Translate() {
  Act([this] { return DrillSession.Translate(); });
}

void TVantuNumsForm::ScriptClick(TObject* Sender) {
  Act([this, Sender] {
    DrillSession.SetScript(kScripts.at(static_cast<size_t>(TagOf(Sender))).Id);
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::DrillClick(TObject* Sender) {
  Act([this, Sender] { return DrillSession.SetMode(kDrills.at(static_cast<size_t>(TagOf(Sender))).Id); });
}

void TVantuNumsForm::TopicClick(TObject* Sender) {
  Act([this, Sender] { return DrillSession.SetTopic(kTopics.at(static_cast<size_t>(TagOf(Sender))).Id); });
}

void TVantuNumsForm::RateClick(TObject* Sender) {
  Act([this, Sender] {
    DrillSession.SetRate(kSpeeds.at(static_cast<size_t>(TagOf(Sender))).Id);
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::SpeakClick(TObject* /*Sender*/) {
  const bool on = !DrillSession.Speaking();
  if (on && !SpeechPtr) {
    SpeechPtr = std::make_unique<TSpeech>();
    SpeechPtr->Open();
  }
  if (!on && SpeechPtr) SpeechPtr->Cancel();
  Act([this, on] {
    DrillSession.SetSpeaking(on);
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::AgainClick(TObject* /*Sender*/) {
  Act([this] { return DrillSession.SayAgain(); });
}

void TVantuNumsForm::ListenClick(TObject* /*Sender*/) {
  Act([this] {
    DrillSession.SetListenOnly(!DrillSession.Menu().ListenChecked);
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::HelpClick(TObject* /*Sender*/) {
  const std::vector<std::string> lines = HelpLines();
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  ShowHelp(kHelpTitle, views);
}

void TVantuNumsForm::Act(const std::function<TDrillSession::TActions()>& action) {
  if (SpeechPtr) DrillSession.SetSpeechState(SpeechPtr->State(), SpeechPtr->Problem());
  Carry(action());
  Render();
}

void TVantuNumsForm::Carry(const TDrillSession::TActions& actions) {
  if (!actions.Message.empty()) ShowMessage(actions.Message);
  if (actions.FieldText) NumEB->SetText(*actions.FieldText);
  if (actions.FocusField) NumEB->SetFocus();
  if (actions.Selection) NumEB->SetSelection(actions.Selection->first, actions.Selection->second);
  if (!actions.Say.empty() && SpeechPtr) {
    SpeechPtr->SetRate(DrillSession.Rate());
    SpeechPtr->Speak(actions.Say);
  }
}

void TVantuNumsForm::Render() {
  RenderControls();
  SetCaption(DrillSession.Caption(VantuNumsFormDefinition().Caption));
  // The help line before the reading: a long reading stands between the reading's
  // caption and the help line where it is.
  RenderHelp();
  RenderReading();
  RenderMenu();
}

void TVantuNumsForm::RenderControls() {
  const TTopicRow& topic = DrillSession.TopicOn();
  std::vector<std::string> entries;
  for (const TMaximum& maximum : topic.Maxima) entries.emplace_back(maximum.Caption);
  // The list keeps its entries whole: when one is wider than its room beside the button,
  // the list widens toward the window's right margin.
  const TControlDef& list = DefinedControl("MaxRandCB");
  int listWidth = DesignScale()(list.Width);
  for (const std::string& entry : entries) {
    const int needed = WidthIn(list.Font, entry) + DesignScale()(kListChrome);
    listWidth = std::max(listWidth, std::min(needed, ClientWidth() - DesignScale()(kReadingMargin + list.Left)));
  }
  MaxRandCB->SetBounds(DesignScale()(list.Left), DesignScale()(list.Top), listWidth, MaxRandCB->Height());
  MaxRandCB->SetItems(std::move(entries), DrillSession.MaximumIndex());

  // The captions and the hint say what the drill asks of the user.
  const TDrillRow& drill = DrillSession.DrillOn();
  const auto either = [](std::string_view own, std::string_view defined) { return own.empty() ? defined : own; };
  Label3->SetCaption(either(drill.FieldCaption, DefinedControl("Label3").Text));
  Label1->SetCaption(either(drill.ReadingCaption, DefinedControl("Label1").Text));
  Label2->SetCaption(either(topic.ListCaption, DefinedControl("Label2").Text));
  Label1->SetLeft(ClientWidth() / 2 - Label1->Width() / 2);
  SetHint(either(drill.Hint, VantuNumsFormDefinition().Hint));

  const TControlDef& designed = DefinedControl("NumEB");
  const auto place = [&](int width) {
    NumEB->SetBounds(DesignScale()(designed.Left), DesignScale()(designed.Top), width, DesignScale()(designed.Height));
  };
  if (topic.AsDesigned && drill.FieldAsDesigned) {
    // The drill's own field, as defined.
    place(DesignScale()(designed.Width));
    NumEB->SetFont(designed.Font);
    return;
  }
  // Beyond it the field is drawn in the Japanese font, which has 円, the counters and the
  // full-width digits an input method types; grouped numbers take the width up to the
  // list. The font takes the largest size at which the longest text of the topic fits.
  const int width = DesignScale()(topic.WideField || drill.TypesReading ? kWideFieldWidth : designed.Width);
  place(width);
  if (drill.TypesReading) {
    FitAnswerFont(DrillSession.FieldText());
    return;
  }
  TFont font = designed.Font;
  font.Name = JapaneseFontFamily();
  ShrinkToFit(font, 1, {topic.LongestFieldText}, width - DesignScale()(kFieldPadding));
  NumEB->SetFont(font);
}

void TVantuNumsForm::FitAnswerFont(std::string_view answer) {
  TFont font = DefinedControl("NumEB").Font;
  font.Name = JapaneseFontFamily();
  ShrinkToFit(font, kLegibleAnswerHeight, {answer}, NumEB->Width() - DesignScale()(kFieldPadding));
  NumEB->SetFont(font);
}

void TVantuNumsForm::RenderReading() {
  const std::string& reading = DrillSession.Reading();
  const int definedTop = DesignScale()(DefinedControl("ResultLbl").Top);
  if (reading.empty()) {
    // The label's left edge stays where the last reading put it; romaji takes its own
    // font back at once.
    ResultLbl->SetCaption("");
    if (!ScriptRow(DrillSession.ReadingScript()).Japanese) ResultLbl->SetFont(ReadingFont());
    if (DrillSession.TopicOn().AsDesigned) {
      ResultLbl->SetBounds(ResultLbl->Left(), definedTop, ResultLbl->Width(), ResultLbl->Height());
    }
    return;
  }
  if (!DrillSession.TopicOn().AsDesigned) {
    ShowLongReading(reading);
    return;
  }
  // The drill's own reading: on one line where the window defines it, centred.
  FitReadingFont(reading);
  const int w = ResultLbl->Canvas().TextWidth(reading);
  ResultLbl->SetBounds(Width() / 2 - w / 2, definedTop, ResultLbl->Width(), ResultLbl->Height());
  ResultLbl->SetCaption(reading);
}

void TVantuNumsForm::ShowLongReading(const std::string& reading) {
  // Between the reading's caption and the help line: one line, shrunk a little at most;
  // failing that, two or three lines broken between words (after a group's unit where
  // that is as good), in the largest size at which they fit, never below the help line's.
  const int room = ClientWidth() - 2 * DesignScale()(kReadingMargin);
  const int captionBottom = Label1->Top() + Label1->Height();
  const int band = Label4->Top() - captionBottom;
  TFont font = ReadingFont();
  if (ScriptRow(DrillSession.ReadingScript()).Japanese) font.Name = JapaneseFontFamily();
  const int designedHeight = font.Height;
  const auto lineHeight = [this](const TFont& designed) {
    const TFont scaled = DesignScale()(designed);
    return TCanvas(scaled).TextHeight();
  };

  std::string shown = reading;
  const auto fitOneLine = [&] {
    for (font.Height = designedHeight; font.Height >= kOneLineReadingHeight; --font.Height) {
      if (WidthIn(font, reading) <= room && lineHeight(font) <= band) return true;
    }
    return false;
  };
  const auto fitLines = [&] {
    const std::vector<TLineBreak> all = DrillSession.ReadingBreaks();
    std::vector<TLineBreak> groups;
    std::copy_if(all.begin(), all.end(), std::back_inserter(groups), [](const TLineBreak& at) { return at.AfterGroup; });
    for (font.Height = designedHeight; font.Height >= kJapaneseHelpHeight; --font.Height) {
      const auto width = [&](std::string_view line) { return WidthIn(font, line); };
      for (int count = 2; count <= kMostReadingLines; ++count) {
        if (count * lineHeight(font) > band) break;
        for (const std::vector<TLineBreak>* breaks : {&std::as_const(groups), &all}) {
          const std::vector<std::string_view> lines = BalancedLines(reading, *breaks, count, width);
          if (lines.empty() || std::any_of(lines.begin(), lines.end(), [&](auto l) { return width(l) > room; })) {
            continue;
          }
          shown.clear();
          for (const std::string_view line : lines) {
            if (!shown.empty()) shown += '\n';
            shown += line;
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
  ResultLbl->SetFont(font);
  // The label sizes itself to its widest line; one line stands where the window defines
  // the reading when there is room, several are centred between the caption and the help.
  ResultLbl->SetCaption(shown);
  const int height = ResultLbl->Height();
  const int definedTop = DesignScale()(DefinedControl("ResultLbl").Top);
  const bool oneLine = shown.find('\n') == std::string::npos;
  const int top = oneLine && definedTop + height <= Label4->Top() ? definedTop
                                                                  : captionBottom + std::max(0, band - height) / 2;
  ResultLbl->SetBounds(ClientWidth() / 2 - ResultLbl->Width() / 2, top, ResultLbl->Width(), height);
}

int TVantuNumsForm::WidthIn(const TFont& designed, std::string_view text) const {
  const TFont scaled = DesignScale()(designed);
  return TCanvas(scaled).TextWidth(text);
}

void TVantuNumsForm::ShrinkToFit(TFont& designed, int lowest, std::initializer_list<std::string_view> texts,
                                 int room) const {
  const auto fits = [&] {
    return std::all_of(texts.begin(), texts.end(),
                       [&](std::string_view text) { return WidthIn(designed, text) <= room; });
  };
  while (designed.Height > lowest && !fits()) --designed.Height;
}

void TVantuNumsForm::RenderHelp() {
  const TControlDef& defined = DefinedControl("Label4");
  const std::string help = DrillSession.Help();
  if (help.empty()) {
    // The window's own help line, where it is defined.
    SetHelpFont(defined.Text, defined.Font.Color);
    Label4->SetCaption(defined.Text);
    Label4->SetLeft(DesignScale()(defined.Left));
    return;
  }
  // A verdict is told apart at a glance: right in green, wrong in red.
  const TDrillSession::TLook look = DrillSession.VerdictLook();
  const TColor color = look == TDrillSession::TLook::Right   ? kRightColor
                       : look == TDrillSession::TLook::Wrong ? clRed
                                                             : defined.Font.Color;
  if (DrillSession.DrillOn().TypesReading) {
    ShowVerdict(help, color);
    return;
  }
  // Wrapped to the window's width rather than clipped, each line centred, the last at
  // the foot.
  const TFont font = SetHelpFont(help, color);
  Label4->SetCaption(WrappedText(font, help, ClientWidth() - 2 * DesignScale()(kReadingMargin)));
  const bool ownPlace = font.Name == defined.Font.Name && Label4->Caption().find('\n') == std::string::npos;
  const int top = ownPlace ? DesignScale()(defined.Top)
                           : std::min(DesignScale()(defined.Top), ClientHeight() - Label4->Height());
  Label4->SetBounds(ClientWidth() / 2 - Label4->Width() / 2, top, Label4->Width(), Label4->Height());
}

void TVantuNumsForm::ShowVerdict(const std::string& help, TColor color) {
  // The speaking drill's help: its lines wrapped at blanks to the window's width, in the
  // largest height at which they fit between the number and the foot, centred.
  const int room = ClientWidth() - 2 * DesignScale()(kReadingMargin);
  const TControlDef& number = DefinedControl("ResultLbl");
  const int top = DesignScale()(number.Top + number.Height);
  // Plain text keeps the line's own font; kana take the one the settings give them.
  TFont font = DefinedControl("Label4").Font;
  font.Color = color;
  const TFont inText = TextFont(font, help);
  const bool japanese = inText.Name != font.Name;
  font = inText;
  std::string shown;
  for (font.Height = japanese ? kVerdictHeight : font.Height;; --font.Height) {
    shown = WrappedText(font, help, room);
    Label4->SetFont(font);
    Label4->SetCaption(shown);
    if (Label4->Height() <= ClientHeight() - top || font.Height <= kLegibleVerdictHeight) break;
  }
  Label4->SetBounds(ClientWidth() / 2 - Label4->Width() / 2, std::max(top, ClientHeight() - Label4->Height()),
                    Label4->Width(), Label4->Height());
}

std::string TVantuNumsForm::WrappedText(const TFont& designed, std::string_view text, int room) const {
  std::string wrapped;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view paragraph = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // As many words as fit on each line; a word wider than the line (kana are written
    // without blanks) is broken between its characters.
    std::string line;
    while (!paragraph.empty()) {
      const size_t blank = paragraph.find(' ');
      std::string_view word = paragraph.substr(0, blank);
      paragraph = blank == std::string_view::npos ? std::string_view() : paragraph.substr(blank + 1);
      std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (!line.empty() && WidthIn(designed, longer) > room) {
        wrapped += line + "\n";
        line.clear();
        longer = std::string(word);
      }
      while (WidthIn(designed, longer) > room) {
        const size_t fits = FittingPrefix(designed, longer, room);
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

size_t TVantuNumsForm::FittingPrefix(const TFont& designed, std::string_view text, int room) const {
  // The longest run of whole characters that fits and that the next character may follow
  // onto a line of its own: never a small kana, a long-vowel mark or a closing mark.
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
    if (WidthIn(designed, text.substr(0, at)) > room) break;
    if (startsLine(at)) best = at;
  }
  return best;
}

void TVantuNumsForm::RenderMenu() {
  const TDrillSession::TMenuView menu = DrillSession.Menu();
  // Every radio item, in whichever sub-menu it stands.
  std::vector<TMenuItem*> items;
  const auto collect = [&items](const auto& self, const TMenuItem& parent) -> void {
    for (const auto& item : parent.Items()) {
      items.push_back(item.get());
      self(self, *item);
    }
  };
  collect(collect, PopupMenu()->Root());
  for (TMenuItem* item : items) {
    const auto row = static_cast<size_t>(item->Tag);
    switch (item->GroupIndex) {
      case kScriptGroup:
        item->Checked = kScripts.at(row).Id == menu.CheckedScript;
        break;
      case kDrillGroup:
        item->Checked = kDrills.at(row).Id == menu.CheckedMode;
        break;
      case kTopicGroup:
        item->Checked = kTopics.at(row).Id == menu.CheckedTopic;
        break;
      case kSpeedGroup:
        item->Checked = kSpeeds.at(row).Id == menu.CheckedRate;
        break;
      default:
        break;
    }
  }
  SpeakMI->Checked = menu.SpeakChecked;
  SpeakMI->Enabled = menu.SpeakEnabled;
  AgainMI->Enabled = menu.AgainEnabled;
  ListenMI->Checked = menu.ListenChecked;
  ListenMI->Enabled = menu.ListenEnabled;
  SpeechMI->Caption = SpeechProblemText(menu.SpeechProblem);
  SpeechMI->Visible = menu.SpeechProblem != TSpeechProblem::NoProblem;
}

void TVantuNumsForm::FitReadingFont(std::string_view reading) {
  TFont designed = ReadingFont();
  if (ScriptRow(DrillSession.ReadingScript()).Japanese) {
    // The largest height up to the reading's own at which the text fits inside the
    // margins: never clipped, never wrapped.
    designed.Name = JapaneseFontFamily();
    ShrinkToFit(designed, 1, {reading}, ClientWidth() - 2 * DesignScale()(kReadingMargin));
  }
  ResultLbl->SetFont(designed);
}

TFont TVantuNumsForm::SetHelpFont(std::string_view text, TColor color) {
  // Kana and kanji (accepted readings) are drawn in the Japanese font, a little larger
  // than the help line's bitmap font so they stay legible; plain text in the line's own.
  TFont font = DefinedControl("Label4").Font;
  font.Color = color;
  if (const TFont japanese = TextFont(font, text); japanese.Name != font.Name) {
    font = japanese;
    font.Height = kJapaneseHelpHeight;
  }
  Label4->SetFont(font);
  // The Japanese font, taller than the line's own, keeps the line inside the window: it
  // moves up. In its own font the line stands where it is defined.
  const TControlDef& defined = DefinedControl("Label4");
  const int top = font.Name == defined.Font.Name
                      ? DesignScale()(defined.Top)
                      : std::min(DesignScale()(defined.Top), ClientHeight() - Label4->Height());
  Label4->SetBounds(Label4->Left(), top, Label4->Width(), Label4->Height());
  return font;
}
