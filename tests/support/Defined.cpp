#include "tests/support/Defined.h"

#include <algorithm>

#include "forms/Menus.h"
#include "window/VantuNumDefinition.h"
#include "drill/Texts.h"

namespace {

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A value as one shell word: single-quoted, with its own single quotes closed and escaped.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

TDesignedPoint BarePoint() {
  int left = VantuNumsFormDefinition().ClientWidth;
  for (const TControlDef& row : VantuNumsFormDefinition().Controls) left = std::min(left, row.Left);
  const TControlDef& reading = DefinedControl("ResultLbl");
  return {.X = left / 2, .Y = (reading.Top + reading.Height + DefinedControl("Label4").Top) / 2};
}

int MenuStepsTo(std::string_view name) {
  int steps = 0;
  for (const TMenuItemDef& row : VantuNumsFormDefinition().PopupMenu) {
    if (row.Caption != "-" && row.Visible) ++steps;
    if (row.Name == name) return steps;
  }
  // DefinedMenuItem ends the program with its message for a name the menu does not hold.
  DefinedMenuItem(name);
  return steps;
}

std::vector<TShownMenuItem> MenuShowing(const TMenuState& state) {
  for (const std::vector<std::string_view>* names : {&state.Checked, &state.Disabled}) {
    for (const std::string_view name : *names) DefinedMenuItem(name);
  }
  std::vector<TShownMenuItem> shown;
  for (const TMenuItemDef& row : VantuNumsFormDefinition().PopupMenu) {
    if (row.Caption == "-") {
      shown.push_back({.Caption = "-", .ShortCut = "", .Radio = false, .Checked = false, .Enabled = true});
      continue;
    }
    // The one item with no caption of its own is the line that says why speaking is
    // unavailable: shown, greyed, only with a reason.
    if (row.Caption.empty()) {
      if (!state.Reason.empty()) {
        shown.push_back({.Caption = state.Reason, .ShortCut = "", .Radio = false, .Checked = false, .Enabled = false});
      }
      continue;
    }
    shown.push_back({.Caption = std::string(row.Caption),
                     .ShortCut = ShortCutToText(row.ShortCut),
                     .Radio = row.RadioItem,
                     .Checked = Contains(state.Checked, row.Name),
                     .Enabled = !Contains(state.Disabled, row.Name)});
  }
  return shown;
}

TMenuState MenuStateAtStart() {
  TMenuState state;
  for (const TMenuItemDef& row : VantuNumsFormDefinition().PopupMenu) {
    if (row.Checked) state.Checked.push_back(row.Name);
    if (!row.Enabled && !row.Caption.empty()) state.Disabled.push_back(row.Name);
  }
  return state;
}

std::string DefinitionForShell() {
  const TFormDef& form = VantuNumsFormDefinition();
  std::string out;
  const auto line = [&out](std::string_view name, const std::string& value) {
    out.append(name).append("=").append(value).append("\n");
  };
  const auto prefixed = [&line](std::string_view prefix, std::string_view name, const std::string& value) {
    line(std::string(prefix) + std::string(name), value);
  };
  line("form_caption", Quoted(form.Caption));
  line("form_width", std::to_string(form.ClientWidth));
  line("form_height", std::to_string(form.ClientHeight));
  line("form_hint", Quoted(form.Hint));
  char color[8];
  std::snprintf(color, sizeof(color), "#%02X%02X%02X", RedOf(form.Color), GreenOf(form.Color), BlueOf(form.Color));
  line("form_color", Quoted(color));
  line("bare_x", std::to_string(BarePoint().X));
  line("bare_y", std::to_string(BarePoint().Y));
  for (const TControlDef& row : form.Controls) {
    const std::string name(row.Name);
    prefixed(name, "_left", std::to_string(row.Left));
    prefixed(name, "_top", std::to_string(row.Top));
    prefixed(name, "_width", std::to_string(row.Width));
    prefixed(name, "_height", std::to_string(row.Height));
    prefixed(name, "_text", Quoted(row.Text));
    if (!row.Items.empty()) {
      std::string items;
      for (const std::string_view item : row.Items) {
        if (!items.empty()) items += ' ';
        items += Quoted(item);
      }
      line("list_items", "(" + items + ")");
      line("list_index", std::to_string(row.ItemIndex));
    }
  }
  for (const TMenuItemDef& row : form.PopupMenu) {
    if (row.Caption == "-" || row.Caption.empty()) continue;
    const std::string name = "menu_" + std::string(row.Name);
    prefixed(name, "_caption", Quoted(row.Caption));
    prefixed(name, "_steps", std::to_string(MenuStepsTo(row.Name)));
  }
  line("message_not_a_number", Quoted(kNotANumberMessage));
  line("message_too_large", Quoted(kTooLargeMessage));
  line("help_asking", Quoted(kAskingHelp));
  line("help_next", Quoted(kNextHelp));
  line("help_title", Quoted(kHelpTitle));
  return out;
}
