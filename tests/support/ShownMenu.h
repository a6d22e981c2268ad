// One line of a context menu as the user sees it: what the tests expect of the menu
// (Defined.h, from the window's definition) and what they read off the open menu
// (GuiTest.h) are of this one type, and compared whole.
#pragma once

#include <string>

struct TShownMenuItem {
  std::string Caption = {};   // "-" for a separator
  std::string ShortCut = {};  // as ShortCutToText writes it ("Ctrl+1"); empty for none
  bool Radio = false;
  bool Checked = false;
  bool Enabled = true;
  bool operator==(const TShownMenuItem&) const = default;
};
