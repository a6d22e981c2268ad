// Standard dialogs.
#pragma once

#include <string_view>

// Shows the text in a modal box with one OK button and no icon, centred on the
// screen and titled with the application's title. Returns when the box is closed;
// meanwhile the other windows take no input.
void ShowMessage(std::string_view text);
