// A small form of the tests' own, built from its own definition like any other
// form: a label, an edit and a drop-down list, key preview on, a hint, and handlers
// that write down what they see, so each promise of the form layer can be watched
// without the main window's behaviour in the way. It knows no toolkit: the tests of
// every backend use it.
#pragma once

#include <array>
#include <functional>
#include <string>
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

  // What the handlers saw, in order: "form:a field:a form:b ...".
  std::string log;
  // Optional changes the handlers make to the character (write '\0' to discard).
  std::function<void(char&)> preview, filter;
  TForm* globalAtCreate = nullptr;
  TForm* mainFormAtCreate = nullptr;
  int activations = 0;
};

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
       .OnKeyPress = &TProbeForm::FieldEBKeyPress},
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
  };
  return definition;
}

}  // namespace Probe
