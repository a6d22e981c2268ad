// The main window's stored definition: its properties and its controls, as data.
#pragma once

#include "forms/Definition.h"

// The definition the main window is created from; it lives for the whole run.
const TFormDef& VantuNumsFormDefinition();

// The reading's font as designed: Tahoma 19 in red. Readings in hiragana and kanji
// take its height and colour in the Japanese font.
TFont ReadingFont();
