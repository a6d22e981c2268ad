// The main window's handlers: start-up, the Enter cycle, the typing filter, the
// context menu's choices and its help, and the one place that shows the drill's state.
#include "window/VantuNumMain.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "forms/Dialogs.h"
#include "runtime/SysUtils.h"
#include "drill/Topics.h"
#include "window/VantuNumDefinition.h"
#include "drill/Texts.h"
#include "window/VantuNumSettings.h"

TVantuNumsForm* VantuNumsForm = nullptr;

namespace {

constexpr char kEnter = '\r';
constexpr char kEsc = '\x1b';
constexpr char kBackspace = '\b';

// A Japanese reading keeps this far from each side of the client area (at 96 pixels
// per inch, scaled like the window).
constexpr int kReadingMargin = 8;
// Below this height (at 96 pixels per inch) a long reading is broken onto two lines.
constexpr int kLegibleReadingHeight = 14;
// The help line's height when it names readings in kana or kanji.
constexpr int kJapaneseHelpHeight = 11;
// A right answer's verdict (a dark green that reads on the window's light grey).
constexpr TColor kRightColor = 0x008000;

// The number field of the topics that group digits reaches almost to the list (at 96
// pixels per inch), and its text keeps this far from its frame in all.
constexpr int kWideFieldWidth = 215;
constexpr int kFieldPadding = 8;
// The longest number those topics read.
constexpr long long kLongestGrouped = 9'999'9999'9999'9999;
constexpr std::string_view kLongestCount = "9999本";
// The longest text of the other topics ("99999", "23:59", "12/31").
constexpr std::string_view kLongestPlain = "99999";

// The window's definition row of a control.
const TControlDef& DefinedControl(std::string_view name) {
  for (const TControlDef& row : VantuNumsFormDefinition().Controls) {
    if (row.Name == name) return row;
  }
  return VantuNumsFormDefinition().Controls.front();
}

}  // namespace

TVantuNumsForm::TVantuNumsForm()
    : TForm(VantuNumsFormDefinition()), DrillSession([this](std::string_view hiragana) {
        if (!SpeechPtr) return;
        SpeechPtr->SetRate(DrillSession.Rate());
        SpeechPtr->Speak(hiragana);
      }) {}

void TVantuNumsForm::FormCreate(TObject* /*Sender*/) {
  Label1->SetLeft(VantuNumsForm->ClientWidth() / 2 - Label1->Width() / 2);
  DefinedHelp = Label4->Caption();
  DefinedHelpLeft = Label4->Left();
  PopupMenu()->OnPopup = [this](TObject*) {
    SyncSpeech();
    RenderMenu();
  };
  Randomize();
  GenRand();
}

void TVantuNumsForm::FormActivate(TObject* /*Sender*/) { NumEB->SetFocus(); }

void TVantuNumsForm::FormKeyPress(TObject* /*Sender*/, char& Key) {
  if (Key == kEnter) {
    Key = '\0';
    EnterPressed();
  } else if (Key == kEsc) {
    Close();
    Key = '\0';
  }
}

void TVantuNumsForm::NumEBKeyPress(TObject* /*Sender*/, char& Key) {
  if (Key == kBackspace || (Key >= '0' && Key <= '9')) return;
  if (TakesCharacter(DrillSession.NumberTopic(), Key)) return;
  if (Key == kEnter) {
    Key = '\0';
    EnterPressed();
    return;
  }
  if (Key == kEsc) {
    Key = '\0';
    Close();
    return;
  }
  Key = '\0';
}

void TVantuNumsForm::EnterPressed() {
  if (DrillSession.Writing()) {
    SyncSpeech();
    ShowRefusal(DrillSession.Answer(NumEB->Text(), Maximum()));
    Render();
  } else if (DrillSession.Translated()) {
    GenRand();
  } else {
    Translate();
  }
}

void TVantuNumsForm::GenRand() {
  DrillSession.Draw(Maximum());
  Render();
}

void TVantuNumsForm::Translate() {
  ShowRefusal(DrillSession.Translate(NumEB->Text()));
  Render();
}

long long TVantuNumsForm::Maximum() const {
  const Topic topic = DrillSession.NumberTopic();
  if (topic == Topic::Number) return StrToInt(MaxRandCB->Text());
  const std::span<const TMaximum> maxima = MaximaOf(topic);
  const int index = MaxRandCB->ItemIndex();
  return index >= 0 && index < static_cast<int>(maxima.size()) ? maxima[static_cast<size_t>(index)].Value
                                                               : maxima.back().Value;
}

