// The main window's handlers: start-up, the Enter cycle, the typing filter, the
// context menu's choices and its help, and the one place that shows the drill's state.
#include "window/VantuNumMain.h"

#include <utility>
#include <vector>

#include "drill/Choices.h"
#include "drill/Texts.h"
#include "drill/Topics.h"
#include "forms/Dialogs.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumSettings.h"

TVantuNumsForm* VantuNumsForm = nullptr;
TDrawSource* VantuNumsDrawSource = nullptr;

namespace {

constexpr char kEnter = '\r';
constexpr char kEsc = '\x1b';
constexpr char kBackspace = '\b';

// Texts measured for the views kept at most, then forgotten all at once.
constexpr size_t kMeasuresKept = 1024;

// The control a place of the view is.
std::string_view SlotControl(TViewSlot slot) {
  // The names returned here must be names of rows in the window's definition, because FontOf
  // passes them to DefinedControl, which ends the program on an unknown one. List shares its case
  // with default, so a value outside the enumeration still yields a name.
  switch (slot) {
    case TViewSlot::FieldCaption:
      return "Label3";
    case TViewSlot::ListCaption:
      return "Label2";
    case TViewSlot::ReadingCaption:
      return "Label1";
    case TViewSlot::Reading:
      return "ResultLbl";
    case TViewSlot::Help:
      return "Label4";
    case TViewSlot::Field:
      return "NumEB";
    case TViewSlot::List:
    default:
      return "MaxRandCB";
  }
}

// Whether the speaking drill's field takes a typed character: letters, hyphens,
// apostrophes, blanks, and every byte of UTF-8 text (kana, an input method's text).
bool SayTakes(char key) {
  // Where char is signed, a UTF-8 byte such as 0xE3 would compare as negative and fail the test
  // against 0x80, so the comparison is made on the unsigned value.
  const auto code = static_cast<unsigned char>(key);
  return code >= 0x80 || (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || key == '-' || key == '\'' ||
         key == ' ';
}

// The menu item that sent a click.
int TagOf(TObject* sender) {
  // A null sender, or one that is not a menu item, falls back to 0, which the callers take as the
  // first row of their table.
  const auto* item = dynamic_cast<TMenuItem*>(sender);
  return item != nullptr ? item->Tag : 0;
}

}  // namespace

// OwnDraws is declared before DrillSession in the class and so is built first, which the
// dereference in the last initialiser relies on. A given source leaves OwnDraws null, and the
// clock-seeded one is not created.
TVantuNumsForm::TVantuNumsForm()
    : TForm(VantuNumsFormDefinition()),
      OwnDraws(VantuNumsDrawSource != nullptr ? nullptr : std::make_unique<TClockDraws>()),
      DrillSession(VantuNumsDrawSource != nullptr ? *VantuNumsDrawSource : *OwnDraws) {}

void TVantuNumsForm::FormCreate(TObject* /*Sender*/) {
  // The menu shows the speech as it stands whenever it is opened or its shortcuts act.
  PopupMenu()->OnPopup = [this](TObject*) { Act([] { return TDrillSession::TActions{}; }); };
  // This first draw goes through Act, whose Render finds no earlier view and therefore fills in
  // every control.
  GenRand();
}

void TVantuNumsForm::FormActivate(TObject* /*Sender*/) { NumEB->SetFocus(); }

// The definition sets KeyPreview, so the form gets a key before the focused control does. Enter
// thus runs the cycle from the list as well as from the field, and zeroing Key keeps the control
// from handling the same press again.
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
  // A key the field takes goes into it, which tells the session of the change (NumEBChange).
  const bool takesReading = DrillSession.DrillOn().TypesReading;
  // Returning with Key unchanged lets the character into the field. Backspace and digits pass in
  // every drill; beyond those, the drill decides between SayTakes and the topic's own characters.
  // What is neither accepted here nor Enter or Esc is zeroed at the end.
  if (Key == kBackspace || (Key >= '0' && Key <= '9') ||
      (takesReading ? SayTakes(Key) : TakesCharacter(DrillSession.NumberTopic(), Key))) {
    return;
  }
  // Enter and Esc act as in FormKeyPress. A key already zeroed there matches neither test, so one
  // press does not run the cycle twice.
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
  // The session gives no answer to carry out here, so default actions are returned; the Render at
  // the end of Act still shows the effect of the new text.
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
    // RadioRows stored the table index in Tag, so the same index finds the row again here. The
    // order of the table may change freely, as menu and handler both follow it.
    DrillSession.SetScript(kScripts.at(static_cast<size_t>(TagOf(Sender))).Id);
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::DrillClick(TObject* Sender) {
  // SetMode answers with actions, as SetTopic does below, and they must be returned so that Carry
  // performs them.
  Act([this, Sender] { return DrillSession.SetMode(kDrills.at(static_cast<size_t>(TagOf(Sender))).Id); });
}

void TVantuNumsForm::TopicClick(TObject* Sender) {
  Act([this, Sender] { return DrillSession.SetTopic(kTopics.at(static_cast<size_t>(TagOf(Sender))).Id); });
}

void TVantuNumsForm::RateClick(TObject* Sender) {
  Act([this, Sender] {
    // Only the session is told of the new speed. Carry hands it to the speech before each Speak,
    // so it takes effect with the next reading spoken.
    DrillSession.SetRate(kSpeeds.at(static_cast<size_t>(TagOf(Sender))).Id);
    return TDrillSession::TActions{};
  });
}

void TVantuNumsForm::SpeakClick(TObject* /*Sender*/) {
  const bool on = !DrillSession.Speaking();
  // The speech is created and opened before Act runs, so that Act reports its state to the session
  // before SetSpeaking is called. Turning speaking off cancels but keeps the object, and turning
  // it on again reuses it.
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
  // The views point into these strings, so lines must outlive the call to ShowHelp.
  const std::vector<std::string> lines = HelpLines();
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  ShowHelp(kHelpTitle, views);
}

// The order matters: the action decides on the speech state just reported, and Render comes last
// so that it shows the session after both the action and its answer. Until speaking is first
// turned on there is no state to report.
void TVantuNumsForm::Act(const std::function<TDrillSession::TActions()>& action) {
  if (SpeechPtr) DrillSession.SetSpeechState(SpeechPtr->State(), SpeechPtr->Problem());
  Carry(action());
  Render();
}

void TVantuNumsForm::Carry(const TDrillSession::TActions& actions) {
  if (!actions.Message.empty()) ShowMessage(actions.Message);
  // FieldText is optional, so an empty text clears the field while no value leaves it alone. The
  // selection is set after the text because its positions count in the new text.
  if (actions.FieldText) NumEB->SetText(*actions.FieldText);
  if (actions.FocusField) NumEB->SetFocus();
  if (actions.Selection) NumEB->SetSelection(actions.Selection->first, actions.Selection->second);
  if (!actions.Say.empty() && SpeechPtr) {
    SpeechPtr->SetRate(DrillSession.Rate());
    SpeechPtr->Speak(actions.Say);
  }
}

void TVantuNumsForm::Render() {
  // The earlier view is passed to BuildView and then compared against in Write, so Shown may be
  // replaced only after both are done.
  TDrillView view = BuildView(DrillSession, Frame(), Shown ? &*Shown : nullptr);
  Write(view);
  Shown = std::move(view);
  RenderMenu();
}

TViewFrame TVantuNumsForm::Frame() {
  // Places and fonts come from the definition and not from the live controls, which Write moves.
  // Building the frame again therefore starts from the same figures, and shifts do not add up from
  // one Render to the next.
  const auto designed = [](std::string_view name) {
    const TControlDef& row = DefinedControl(name);
    return TDesignedText{.Left = row.Left,
                         .Top = row.Top,
                         .Width = row.Width,
                         .Height = row.Height,
                         .Text = row.Text,
                         .FontHeight = row.Font.Height,
                         .Color = row.Font.Color};
  };
  return TViewFrame{
      .ClientWidth = ClientWidth(),
      .ClientHeight = ClientHeight(),
      .OuterWidth = Width(),
      .Caption = VantuNumsFormDefinition().Caption,
      .Hint = VantuNumsFormDefinition().Hint,
      .FieldCaption = designed("Label3"),
      .ListCaption = designed("Label2"),
      .ReadingCaption = designed("Label1"),
      .Reading = designed("ResultLbl"),
      .Help = designed("Label4"),
      .Field = designed("NumEB"),
      .List = designed("MaxRandCB"),
      .Scale = [scale = DesignScale()](int designedSize) { return scale(designedSize); },
      .TextWidth = [this](TViewSlot slot, const TViewFont& font,
                          std::string_view text) { return MeasuredWidth(slot, font, text); },
      .LineHeight = [this](TViewSlot slot, const TViewFont& font) { return MeasuredLineHeight(slot, font); },
  };
}

TFont TVantuNumsForm::FontOf(TViewSlot slot, const TViewFont& font) {
  // Starting from the control's designed font keeps what the view does not set, such as the
  // underline of the captions. The height is still in design units: the measuring methods scale
  // the result themselves.
  TFont designed = DefinedControl(SlotControl(slot)).Font;
  designed.Height = font.Height;
  designed.Color = font.Color;
  if (font.Class == TFontClass::Japanese) {
    // The help line's words and kana together take the face with proportional letters.
    designed.Name = slot == TViewSlot::Help ? JapaneseTextFontFamily() : JapaneseFontFamily();
  }
  return designed;
}

int TVantuNumsForm::MeasuredWidth(TViewSlot slot, const TViewFont& font, std::string_view text) {
  // Texts measured once: a view built again measures only what it had not.
  TMeasureKey key{static_cast<int>(slot), static_cast<int>(font.Class), font.Height, std::string(text)};
  if (const auto known = Widths.find(key); known != Widths.end()) return known->second;
  // Clearing before the insertion keeps the map at 1024 entries or fewer: the 1025th different
  // text empties it and becomes its only entry.
  if (Widths.size() >= kMeasuresKept) Widths.clear();
  const TFont scaled = DesignScale()(FontOf(slot, font));
  const int width = TCanvas(scaled).TextWidth(text);
  Widths.emplace(std::move(key), width);
  return width;
}

int TVantuNumsForm::MeasuredLineHeight(TViewSlot slot, const TViewFont& font) {
  // With the text left empty, there is one entry for each place, font class and height, so this
  // map does not grow with the texts shown and needs no limit.
  TMeasureKey key{static_cast<int>(slot), static_cast<int>(font.Class), font.Height, {}};
  if (const auto known = LineHeights.find(key); known != LineHeights.end()) return known->second;
  const TFont scaled = DesignScale()(FontOf(slot, font));
  const int height = TCanvas(scaled).TextHeight();
  LineHeights.emplace(std::move(key), height);
  return height;
}

void TVantuNumsForm::Write(const TDrillView& view) {
  // Only what differs from the view shown: the first view writes everything.
  const TDrillView* last = Shown ? &*Shown : nullptr;
  // The null test comes first, so the member of the last view is read only when there is one.
  const auto changed = [last](const auto& now, const auto& member) { return last == nullptr || now != last->*member; };
  if (changed(view.Caption, &TDrillView::Caption)) SetCaption(view.Caption);
  if (changed(view.Hint, &TDrillView::Hint)) SetHint(view.Hint);
  const auto label = [&](TLabel* control, TViewSlot slot, TViewLabel TDrillView::*member) {
    const TViewLabel& now = view.*member;
    const TViewLabel* before = last != nullptr ? &(last->*member) : nullptr;
    if (before == nullptr || now.Font != before->Font) control->SetFont(FontOf(slot, now.Font));
    if (before == nullptr || now.Text != before->Text) control->SetCaption(now.Text);
    if (before == nullptr || now.Left != before->Left || now.Top != before->Top) {
      // The view gives a label no size to apply. Width and Height are read after the font and
      // caption were set, so a size that followed from them is kept.
      control->SetBounds(now.Left, now.Top, control->Width(), control->Height());
    }
  };
  label(Label3, TViewSlot::FieldCaption, &TDrillView::FieldCaption);
  label(Label2, TViewSlot::ListCaption, &TDrillView::ListCaption);
  label(Label1, TViewSlot::ReadingCaption, &TDrillView::ReadingCaption);
  label(Label4, TViewSlot::Help, &TDrillView::Help);
  label(ResultLbl, TViewSlot::Reading, &TDrillView::Reading);

  const TViewList& list = view.List;
  // SetItems takes entries and selection together, so a change in either one writes both.
  if (last == nullptr || list.Entries != last->List.Entries || list.Selected != last->List.Selected) {
    MaxRandCB->SetItems(list.Entries, list.Selected);
  }
  if (last == nullptr || list.Left != last->List.Left || list.Top != last->List.Top ||
      list.Width != last->List.Width) {
    MaxRandCB->SetBounds(list.Left, list.Top, list.Width, MaxRandCB->Height());
  }

  const TViewField& field = view.Field;
  // The field's text is not written here; it changes only through Carry, so a Render while the
  // user types does not overwrite the input.
  if (last == nullptr || field.Font != last->Field.Font) NumEB->SetFont(FontOf(TViewSlot::Field, field.Font));
  if (last == nullptr || field.Left != last->Field.Left || field.Top != last->Field.Top ||
      field.Width != last->Field.Width || field.Height != last->Field.Height) {
    NumEB->SetBounds(field.Left, field.Top, field.Width, field.Height);
  }
}

void TVantuNumsForm::RenderMenu() {
  const TDrillSession::TMenuView menu = DrillSession.Menu();
  // Every radio item, in whichever sub-menu it stands.
  std::vector<TMenuItem*> items;
  // A lambda cannot name itself, so it receives itself as self to descend into sub-menus. Sub-menu
  // headings and separators are collected too, and the switch on GroupIndex passes over them.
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
        // Each item's mark is computed from the session, not toggled, so the item chosen before
        // loses its mark in the same pass and a refused choice leaves the menu matching the
        // session.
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
  // These items are no rows of a table, so they are reached through the form's own pointers, which
  // must be set before the first Render.
  SpeakMI->Checked = menu.SpeakChecked;
  SpeakMI->Enabled = menu.SpeakEnabled;
  AgainMI->Enabled = menu.AgainEnabled;
  ListenMI->Checked = menu.ListenChecked;
  ListenMI->Enabled = menu.ListenEnabled;
  SpeechMI->Caption = SpeechProblemText(menu.SpeechProblem);
  SpeechMI->Visible = menu.SpeechProblem != TSpeechProblem::NoProblem;
}
