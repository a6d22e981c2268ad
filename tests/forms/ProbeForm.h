// A small form of the tests' own, built from its own definition like any other
// form: a label, an edit and a drop-down list, key preview on, a hint, a context
// menu with sub-menus, and handlers that write down what they see, so each promise
// of the form layer can be watched without the main window's behaviour in the way.
// It knows no toolkit: the tests of every backend use it.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "forms/Application.h"
#include "forms/Controls.h"
#include "forms/Definition.h"
#include "forms/Form.h"

namespace Probe {

// Wider than 400 pixels, where a wrapping tool-tip would break it, and within the
// 80 characters a Windows tool-tip hands back.
constexpr std::string_view kHint = "Rest the pointer here for HELP, SHOWN ON ONE LINE HOWEVER WIDE IT GROWS";
constexpr TColor kColor = RGBColor(248, 248, 248);
constexpr int kClientWidth = 320, kClientHeight = 120;
// The label's designed box is far too small for its caption: the label must size itself.
constexpr std::string_view kCaption = "A caption wider than its designed box";

// The probe form's definition; it lives for the whole run.
inline const TFormDef& Definition();

// A character as the log shows it: printable ones as they are, control codes by name.
inline std::string Describe(char key) {
  switch (key) {
    case '\r':
      return "Enter";
    case '\x1b':
      return "Esc";
    case '\b':
      return "Backspace";
    case '\0':
      return "NUL";
    default:
      return std::string(1, key);
  }
}

class TProbeForm;

}  // namespace Probe

// The global reference the form is created into, read by its creation handler.
extern Probe::TProbeForm* ProbeForm;

namespace Probe {

class TProbeForm : public TForm {
 public:
  TProbeForm() : TForm(Definition()) {}

  TLabel* CaptionLbl = nullptr;
  TEdit* FieldEB = nullptr;
  TComboBox* ChoiceCB = nullptr;
  // In the context menu's sub-menus (see MenuRows).
  TMenuItem* RomajiMI = nullptr;
  TMenuItem* KanaMI = nullptr;
  TMenuItem* ListenMI = nullptr;
  TMenuItem* SlowMI = nullptr;
  TMenuItem* NormalMI = nullptr;

  void FormCreate(TObject* /*Sender*/) {
    globalAtCreate = ProbeForm;
    mainFormAtCreate = Application != nullptr ? Application->MainForm() : nullptr;
  }
  void FormActivate(TObject* /*Sender*/) { ++activations; }
  void FormKeyPress(TObject* /*Sender*/, char& key) {
    log += "form:" + Describe(key) + " ";
    if (preview) preview(key);
  }
  void FieldEBKeyPress(TObject* /*Sender*/, char& key) {
    log += "field:" + Describe(key) + " ";
    if (filter) filter(key);
  }
  // The field's text as each change told left it.
  void FieldEBChange(TObject* /*Sender*/) { changes.push_back(FieldEB->Text()); }
  // Every menu item's: its caption goes into the log.
  void MenuItemClick(TObject* Sender) { log += "menu:" + static_cast<TMenuItem*>(Sender)->Caption + " "; }

