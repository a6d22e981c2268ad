// The "Read the number" drill, the program's own: the cycle of Enter. Translate reads the
// text of the number field and shows its reading (Translated becomes true) or refuses it;
// Draw puts a new number in the field and clears the reading (Translated becomes false).
// Beyond the drill's own numbers a reading on show goes as soon as the user changes the
// field, so that Enter reads what was typed.
#pragma once

#include <string>
#include <string_view>

#include "drill/Drill.h"

class TReadingDrill : public TDrill {
 public:
  TDrillActions Start(TDrillShared& shared) override { return Draw(shared); }
  // Reads the field's text, or draws the next number once a reading is shown.
  TDrillActions Enter(TDrillShared& shared, std::string_view fieldText) override;
  void FieldEdited(TDrillShared& shared) override;
  // Names the other accepted readings of the one shown, if any ("Also right: ...").
  std::string Help(const TDrillShared& shared) const override;

  // Draws a new number of the topic up to the maximum into the field and clears the reading.
  TDrillActions Draw(TDrillShared& shared);
  // Reads the field's text: its reading is shown (and spoken), or it is refused; a text
  // that is no number also empties the field, after the box.
  TDrillActions Translate(TDrillShared& shared, std::string_view fieldText);
  // Enter's next action: true once a reading is shown (draw next).
  bool Translated() const { return translated_; }

 private:
  bool translated_ = false;
};
