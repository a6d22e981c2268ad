// The main window's stored definition: its properties and its controls, as data.
#pragma once

#include <string_view>

#include "forms/Definition.h"

// The definition the main window is created from; it lives for the whole run.
const TFormDef& VantuNumsFormDefinition();

// The context menu's radio groups (GroupIndex), one for each of the drill's tables; an
// item's Tag is its row in the table.
inline constexpr int kScriptGroup = 1;
inline constexpr int kDrillGroup = 2;
inline constexpr int kTopicGroup = 3;
inline constexpr int kSpeedGroup = 4;

// The row of the control, or of the menu item, of that name. A name the definition
// does not hold is a programming error: the program ends with a message.
const TControlDef& DefinedControl(std::string_view name);
const TMenuItemDef& DefinedMenuItem(std::string_view name);

// The reading's font as designed: Tahoma 19 in red. Readings in hiragana and kanji
// take its height and colour in the Japanese font.
TFont ReadingFont();