  // What the handlers saw, in order: "form:a field:a form:b ...".
  std::string log;
  // Optional changes the handlers make to the character (write '\0' to discard).
  std::function<void(char&)> preview, filter;
  std::vector<std::string> changes;
  TForm* globalAtCreate = nullptr;
  TForm* mainFormAtCreate = nullptr;
  int activations = 0;
};

// The context menu: a command; a sub-menu of two radio items and a check item; a
// sub-menu of two more radio items with the same group index as the first two (each
// menu's group is its own); a disabled sub-menu and a hidden one, whose items'
// shortcuts do nothing. Every item is chosen by its own shortcut.
inline std::span<const TMenuItemDef> MenuRows() {
  using F = TProbeForm;
  static const std::array<TMenuItemDef, 4> script = {{
      {.Name = "RomajiMI",
       .Field = &F::RomajiMI,
       .Caption = "Romaji",
       .ShortCut = {'1', ssCtrl},
       .GroupIndex = 1,
       .RadioItem = true,
       .AutoCheck = true,
       .Checked = true,
       .OnClick = &F::MenuItemClick},
      {.Name = "KanaMI",
       .Field = &F::KanaMI,
       .Caption = "Kana",
       .ShortCut = {'2', ssCtrl},
       .GroupIndex = 1,
       .RadioItem = true,
       .AutoCheck = true,
       .OnClick = &F::MenuItemClick},
      {.Name = "N2", .Caption = "-"},
      {.Name = "ListenMI",
       .Field = &F::ListenMI,
       .Caption = "Listen",
       .ShortCut = {'L', ssCtrl | ssShift},
       .AutoCheck = true,
       .OnClick = &F::MenuItemClick},
  }};
  static const std::array<TMenuItemDef, 2> speed = {{
      {.Name = "SlowMI",
       .Field = &F::SlowMI,
       .Caption = "Slow",
       .ShortCut = {'3', ssCtrl},
       .GroupIndex = 1,
       .RadioItem = true,
       .AutoCheck = true,
       .OnClick = &F::MenuItemClick},
      {.Name = "NormalMI",
       .Field = &F::NormalMI,
       .Caption = "Normal",
       .ShortCut = {'4', ssCtrl},
       .GroupIndex = 1,
       .RadioItem = true,
       .AutoCheck = true,
       .Checked = true,
       .OnClick = &F::MenuItemClick},
  }};
  static const std::array<TMenuItemDef, 1> locked = {{
      {.Name = "UnlockMI", .Caption = "Unlock", .ShortCut = {TKey::F6}, .OnClick = &F::MenuItemClick},
  }};
  static const std::array<TMenuItemDef, 1> hidden = {{
      {.Name = "RevealMI", .Caption = "Reveal", .ShortCut = {TKey::F7}, .OnClick = &F::MenuItemClick},
  }};
  static const std::array<TMenuItemDef, 6> menu = {{
      {.Name = "CountMI", .Caption = "Count", .ShortCut = {'R', ssCtrl}, .OnClick = &F::MenuItemClick},
      {.Name = "N1", .Caption = "-"},
      {.Name = "ScriptMI", .Caption = "Script", .Items = script},
      {.Name = "SpeedMI", .Caption = "Speed", .Items = speed},
      {.Name = "LockedMI", .Caption = "Locked", .Enabled = false, .Items = locked},
      {.Name = "SecretMI", .Caption = "Secret", .Visible = false, .Items = hidden},
  }};
  return menu;
}

inline const TFormDef& Definition() {
  static const std::array<std::string_view, 3> entries = {"one", "two", "three"};
  static const std::array<TControlDef, 3> controls = {{
      {.Name = "CaptionLbl",
       .Field = &TProbeForm::CaptionLbl,
       .Class = TControlClass::Label,
       .Left = 10,
       .Top = 10,
       .Width = 20,
       .Height = 5,
       .Text = kCaption,
       .Font = TFont{"Tahoma", 13, clGray, true}},
      {.Name = "FieldEB",
       .Field = &TProbeForm::FieldEB,
       .Class = TControlClass::Edit,
       .Left = 10,
       .Top = 40,
       .Width = 150,
       .Height = 30,
       .Text = "",
       .Font = TFont{"Tahoma", 16, clRed, false},
       .AutoSelect = false,
       .TabOrder = 0,
       .OnKeyPress = &TProbeForm::FieldEBKeyPress,
       .OnChange = &TProbeForm::FieldEBChange},
      {.Name = "ChoiceCB",
       .Field = &TProbeForm::ChoiceCB,
       .Class = TControlClass::ComboBox,
       .Left = 200,
       .Top = 40,
       .Width = 90,
       .Height = 21,
       .Text = "",
       .Font = TFont{"Tahoma", 11, clMaroon, false},
       .Items = entries,
       .ItemIndex = 0,
       .ItemHeight = 13,
       .TabOrder = 1},
  }};
  static const TFormDef definition = {
      .Name = "ProbeForm",
      .Caption = "Probe",
      .ClientWidth = kClientWidth,
      .ClientHeight = kClientHeight,
      .BorderStyle = TBorderStyle::Single,
      .BorderIcons = biSystemMenu | biMinimize,
      .Position = TPosition::ScreenCenter,
      .Color = kColor,
      .Font = TFont{"Tahoma", 11, clWindowText, false},
      .Ctl3D = false,
      .KeyPreview = true,
      .ShowHint = true,
      .Hint = kHint,
      .OnCreate = &TProbeForm::FormCreate,
      .OnActivate = &TProbeForm::FormActivate,
      .OnKeyPress = &TProbeForm::FormKeyPress,
      .Controls = controls,
      .PopupMenu = MenuRows(),
  };
  return definition;
}

}  // namespace Probe
