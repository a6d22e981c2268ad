// The program's icon, drawn in code so that every size is drawn for itself.
#pragma once

#include "forms/Classes.h"

// The icon at size x size pixels: the numeral three (three white bars) on a red
// rounded square, the colours of the number field.
TIcon DrawMainIcon(int size);

// The 32 x 32 icon the window shows; drawn once.
const TIcon& MainIcon32();
