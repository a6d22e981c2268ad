// The controls a form holds: labels, single-line edits and drop-down lists.
// Each is created by its form from a definition row and destroyed with it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Classes.h"
#include "forms/Definition.h"

class TForm;
class TNativeControl;  // the toolkit's window behind a control (forms/Backend.h)

// How much work showing took, counted since the program started, for tests and
// benchmarks to read: texts measured (a width or a line's height), and writes to a
// control's window (its text, font, place or entries; each repaints the control),
// in all and by control name.
struct TFormsCounters {
  long Measures = 0;
  long Writes = 0;
  std::map<std::string, long, std::less<>> WritesTo;
};
TFormsCounters& FormsCounters();

// Measures text in a control's font.
class TCanvas {
 public:
  explicit TCanvas(const TFont& font) : font_(font) {}
  // The canvas keeps a reference to the font: a temporary would be gone by the first measure.
  explicit TCanvas(TFont&&) = delete;
  // Width in pixels of the text drawn on one line in this canvas's font.
  int TextWidth(std::string_view text) const;
  // Height in pixels of one line of text in this font.
  int TextHeight() const;

 private:
  const TFont& font_;
};

// What every control has: a name, a place in its form's client area, a font.
class TControl : public TObject {
 public:
  ~TControl() override = default;

  const std::string& Name() const { return name_; }
  TForm& Parent() const { return parent_; }
  const TFont& Font() const { return font_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetBounds(int left, int top, int width, int height);

  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  // Typed characters reaching this control, after the form's preview.
  TKeyPressEvent OnKeyPress;

  TNativeControl* Native() const { return native_; }

 protected:
  // Creates the control's window in the form's, from the row (already scaled).
  TControl(TForm& parent, const TControlDef& def);

  TForm& parent_;
  std::string name_;
  TFont font_;
  TNativeControl* native_ = nullptr;  // owned by the form's window
};

// A caption drawn in the form's colour; it sizes itself to its text. A caption of
// several lines (split at '\n') is as wide as its widest line, each line centred.
class TLabel : public TControl {
 public:
  TLabel(TForm& parent, const TControlDef& def);

  const std::string& Caption() const { return caption_; }
  // Sets the text and resizes the label to fit it.
  void SetCaption(std::string_view caption);
  // Draws the caption in another font from now on: the font as designed, scaled by the
  // form like its definition and with stand-ins applied. The label keeps its caption
  // and resizes to it; Font() and Canvas() then measure in the new font.
  void SetFont(const TFont& designed);
  TCanvas& Canvas() { return canvas_; }

 private:
  std::string caption_;
  TCanvas canvas_{font_};
};

// A single-line text field.
class TEdit : public TControl {
 public:
  TEdit(TForm& parent, const TControlDef& def);

  std::string Text() const;
  void SetText(std::string_view text);
  // Selects the text's bytes from `from` to `to` (clamped to the text), the caret at
  // `to`: the first key typed replaces them.
  void SetSelection(size_t from, size_t to);
  bool AutoSelect() const { return autoSelect_; }
  // Draws the text in another font from now on: the font as designed, scaled by the
  // form like its definition and with stand-ins applied.
  void SetFont(const TFont& designed);

  // Runs when the user changes the text (typing, deleting, pasting, cutting); never when
  // the program sets it, nor for a change that leaves the text as it was.
  TNotifyEvent OnChange;
  // Used by the form: the backend says the text changed.
  void Edited();

 private:
  bool autoSelect_;
  std::string text_;  // the text as last set or told
};

// A drop-down list: the user picks one of its entries and cannot type one.
class TComboBox : public TControl {
 public:
  TComboBox(TForm& parent, const TControlDef& def);

  const std::vector<std::string>& Items() const { return items_; }
  // Replaces the entries and selects `index` among them (-1 for none).
  void SetItems(std::vector<std::string> items, int index);
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The selected entry's text, empty when none is selected.
  std::string Text() const;

  // Runs when the user picks another entry (by the dropped list or the keys of the
  // closed one); never when the program sets the entries or the selection, nor for a
  // pick of the entry already selected.
  TNotifyEvent OnChange;
  // Used by the form: the backend says the user picked an entry.
  void Picked();

 private:
  std::vector<std::string> items_;
  int selected_ = -1;  // the entry selected as last set or told
};