void TVantuNumsForm::ShowRefusal(TDrillSession::TRefusal refusal) const {
  switch (refusal) {
    case TDrillSession::TRefusal::NotANumber:
      ShowMessage(kNotANumberMessage);
      return;
    case TDrillSession::TRefusal::TooLarge:
      ShowMessage(TooLargeMessageOf(DrillSession.NumberTopic()));
      return;
    case TDrillSession::TRefusal::Accepted:
      return;
  }
}

void TVantuNumsForm::ScriptClick(TObject* Sender) {
  DrillSession.SetScript(Sender == KanjiMI ? Script::Kanji : Sender == HiraganaMI ? Script::Hiragana : Script::Romaji);
  Render();
}

void TVantuNumsForm::DrillClick(TObject* Sender) {
  SyncSpeech();
  DrillSession.SetMode(Sender == WriteMI ? TDrillSession::TMode::Write : TDrillSession::TMode::Read, Maximum());
  Render();
}

void TVantuNumsForm::TopicClick(TObject* Sender) {
  SyncSpeech();
  const std::pair<TMenuItem*, Topic> items[] = {{NumbersMI, Topic::Number}, {LargeMI, Topic::LargeNumber},
                                                {PricesMI, Topic::Price},   {TimesMI, Topic::Time},
                                                {DatesMI, Topic::Date},     {CountersMI, Topic::Counter}};
  for (const auto& [item, topic] : items) {
    if (Sender == item) DrillSession.SetTopic(topic, MaxRandCB->ItemIndex());
  }
  Render();
}

void TVantuNumsForm::SpeakClick(TObject* /*Sender*/) {
  const bool on = !DrillSession.Speaking();
  if (on && !SpeechPtr) {
    SpeechPtr = std::make_unique<TSpeech>();
    SpeechPtr->Open();
  }
  if (!on && SpeechPtr) SpeechPtr->Cancel();
  SyncSpeech();
  DrillSession.SetSpeaking(on);
  Render();
}

void TVantuNumsForm::AgainClick(TObject* /*Sender*/) {
  SyncSpeech();
  DrillSession.SayAgain();
  Render();
}

void TVantuNumsForm::RateClick(TObject* Sender) {
  DrillSession.SetRate(Sender == SlowMI   ? TSpeechRate::Slow
                       : Sender == FastMI ? TSpeechRate::Fast
                                          : TSpeechRate::Normal);
  Render();
}

void TVantuNumsForm::ListenClick(TObject* /*Sender*/) {
  SyncSpeech();
  DrillSession.SetListenOnly(!DrillSession.Menu().ListenChecked);
  Render();
}

void TVantuNumsForm::HelpClick(TObject* /*Sender*/) { ShowHelp(kHelpTitle, kHelpLines); }

void TVantuNumsForm::SyncSpeech() {
  if (SpeechPtr) DrillSession.SetSpeechState(SpeechPtr->State(), SpeechPtr->Problem());
}

void TVantuNumsForm::Render() {
  RenderTopic();
  const TDrillSession::TFieldText& field = DrillSession.Field();
  if (field.Serial != FieldSerial) {
    FieldSerial = field.Serial;
    NumEB->SetText(field.Text);
    if (field.Focus) NumEB->SetFocus();
  }
  RenderReading();
  const std::string caption = DrillSession.Caption(VantuNumsFormDefinition().Caption);
  if (caption != Caption()) SetCaption(caption);
  const std::string help = DrillSession.Help();
  if (help.empty()) {
    if (Label4->Caption() != DefinedHelp) {
      SetHelpFont(DefinedHelp, DefinedControl("Label4").Font.Color);
      Label4->SetCaption(DefinedHelp);
      Label4->SetLeft(DefinedHelpLeft);
    }
  } else if (help != Label4->Caption()) {
    // A verdict is told apart at a glance: right in green, wrong in red.
    const std::optional<TWriteDrill::TVerdict> verdict = DrillSession.Verdict();
    SetHelpFont(help, verdict == TWriteDrill::TVerdict::Right   ? kRightColor
                      : verdict == TWriteDrill::TVerdict::Wrong ? clRed
                                                                : DefinedControl("Label4").Font.Color);
    Label4->SetCaption(help);
    Label4->SetLeft(ClientWidth() / 2 - Label4->Width() / 2);
  }
  RenderMenu();
}

