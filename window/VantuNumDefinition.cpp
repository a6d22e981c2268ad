// The main window as designed at 96 pixels per inch: a fixed 411 x 159 client
// area in light grey, the number field and the list of maxima on top, the reading
// in large red letters below, and a one-line help at the foot.
#include "window/VantuNumDefinition.h"

#include <array>
#include <string_view>

#include "window/MainIcon.h"
#include "window/VantuNumMain.h"

namespace {

constexpr TColor kFormColor = 16316664;  // 248, 248, 248

const std::array<std::string_view, 5> kMaxima = {"9", "99", "999", "9999", "99999"};

TFont Tahoma(int height, TColor color, bool underline = false) { return TFont{"Tahoma", height, color, underline}; }

}  // namespace

TFont ReadingFont() { return Tahoma(19, clRed); }

const TFormDef& VantuNumsFormDefinition() {
  // Rows in creation order, which is also the stacking order.
  // One row per control, kept as a table.
  // clang-format off
  static const std::array<TControlDef, 7> controls = {{
      {.Name = "ResultLbl", .Field = &TVantuNumsForm::ResultLbl, .Class = TControlClass::Label,
       .Left = 133, .Top = 104, .Width = 28, .Height = 23, .Text = "----", .Font = ReadingFont()},
      {.Name = "Label2", .Field = &TVantuNumsForm::Label2, .Class = TControlClass::Label,
       .Left = 236, .Top = 16, .Width = 155, .Height = 16, .Text = "Maximum Random Number",
       .Font = Tahoma(13, clGray, true)},
      {.Name = "Label3", .Field = &TVantuNumsForm::Label3, .Class = TControlClass::Label,
       .Left = 40, .Top = 16, .Width = 118, .Height = 16, .Text = "Number to Translate",
       .Font = Tahoma(13, clGray, true)},
      {.Name = "Label1", .Field = &TVantuNumsForm::Label1, .Class = TControlClass::Label,
       .Left = 141, .Top = 86, .Width = 114, .Height = 16, .Text = "Nihongo Translation",
       .Font = Tahoma(13, clGray, true)},
      {.Name = "Label4", .Field = &TVantuNumsForm::Label4, .Class = TControlClass::Label,
       .Left = 57, .Top = 148, .Width = 288, .Height = 11,
       .Text = "Use Enter to generate next random number or translate current number",
       .Font = TFont{"Small Fonts", 9, clGray, false}},
      {.Name = "NumEB", .Field = &TVantuNumsForm::NumEB, .Class = TControlClass::Edit,
       .Left = 44, .Top = 36, .Width = 105, .Height = 35, .Text = "", .Font = Tahoma(24, clRed),
       .AutoSelect = false, .TabOrder = 0, .OnKeyPress = &TVantuNumsForm::NumEBKeyPress},
      {.Name = "MaxRandCB", .Field = &TVantuNumsForm::MaxRandCB, .Class = TControlClass::ComboBox,
       .Left = 265, .Top = 38, .Width = 85, .Height = 21, .Text = "", .Font = Tahoma(11, clMaroon),
       .Items = kMaxima, .ItemIndex = 3, .ItemHeight = 13, .TabOrder = 1},
  }};

  // The context menu: the script of the readings, then the drill (Ctrl+R, shared by
  // both drills, switches between them), then the topic, then speaking. SpeechMI,
  // shown only when speaking is unavailable, says why. Last, the help (F1).
  static const std::array<TMenuItemDef, 23> menu = {{
      {.Name = "RomajiMI", .Field = &TVantuNumsForm::RomajiMI, .Caption = "Romaji", .ShortCut = {'1', ssCtrl},
       .GroupIndex = 1, .RadioItem = true, .Checked = true, .OnClick = &TVantuNumsForm::ScriptClick},
      {.Name = "HiraganaMI", .Field = &TVantuNumsForm::HiraganaMI, .Caption = "Hiragana", .ShortCut = {'2', ssCtrl},
       .GroupIndex = 1, .RadioItem = true, .OnClick = &TVantuNumsForm::ScriptClick},
      {.Name = "KanjiMI", .Field = &TVantuNumsForm::KanjiMI, .Caption = "Kanji", .ShortCut = {'3', ssCtrl},
       .GroupIndex = 1, .RadioItem = true, .OnClick = &TVantuNumsForm::ScriptClick},
      {.Name = "N1", .Caption = "-"},
      {.Name = "ReadMI", .Field = &TVantuNumsForm::ReadMI, .Caption = "Read the number", .ShortCut = {'R', ssCtrl},
       .GroupIndex = 2, .RadioItem = true, .Checked = true, .OnClick = &TVantuNumsForm::DrillClick},
      {.Name = "WriteMI", .Field = &TVantuNumsForm::WriteMI, .Caption = "Write the number", .ShortCut = {'R', ssCtrl},
       .GroupIndex = 2, .RadioItem = true, .OnClick = &TVantuNumsForm::DrillClick},
      {.Name = "N2", .Caption = "-"},
      {.Name = "NumbersMI", .Field = &TVantuNumsForm::NumbersMI, .Caption = "Numbers", .ShortCut = {'4', ssCtrl},
       .GroupIndex = 3, .RadioItem = true, .Checked = true, .OnClick = &TVantuNumsForm::TopicClick},
      {.Name = "LargeMI", .Field = &TVantuNumsForm::LargeMI, .Caption = "Large numbers", .ShortCut = {'5', ssCtrl},
       .GroupIndex = 3, .RadioItem = true, .OnClick = &TVantuNumsForm::TopicClick},
      {.Name = "PricesMI", .Field = &TVantuNumsForm::PricesMI, .Caption = "Prices", .ShortCut = {'6', ssCtrl},
       .GroupIndex = 3, .RadioItem = true, .OnClick = &TVantuNumsForm::TopicClick},
      {.Name = "TimesMI", .Field = &TVantuNumsForm::TimesMI, .Caption = "Times", .ShortCut = {'7', ssCtrl},
       .GroupIndex = 3, .RadioItem = true, .OnClick = &TVantuNumsForm::TopicClick},
      {.Name = "DatesMI", .Field = &TVantuNumsForm::DatesMI, .Caption = "Dates", .ShortCut = {'8', ssCtrl},
       .GroupIndex = 3, .RadioItem = true, .OnClick = &TVantuNumsForm::TopicClick},
      {.Name = "CountersMI", .Field = &TVantuNumsForm::CountersMI, .Caption = "Counters", .ShortCut = {'9', ssCtrl},
       .GroupIndex = 3, .RadioItem = true, .OnClick = &TVantuNumsForm::TopicClick},
      {.Name = "N3", .Caption = "-"},
      {.Name = "SpeakMI", .Field = &TVantuNumsForm::SpeakMI, .Caption = "Speak readings", .ShortCut = {'T', ssCtrl},
       .CheckItem = true, .OnClick = &TVantuNumsForm::SpeakClick},
      {.Name = "AgainMI", .Field = &TVantuNumsForm::AgainMI, .Caption = "Say it again", .ShortCut = {'G', ssCtrl},
       .Enabled = false, .OnClick = &TVantuNumsForm::AgainClick},
      {.Name = "ListenMI", .Field = &TVantuNumsForm::ListenMI, .Caption = "Listen only", .ShortCut = {'L', ssCtrl},
       .CheckItem = true, .Enabled = false, .OnClick = &TVantuNumsForm::ListenClick},
      {.Name = "SlowMI", .Field = &TVantuNumsForm::SlowMI, .Caption = "Slow", .GroupIndex = 4, .RadioItem = true,
       .OnClick = &TVantuNumsForm::RateClick},
      {.Name = "NormalMI", .Field = &TVantuNumsForm::NormalMI, .Caption = "Normal", .GroupIndex = 4, .RadioItem = true,
       .Checked = true, .OnClick = &TVantuNumsForm::RateClick},
      {.Name = "FastMI", .Field = &TVantuNumsForm::FastMI, .Caption = "Fast", .GroupIndex = 4, .RadioItem = true,
       .OnClick = &TVantuNumsForm::RateClick},
      {.Name = "SpeechMI", .Field = &TVantuNumsForm::SpeechMI, .Caption = "", .Enabled = false, .Visible = false},
      {.Name = "N4", .Caption = "-"},
      {.Name = "HelpMI", .Field = &TVantuNumsForm::HelpMI, .Caption = "Keys and modes...", .ShortCut = {TKey::F1},
       .OnClick = &TVantuNumsForm::HelpClick},
  }};
  // clang-format on

  static const TFormDef definition = {
      .Name = "VantuNumsForm",
      .Caption = "Vantu - Numbers",
      .ClientWidth = 411,
      .ClientHeight = 159,
      .BorderStyle = TBorderStyle::Single,
      .BorderIcons = biSystemMenu | biMinimize,
      .Position = TPosition::ScreenCenter,
      .Left = 0,
      .Top = 0,
      .Color = kFormColor,
      .Font = Tahoma(11, clWindowText),
      .Ctl3D = false,
      .KeyPreview = true,
      .ShowHint = true,
      .Hint = "Use Enter to generate next random number or translate current number",
      .PixelsPerInch = 96,
      .Icon = &MainIcon32(),
      .OnCreate = &TVantuNumsForm::FormCreate,
      .OnActivate = &TVantuNumsForm::FormActivate,
      .OnKeyPress = &TVantuNumsForm::FormKeyPress,
      .Controls = controls,
      .PopupMenu = menu,
  };
  return definition;
}
