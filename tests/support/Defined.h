// The main window's definition as the tests look things up in it: a control's row and
// a menu item's row by name, the menu as it shows in a given state, and the whole of it
// as shell variables for the end-to-end scripts. The tests read what the window is
// meant to be from here, never from numbers and texts of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/Definition.h"
#include "tests/support/ShownMenu.h"
#include "window/VantuNumDefinition.h"

// The row of the control, or of the menu item, of that name: the window's own look-up
// (window/VantuNumDefinition.h).

// A point of the client area as designed where no control stands: left of every
// control, half way between the reading's foot and the help line.
struct TDesignedPoint {
  int X = 0, Y = 0;
};
TDesignedPoint BarePoint();

// The keys that take a menu opened from the keyboard (nothing highlighted yet) to the
// item, as key names ("Down", "Right"): in each menu on the way, Down once for each
// line shown above the item or sub-menu's line and once for it (in a sub-menu, whose
// first line is highlighted as it opens, one Down fewer), then Right into the
// sub-menu. Separators and hidden items are skipped. Greyed lines are moved over on
// one desktop and skipped on the other, so an item with a greyed line above it in its
// menu (as the menu opens) has no path: the program ends with a message.
std::vector<std::string> MenuKeysTo(std::string_view name);

// The state a test expects the menu in, by item name: the items checked and those
// greyed (every other item unchecked and enabled), and the reason speaking is
// unavailable, which shows as a greyed line of its own at the foot (none when empty).
struct TMenuState {
  std::vector<std::string_view> Checked;
  std::vector<std::string_view> Disabled;
  std::string Reason = {};
};
// The menu as the definition lays it out, in that state, sub-menus holding their lines.
std::vector<TShownMenuItem> MenuShowing(const TMenuState& state);
// As the drill starts: romaji and the reading drill checked, speaking off (its two
// items that need it greyed), no reason shown.
TMenuState MenuStateAtStart();

// The definition as shell assignments, one a line, for `eval`: the caption, client
// size, hint and colour (form_caption, form_width, form_height, form_hint, form_color
// as #RRGGBB); the bare point
// (bare_x, bare_y); each control's
// place, size and text (NAME_left, NAME_top, NAME_width, NAME_height, NAME_text); the
// list's entries and the one selected (list_items, list_index); each menu item's
// caption and the keys to it from the menu opened by keyboard, as words for xdotool
// (menu_NAME_caption, menu_NAME_keys: "Down Right Down"); and the
// window's own texts (message_not_a_number, message_too_large, help_asking, help_next,
// help_title: the help box's).
std::string DefinitionForShell();
