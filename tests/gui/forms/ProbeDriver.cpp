// The probe form's driver on X: real key presses through the X server (XTest),
// handled before they return.
#include "tests/forms/ProbeTest.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include "forms/fltk/FltkNative.h"
#include "tests/support/GuiTest.h"
#include "tests/support/XInspect.h"

namespace ProbeDriver {

// Parks the pointer in the screen's top-left corner, away from where the tests work.
void Prepare() { XInspect::MovePointer(fl_display, 0, 0); }

// The form's window must hold the focus before its field can be asked to take it, so the two waits
// run in this order. A wait that fails makes the result false.
bool ShowAndFocus(TApplication& app, Probe::TProbeForm& form) {
  app.ShowMainForm();
  if (!GuiTest::WaitUntilFocused(form)) return false;
  form.FieldEB->SetFocus();
  return GuiTest::WaitUntil([&form] { return form.FieldEB->Focused(); });
}

void Type(std::string_view text) { GuiTest::TypeText(text); }

void PressTab() { GuiTest::PressKeyAndHandle(XK_Tab); }

void Press(ListKey key) {
  switch (key) {
    case ListKey::Up:
      return GuiTest::PressKeyAndHandle(XK_Up);
    case ListKey::Down:
      return GuiTest::PressKeyAndHandle(XK_Down);
    case ListKey::Home:
      return GuiTest::PressKeyAndHandle(XK_Home);
    case ListKey::End:
      return GuiTest::PressKeyAndHandle(XK_End);
    case ListKey::PageUp:
      return GuiTest::PressKeyAndHandle(XK_Page_Up);
    case ListKey::PageDown:
      return GuiTest::PressKeyAndHandle(XK_Page_Down);
  }
}

void Paste(const TForm& /*form*/, std::string_view text) {
  // The last argument, 1, picks the clipboard, where Ctrl+V looks, rather than X's primary
  // selection. The length goes along, so the text needs no closing NUL.
  Fl::copy(text.data(), static_cast<int>(text.size()), 1);
  GuiTest::PressKeyAndHandle(XK_v, false, true);
}

void PressKey(TKey key, unsigned shift) {
  KeySym sym = NoSymbol;
  const int code = static_cast<int>(key);
  if (code >= 'A' && code <= 'Z') {
    // Letters send the lower-case symbol, with Shift passed on separately below: code 'C' gives
    // XK_a + 2, which is XK_c.
    sym = XK_a + (code - 'A');
  } else if (code >= '0' && code <= '9') {
    sym = XK_0 + (code - '0');
  } else if (const int n = FunctionKeyNumber(key); n != 0) {
    // Function key numbers start at 1 and 0 means no function key, so F5 gives XK_F1 + 4, which is
    // XK_F5.
    sym = XK_F1 + (n - 1);
  } else {
    // The toolkit's code of a named key is its key symbol.
    for (size_t i = 0; i < kNamedKeys.size(); ++i) {
      // The two tables run in parallel: the code at an index belongs to the key at the same index.
      if (kNamedKeys[i] == key) sym = static_cast<KeySym>(kFltkKeyCodes.Named[i]);
    }
    if (key == TKey::Space) sym = XK_space;
  }
  GuiTest::PressKey(sym, (shift & ssShift) != 0, (shift & ssCtrl) != 0);
}

namespace {

// The marks come in a fixed order, which expected texts must follow: a checked radio line "Big"
// with shortcut F2 gives "Big", a tab, then "F2|radio|checked".
std::string Describe(const TMenuLine& line) {
  std::string text = line.Caption;
  if (!line.ShortCut.empty()) text += "\t" + line.ShortCut;
  if (line.Mark == TMenuLine::TMark::Radio) text += "|radio";
  if (line.Checked) text += "|checked";
  if (!line.Enabled) text += "|grayed";
  if (line.IsSubMenu()) text += "|sub";
  return text;
}

}  // namespace

// FLTK shows the sub-menu of the highlighted line by itself, as the pointer resting on
// it would.
std::vector<std::string> MenuShown(int depth) {
  const std::vector<TMenuLine>* lines = OpenPopupMenu();
  const std::vector<const TMenuLine*> path = HighlightedMenuLines();
  for (int level = 0; lines != nullptr && level < depth; ++level) {
    const auto at = static_cast<size_t>(level);
    // Depth 0 is the popup itself; each further level steps into the highlighted line's sub-menu.
    // Where the highlight ends or its line has no sub-menu, the pointer turns null and the result
    // is empty.
    lines = at < path.size() && path[at]->IsSubMenu() ? &path[at]->Items : nullptr;
  }
  std::vector<std::string> shown;
  if (lines == nullptr) return shown;
  for (const TMenuLine& line : *lines) {
    shown.push_back(Describe(line));
    if (line.LineBelow) shown.push_back("-");
  }
  return shown;
}

MenuHighlight Highlight() {
  const std::vector<const TMenuLine*> path = HighlightedMenuLines();
  if (path.empty()) return {};
  // The level counts from 0, so a highlighted path of two lines gives the second one's caption and
  // level 1.
  return {path.back()->Caption, static_cast<int>(path.size()) - 1};
}

bool MenuOpen() { return OpenPopupMenu() != nullptr; }

bool WaitUntil(const std::function<bool()>& done) { return GuiTest::WaitUntil(done); }

int ScreenWidth() { return XInspect::ScreenRect(fl_display).w; }
int ScreenHeight() { return XInspect::ScreenRect(fl_display).h; }

}  // namespace ProbeDriver
