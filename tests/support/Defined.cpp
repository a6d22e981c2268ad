#include "tests/support/Defined.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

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

namespace {

// The keys to the item among these rows and their sub-menus' (none when it is not
// there), from a menu with nothing highlighted (top) or its first line highlighted.
// An item below a greyed line has none: the program ends with a message when strict.
std::optional<std::vector<std::string>> KeysAmong(std::span<const TMenuItemDef> rows, std::string_view name, bool top,
                                                  bool strict = true) {
  int downs = top ? 0 : -1;
  bool greyedAbove = false;
  for (const TMenuItemDef& row : rows) {
    if (row.Caption == "-" || !row.Visible) continue;
    ++downs;
    std::optional<std::vector<std::string>> inner;
    if (row.Name != name) {
      inner = KeysAmong(row.Items, name, false, strict);
      if (!inner) {
        greyedAbove = greyedAbove || !row.Enabled;
        continue;
      }
    }
    if (greyedAbove) {
      if (!strict) return std::nullopt;
      std::fprintf(stderr, "menu item %.*s has a greyed line above it: no keyboard path\n",
                   static_cast<int>(name.size()), name.data());
      std::abort();
    }
    std::vector<std::string> keys(static_cast<size_t>(downs), "Down");
    if (inner) {
      keys.emplace_back("Right");
      keys.insert(keys.end(), inner->begin(), inner->end());
    }
    return keys;
  }
  return std::nullopt;
}

std::vector<TShownMenuItem> Showing(std::span<const TMenuItemDef> rows, const TMenuState& state) {
  std::vector<TShownMenuItem> shown;
  for (const TMenuItemDef& row : rows) {
    if (row.Caption == "-") {
      // A separator shows only between two shown lines.
      if (!shown.empty() && shown.back().Caption != "-") shown.push_back({.Caption = "-"});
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
                     .Enabled = !Contains(state.Disabled, row.Name),
                     .Items = Showing(row.Items, state)});
  }
  if (!shown.empty() && shown.back().Caption == "-") shown.pop_back();
  return shown;
}

void StateAtStart(std::span<const TMenuItemDef> rows, TMenuState& state) {
  for (const TMenuItemDef& row : rows) {
    if (row.Checked) state.Checked.push_back(row.Name);
    if (!row.Enabled && !row.Caption.empty()) state.Disabled.push_back(row.Name);
    StateAtStart(row.Items, state);
  }
}

// Every item with a caption of its own that is chosen (no separator, no sub-menu's line),
// at any depth.
void ChosenItems(std::span<const TMenuItemDef> rows, std::vector<const TMenuItemDef*>& items) {
  for (const TMenuItemDef& row : rows) {
    if (!row.Items.empty()) {
      ChosenItems(row.Items, items);
    } else if (row.Caption != "-" && !row.Caption.empty()) {
      items.push_back(&row);
    }
  }
}

}  // namespace

std::vector<std::string> MenuKeysTo(std::string_view name) {
  std::optional<std::vector<std::string>> keys = KeysAmong(VantuNumsFormDefinition().PopupMenu, name, true);
  // DefinedMenuItem ends the program with its message for a name the menu does not hold.
  if (!keys) DefinedMenuItem(name);
  return keys.value_or(std::vector<std::string>{});
}

std::vector<TShownMenuItem> MenuShowing(const TMenuState& state) {
  for (const std::vector<std::string_view>* names : {&state.Checked, &state.Disabled}) {
    for (const std::string_view name : *names) DefinedMenuItem(name);
  }
  return Showing(VantuNumsFormDefinition().PopupMenu, state);
}

TMenuState MenuStateAtStart() {
  TMenuState state;
  StateAtStart(VantuNumsFormDefinition().PopupMenu, state);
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
  std::vector<const TMenuItemDef*> items;
  ChosenItems(form.PopupMenu, items);
  for (const TMenuItemDef* row : items) {
    const std::string name = "menu_" + std::string(row->Name);
    prefixed(name, "_caption", Quoted(row->Caption));
    // Items below a greyed line (the speeds, as the menu opens) have no keyboard path.
    if (!KeysAmong(form.PopupMenu, row->Name, true, false)) continue;
    std::string keys;
    for (const std::string& key : MenuKeysTo(row->Name)) keys += (keys.empty() ? "" : " ") + key;
    prefixed(name, "_keys", Quoted(keys));
  }
  line("message_not_a_number", Quoted(kNotANumberMessage));
  line("message_too_large", Quoted(kTooLargeMessage));
  line("help_asking", Quoted(kAskingHelp));
  line("help_next", Quoted(kNextHelp));
  line("help_title", Quoted(kHelpTitle));
  return out;
}
