// One line of a context menu as the user sees it: what the tests expect of the menu
// (Defined.h, from the window's definition) and what they read off the open menu
// (GuiTest.h) are of this one type, and compared whole, sub-menus and all.
#pragma once

#include <string>
#include <vector>

struct TShownMenuItem {
  std::string Caption = {};   // "-" for a separator
  std::string ShortCut = {};  // as ShortCutToText writes it ("Ctrl+1"); empty for none
  bool Radio = false;
  bool Checked = false;
  bool Enabled = true;
  std::vector<TShownMenuItem> Items = {};  // a sub-menu's lines; empty for a line that is chosen
  bool operator==(const TShownMenuItem&) const = default;
};
