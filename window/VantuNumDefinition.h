// The main window's stored definition: its properties and its controls, as data.
#pragma once

#include "forms/Definition.h"

// The definition the main window is created from; it lives for the whole run.
const TFormDef& VantuNumsFormDefinition();
