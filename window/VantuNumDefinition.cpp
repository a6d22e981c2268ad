// The main window as designed at 96 pixels per inch: a fixed 411 x 159 client
// area in light grey, the number field and the list of maxima on top, the reading
// in large red letters below, and a one-line help at the foot.
#include "window/VantuNumDefinition.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "drill/Choices.h"
#include "drill/Topics.h"

#include "window/MainIcon.h"
#include "window/VantuNumMain.h"

namespace {

constexpr TColor kFormColor = 16316664;  // 248, 248, 248

// The list's entries as the window opens: the starting topic's.
constexpr std::array<std::string_view, TopicRow(kStartTopic).Maxima.size()> kStartMaxima = [] {
  std::array<std::string_view, TopicRow(kStartTopic).Maxima.size()> captions{};
  for (size_t i = 0; i < captions.size(); ++i) captions[i] = TopicRow(kStartTopic).Maxima[i].Caption;
  return captions;
}();

TFont Tahoma(int height, TColor color, bool underline = false) { return TFont{"Tahoma", height, color, underline}; }

// A menu item standing for a row of one of the drill's tables: one of its group's radio
// items, carrying its row in Tag. (One function for every table keeps the code small.)
void AddItem(std::vector<TMenuItemDef>& rows, std::string_view name, std::string_view caption, TShortCut shortCut,
             int group, bool checked, size_t row, TNotifyHandler click) {
  rows.push_back({.Name = name, .Caption = caption, .ShortCut = shortCut, .GroupIndex = group, .RadioItem = true,
                  .Checked = checked, .Tag = static_cast<int>(row), .OnClick = std::move(click)});
}
template <class Row>
void AddRadioItem(std::vector<TMenuItemDef>& rows, const Row& table, int group, bool checked, size_t row,
                  TNotifyHandler click) {
  TShortCut shortCut;
  if constexpr (requires { table.ShortCut; }) shortCut = {table.ShortCut, ssCtrl};
  AddItem(rows, table.MenuName, table.Caption, shortCut, group, checked, row, std::move(click));
}
// One radio item for each row of a table, the row at the start checked.
template <class Table, class Id>
std::vector<TMenuItemDef> RadioRows(const Table& table, int group, Id start, TNotifyHandler click) {
  std::vector<TMenuItemDef> rows;
  for (size_t i = 0; i < table.size(); ++i) AddRadioItem(rows, table[i], group, table[i].Id == start, i, click);
  return rows;
}
void AddSeparator(std::vector<TMenuItemDef>& rows, std::string_view name) {
  rows.push_back({.Name = name, .Caption = "-"});
}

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
       .AutoSelect = false, .TabOrder = 0, .OnKeyPress = &TVantuNumsForm::NumEBKeyPress,
       .OnChange = &TVantuNumsForm::NumEBChange},
      {.Name = "MaxRandCB", .Field = &TVantuNumsForm::MaxRandCB, .Class = TControlClass::ComboBox,
       .Left = 265, .Top = 38, .Width = 85, .Height = 21, .Text = "", .Font = Tahoma(11, clMaroon),
       .Items = kStartMaxima, .ItemIndex = TopicRow(kStartTopic).DefaultMaximum, .ItemHeight = 13, .TabOrder = 1,
       .OnChange = &TVantuNumsForm::MaxRandCBChange},
  }};

  // clang-format on

  // The context menu: a sub-menu for each of the drill's tables, in the order drill,
  // script, topic, then speaking (speak, say again, listen only, the speeds, and
  // SpeechMI, shown only when speaking is unavailable, saying why); last, the help
  // (F1). Each radio item carries its table's row in Tag; the drills share Ctrl+R,
  // which switches between them. Every shortcut works at any depth, menu open or not.
  static const std::vector<TMenuItemDef> drills =
      RadioRows(kDrills, kDrillGroup, kStartMode, &TVantuNumsForm::DrillClick);
  static const std::vector<TMenuItemDef> scripts =
      RadioRows(kScripts, kScriptGroup, kStartScript, &TVantuNumsForm::ScriptClick);
  static const std::vector<TMenuItemDef> topics =
      RadioRows(kTopics, kTopicGroup, kStartTopic, &TVantuNumsForm::TopicClick);
  static const std::vector<TMenuItemDef> speaking = [] {
    std::vector<TMenuItemDef> rows;
    rows.push_back({.Name = "SpeakMI", .Field = &TVantuNumsForm::SpeakMI, .Caption = "Speak readings",
                    .ShortCut = {'T', ssCtrl}, .CheckItem = true, .OnClick = &TVantuNumsForm::SpeakClick});
    rows.push_back({.Name = "AgainMI", .Field = &TVantuNumsForm::AgainMI, .Caption = "Say it again",
                    .ShortCut = {'G', ssCtrl}, .Enabled = false, .OnClick = &TVantuNumsForm::AgainClick});
    rows.push_back({.Name = "ListenMI", .Field = &TVantuNumsForm::ListenMI, .Caption = "Listen only",
                    .ShortCut = {'L', ssCtrl}, .CheckItem = true, .Enabled = false,
                    .OnClick = &TVantuNumsForm::ListenClick});
    for (size_t i = 0; i < kSpeeds.size(); ++i) {
      AddRadioItem(rows, kSpeeds[i], kSpeedGroup, kSpeeds[i].Id == kStartRate, i, &TVantuNumsForm::RateClick);
    }
    rows.push_back({.Name = "SpeechMI", .Field = &TVantuNumsForm::SpeechMI, .Caption = "", .Enabled = false,
                    .Visible = false});
    return rows;
  }();
  static const std::vector<TMenuItemDef> menu = [] {
    std::vector<TMenuItemDef> rows;
    rows.push_back({.Name = "DrillMI", .Caption = "Drill", .Items = drills});
    rows.push_back({.Name = "ScriptMI", .Caption = "Script", .Items = scripts});
    rows.push_back({.Name = "TopicMI", .Caption = "Topic", .Items = topics});
    rows.push_back({.Name = "SpeakingMI", .Caption = "Speaking", .Items = speaking});
    AddSeparator(rows, "N1");
    rows.push_back({.Name = "HelpMI", .Field = &TVantuNumsForm::HelpMI, .Caption = "Keys and modes...",
                    .ShortCut = {TKey::F1}, .OnClick = &TVantuNumsForm::HelpClick});
    return rows;
  }();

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

namespace {

[[noreturn]] void Unknown(const char* what, std::string_view name) {
  std::fprintf(stderr, "no %s %.*s in the main window's definition\n", what, static_cast<int>(name.size()),
               name.data());
  std::abort();
}

}  // namespace

const TControlDef& DefinedControl(std::string_view name) {
  for (const TControlDef& row : VantuNumsFormDefinition().Controls) {
    if (row.Name == name) return row;
  }
  Unknown("control", name);
}

namespace {

const TMenuItemDef* FindMenuItem(std::span<const TMenuItemDef> rows, std::string_view name) {
  for (const TMenuItemDef& row : rows) {
    if (row.Name == name) return &row;
    if (const TMenuItemDef* found = FindMenuItem(row.Items, name)) return found;
  }
  return nullptr;
}

}  // namespace

const TMenuItemDef& DefinedMenuItem(std::string_view name) {
  if (const TMenuItemDef* row = FindMenuItem(VantuNumsFormDefinition().PopupMenu, name)) return *row;
  Unknown("menu item", name);
}