void TVantuNumsForm::RenderReading() {
  const std::string& reading = DrillSession.Reading();
  if (reading == ShownReading && DrillSession.ReadingScript() == ShownScript) return;
  const bool scriptChanged = DrillSession.ReadingScript() != ShownScript;
  ShownReading = reading;
  ShownScript = DrillSession.ReadingScript();
  if (reading.empty()) {
    // The label's left edge stays where the last reading put it.
    ResultLbl->SetCaption("");
    if (scriptChanged && ShownScript == Script::Romaji) FitReadingFont("");
    return;
  }
  if (DrillSession.NumberTopic() != Topic::Number) {
    ShowLongReading(reading);
    return;
  }
  FitReadingFont(reading);
  const int w = ResultLbl->Canvas().TextWidth(reading);
  ResultLbl->SetLeft(VantuNumsForm->Width() / 2 - w / 2);
  ResultLbl->SetCaption(reading);
}

void TVantuNumsForm::ShowLongReading(const std::string& reading) {
  // One line, shrunk down to a legible size; failing that, two lines broken at a group
  // of four digits, the break that leaves the wider line narrowest, at the largest size
  // at which it fits.
  const int room = ClientWidth() - 2 * DesignScale()(kReadingMargin);
  TFont font = ReadingFont();
  if (DrillSession.ReadingScript() != Script::Romaji) font.Name = JapaneseFontFamily();
  std::string shown = reading;
  TFont oneLine = font;
  ShrinkToFit(oneLine, kLegibleReadingHeight, {reading}, room);
  if (WidthIn(oneLine, reading) <= room) {
    font = oneLine;
  } else {
    std::string_view first = reading, second;
    int best = std::numeric_limits<int>::max();
    for (const TLineBreak& at : GroupBreaksOf(reading, DrillSession.ReadingScript())) {
      const std::string_view a = std::string_view(reading).substr(0, at.FirstEnd);
      const std::string_view b = std::string_view(reading).substr(at.SecondStart);
      const int wider = std::max(WidthIn(font, a), WidthIn(font, b));
      if (wider < best) {
        best = wider;
        first = a;
        second = b;
      }
    }
    if (!second.empty()) shown = std::string(first) + "\n" + std::string(second);
    ShrinkToFit(font, 1, {first, second}, room);
  }
  SetReadingFont(font);
  // The label sizes itself to its widest line; the lines stand centred between the
  // reading's caption and the help line.
  ResultLbl->SetCaption(shown);
  const int height = ResultLbl->Height();
  const bool twoLines = shown.find('\n') != std::string::npos;
  const int captionBottom = Label1->Top() + Label1->Height();
  const int top = twoLines ? captionBottom + (Label4->Top() - captionBottom - height) / 2
                           : DesignScale()(DefinedControl("ResultLbl").Top);
  ResultLbl->SetBounds(VantuNumsForm->Width() / 2 - ResultLbl->Width() / 2, top, ResultLbl->Width(), height);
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

void TVantuNumsForm::SetReadingFont(const TFont& designed) {
  // The label takes a font only when it changes (each change re-measures and redraws it).
  const TFont scaled = DesignScale()(designed);
  if (scaled.Name != ResultLbl->Font().Name || scaled.Height != ResultLbl->Font().Height) {
    ResultLbl->SetFont(designed);
  }
}

void TVantuNumsForm::RenderMenu() {
  const TDrillSession::TMenuView menu = DrillSession.Menu();
  RomajiMI->Checked = menu.CheckedScript == Script::Romaji;
  HiraganaMI->Checked = menu.CheckedScript == Script::Hiragana;
  KanjiMI->Checked = menu.CheckedScript == Script::Kanji;
  ReadMI->Checked = menu.CheckedMode == TDrillSession::TMode::Read;
  WriteMI->Checked = menu.CheckedMode == TDrillSession::TMode::Write;
  NumbersMI->Checked = menu.CheckedTopic == Topic::Number;
  LargeMI->Checked = menu.CheckedTopic == Topic::LargeNumber;
  PricesMI->Checked = menu.CheckedTopic == Topic::Price;
  TimesMI->Checked = menu.CheckedTopic == Topic::Time;
  DatesMI->Checked = menu.CheckedTopic == Topic::Date;
  CountersMI->Checked = menu.CheckedTopic == Topic::Counter;
  SpeakMI->Checked = menu.SpeakChecked;
  SpeakMI->Enabled = menu.SpeakEnabled;
  AgainMI->Enabled = menu.AgainEnabled;
  ListenMI->Checked = menu.ListenChecked;
  ListenMI->Enabled = menu.ListenEnabled;
  SlowMI->Checked = menu.CheckedRate == TSpeechRate::Slow;
  NormalMI->Checked = menu.CheckedRate == TSpeechRate::Normal;
  FastMI->Checked = menu.CheckedRate == TSpeechRate::Fast;
  SpeechMI->Caption = SpeechProblemText(menu.SpeechProblem);
  SpeechMI->Visible = menu.SpeechProblem != TSpeechProblem::NoProblem;
}

void TVantuNumsForm::FitReadingFont(std::string_view reading) {
  TFont designed = ReadingFont();
  if (DrillSession.ReadingScript() != Script::Romaji) {
    // The largest height up to the reading's own at which the text fits inside the
    // margins: never clipped, never wrapped.
    designed.Name = JapaneseFontFamily();
    ShrinkToFit(designed, 1, {reading}, ClientWidth() - 2 * DesignScale()(kReadingMargin));
  }
  SetReadingFont(designed);
}

void TVantuNumsForm::RenderTopic() {
  const Topic topic = DrillSession.NumberTopic();
  const bool writing = DrillSession.Writing();
  if (topic != ShownTopic) {
    std::vector<std::string> entries;
    for (const TMaximum& maximum : MaximaOf(topic)) entries.emplace_back(maximum.Caption);
    MaxRandCB->SetItems(std::move(entries), DrillSession.MaximumIndex());
    // The drill's own readings stand on one line where the definition puts them; a long
    // reading of another topic may have moved the label up.
    const int readingTop = DesignScale()(DefinedControl("ResultLbl").Top);
    if (topic == Topic::Number && ResultLbl->Top() != readingTop) {
      ResultLbl->SetBounds(ResultLbl->Left(), readingTop, ResultLbl->Width(), ResultLbl->Height());
    }
  }
  if (writing != ShownWriting) {
    // The captions and the hint say what the writing drill asks of the user.
    const TControlDef& reading = DefinedControl("Label1");
    Label3->SetCaption(writing ? kWriteFieldCaption : DefinedControl("Label3").Text);
    Label1->SetCaption(writing ? kWriteReadingCaption : reading.Text);
    Label1->SetLeft(ClientWidth() / 2 - Label1->Width() / 2);
    SetHint(writing ? kWriteHint : VantuNumsFormDefinition().Hint);
  }
  if (topic == ShownTopic && writing == ShownWriting) return;
  ShownTopic = topic;
  ShownWriting = writing;

  const TControlDef& designed = DefinedControl("NumEB");
  const auto place = [&](int width) {
    NumEB->SetBounds(DesignScale()(designed.Left), DesignScale()(designed.Top), width, DesignScale()(designed.Height));
  };
  if (topic == Topic::Number && !writing) {
    // The drill's own field, as defined.
    place(DesignScale()(designed.Width));
    NumEB->SetFont(designed.Font);
    return;
  }
  // Beyond it the field is drawn in the Japanese font, which has 円, the counters and the
  // full-width digits an input method types; grouped numbers take the width up to the
  // list. The font takes the largest size at which the longest text of the topic fits.
  const bool wide = topic == Topic::LargeNumber || topic == Topic::Price;
  const int width = DesignScale()(wide ? kWideFieldWidth : designed.Width);
  place(width);
  const std::string longest = wide                      ? FieldTextOf(topic, kLongestGrouped)
                              : topic == Topic::Counter ? std::string(kLongestCount)
                                                        : std::string(kLongestPlain);
  TFont font = designed.Font;
  font.Name = JapaneseFontFamily();
  ShrinkToFit(font, 1, {longest}, width - DesignScale()(kFieldPadding));
  NumEB->SetFont(font);
}

void TVantuNumsForm::SetHelpFont(std::string_view text, TColor color) {
  // Kana and kanji (accepted readings) are drawn in the Japanese font, a little larger
  // than the help line's bitmap font so they stay legible; plain text in the line's own.
  TFont font = DefinedControl("Label4").Font;
  font.Color = color;
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    font.Name = JapaneseFontFamily();
    font.Height = kJapaneseHelpHeight;
  }
  const TFont scaled = DesignScale()(font);
  if (scaled.Name != Label4->Font().Name || scaled.Height != Label4->Font().Height ||
      scaled.Color != Label4->Font().Color) {
    Label4->SetFont(font);
  }
  // The Japanese font, taller than the line's own, keeps the line inside the window: it
  // moves up. In its own font the line stands where it is defined.
  const TControlDef& defined = DefinedControl("Label4");
  const int top = font.Name == defined.Font.Name
                      ? DesignScale()(defined.Top)
                      : std::min(DesignScale()(defined.Top), ClientHeight() - Label4->Height());
  if (top != Label4->Top()) Label4->SetBounds(Label4->Left(), top, Label4->Width(), Label4->Height());
}
