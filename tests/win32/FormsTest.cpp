// The form layer's promises on Windows beyond what every backend shows
// (tests/forms/ProbePromisesTest.cpp, run here through tests/win32/ProbeDriver.cpp),
// watched on the probe form: a character with no control focused, the list picking
// an entry by its first letter, the native windows' texts, long text in the field,
// hints, the message box's modality and the main form whose closing ends the loop.
// Runs under Wine on the test display.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "forms/Menus.h"
#include "forms/win32/Win32Native.h"
#include "tests/forms/ProbeTest.h"
#include "tests/support/Steps.h"
#include "tests/win32/MenuInput.h"
// After windows.h, which it builds on.
#include <commctrl.h>

// A form with a context menu of the tests' own: a radio group with shortcuts, a
// command, a disabled item and a check item; a label, a field and a list to click
// on or have the focus in. Its handlers write down what they see.
class TMenuForm : public TForm {
 public:
  TMenuForm() : TForm(Definition()) {}

  TLabel* MenuLbl = nullptr;
  TEdit* FieldEB = nullptr;
  TComboBox* ChoiceCB = nullptr;
  TMenuItem* RomajiMI = nullptr;
  TMenuItem* KanaMI = nullptr;

  void RomajiClick(TObject* /*Sender*/) { log += "Romaji "; }
  void KanaClick(TObject* /*Sender*/) { log += "Kana "; }
  void CountClick(TObject* /*Sender*/) { log += "Count "; }
  void LockedClick(TObject* /*Sender*/) { log += "Locked "; }
  void FieldEBKeyPress(TObject* /*Sender*/, char& key) { log += "field:" + Probe::Describe(key) + " "; }

  std::string log;

  static const TFormDef& Definition() {
    static const std::array<std::string_view, 2> entries = {"one", "two"};
    // clang-format off
    static const std::array<TControlDef, 3> controls = {{
        {.Name = "MenuLbl", .Field = &TMenuForm::MenuLbl, .Class = TControlClass::Label, .Left = 10, .Top = 10,
         .Width = 100, .Height = 16, .Text = "Right-click here", .Font = TFont{"Tahoma", 13, clBlack, false}},
        {.Name = "FieldEB", .Field = &TMenuForm::FieldEB, .Class = TControlClass::Edit, .Left = 10, .Top = 40,
         .Width = 150, .Height = 30, .Text = "", .Font = TFont{"Tahoma", 16, clBlack, false}, .AutoSelect = false,
         .TabOrder = 0, .OnKeyPress = &TMenuForm::FieldEBKeyPress},
        {.Name = "ChoiceCB", .Field = &TMenuForm::ChoiceCB, .Class = TControlClass::ComboBox, .Left = 200, .Top = 40,
         .Width = 90, .Height = 21, .Text = "", .Font = TFont{"Tahoma", 11, clBlack, false}, .Items = entries,
         .ItemIndex = 0, .ItemHeight = 13, .TabOrder = 1},
    }};
    static const std::array<TMenuItemDef, 6> menu = {{
        {.Name = "RomajiMI", .Field = &TMenuForm::RomajiMI, .Caption = "Romaji", .ShortCut = {'1', ssCtrl},
         .GroupIndex = 1, .RadioItem = true, .AutoCheck = true, .Checked = true, .OnClick = &TMenuForm::RomajiClick},
        {.Name = "KanaMI", .Field = &TMenuForm::KanaMI, .Caption = "Kana", .ShortCut = {'2', ssCtrl}, .GroupIndex = 1,
         .RadioItem = true, .AutoCheck = true, .OnClick = &TMenuForm::KanaClick},
        {.Name = "N1", .Field = {}, .Caption = "-"},
        {.Name = "CountMI", .Field = {}, .Caption = "Count", .ShortCut = {'R', ssCtrl}, .OnClick = &TMenuForm::CountClick},
        {.Name = "LockedMI", .Field = {}, .Caption = "Locked", .ShortCut = {'L', ssCtrl}, .Enabled = false,
         .OnClick = &TMenuForm::LockedClick},
        {.Name = "TickMI", .Field = {}, .Caption = "Ticked", .AutoCheck = true},
    }};
    // clang-format on
    static const TFormDef definition = {
        .Name = "MenuForm",
        .Caption = "Menu probe",
        .ClientWidth = 320,
        .ClientHeight = 120,
        .BorderStyle = TBorderStyle::Single,
        .BorderIcons = biSystemMenu | biMinimize,
        .Position = TPosition::ScreenCenter,
        .Color = Probe::kColor,
        .Font = TFont{"Tahoma", 11, clWindowText, false},
        .Ctl3D = false,
        .KeyPreview = false,
        .ShowHint = false,
        .Hint = "",
        .OnCreate = {},
        .OnActivate = {},
        .OnKeyPress = {},
        .Controls = controls,
        .PopupMenu = menu,
    };
    return definition;
  }
};

TMenuForm* MenuForm = nullptr;

namespace {

using Probe::ProbeTest;

HWND Handle(const TControl& control) { return NativeHandle(control); }

// ---- key preview ----

TEST_F(ProbeTest, WithNoControlFocusedTheFormAloneSeesTheCharacter) {
  SetFocus(NativeHandle(*form_));
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return form_->ActiveControl() == nullptr; }));
  ProbeDriver::Type("q");
  EXPECT_EQ(form_->log, "form:q ");
}

TEST_F(ProbeTest, TheListGetsWhatThePreviewLetsThrough) {
  form_->ChoiceCB->SetFocus();
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return form_->ChoiceCB->Focused(); }));
  // Typing a letter picks the first entry it begins; the preview can stop that.
  form_->preview = [](char& key) { key = '\0'; };
  ProbeDriver::Type("t");
  EXPECT_EQ(form_->log, "form:t ");
  EXPECT_EQ(form_->ChoiceCB->Text(), "one");
  form_->preview = nullptr;
  ProbeDriver::Type("t");
  EXPECT_EQ(form_->ChoiceCB->Text(), "two");
}

// ---- the windows behind the form and its controls ----

TEST_F(ProbeTest, TheNativeWindowsShowTheCaptions) {
  EXPECT_EQ(WindowText(NativeHandle(*form_)), "Probe");
  TLabel& label = *form_->CaptionLbl;
  label.SetCaption("Hi");
  EXPECT_EQ(WindowText(Handle(label)), "Hi");
  label.SetCaption("");
  EXPECT_EQ(label.Width(), label.Canvas().TextWidth(" ")) << "an empty caption keeps a blank's width";
}

TEST_F(ProbeTest, TheFieldHoldsLongTextWholeWithTheCaretAtTheEnd) {
  // Longer than the 30000 characters an edit control holds unless told otherwise.
  const std::string digits(40000, '7');
  form_->FieldEB->SetText(digits);
  EXPECT_EQ(form_->FieldEB->Text(), digits);
  DWORD start = 0, end = 0;
  SendMessageA(Handle(*form_->FieldEB), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, digits.size());
  EXPECT_EQ(end, digits.size());
}

TEST_F(ProbeTest, TheFormAndEachFocusableControlShowTheFormsHint) {
  HWND tooltip = NativeTooltip(*form_);
  ASSERT_NE(tooltip, nullptr);
  const HWND tools[] = {NativeHandle(*form_), Handle(*form_->FieldEB), Handle(*form_->ChoiceCB)};
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 3);
  for (HWND window : tools) {
    char text[128] = {};
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = NativeHandle(*form_);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = text;
    SendMessageA(tooltip, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::string(text), Probe::kHint);
  }
}

TEST_F(ProbeTest, ClosingTheMainFormEndsTheMessageLoop) {
  PostMessageA(NativeHandle(*form_), WM_CLOSE, 0, 0);
  app_->Run();  // returns once the form has closed
  EXPECT_TRUE(app_->Terminated());
  EXPECT_FALSE(form_->Visible());
}

// ---- the message box ----

// The program's open message box, or null.
HWND OpenBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof(name));
        if (std::string(name) == "#32770" && IsWindowVisible(window)) {
          *reinterpret_cast<HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

TEST_F(ProbeTest, TheMessageBoxIsModalTitledCentredAndItsClosingKeyStaysInIt) {
  app_->SetTitle("Probe title");
  const int activationsBefore = form_->activations;
  bool formDisabled = false, centred = false, hasIcon = true;
  std::string title, text;
  HWND box = nullptr;
  Steps steps(
      {
          [&] { return (box = OpenBox()) != nullptr; },
          [&] {
            formDisabled = !IsWindowEnabled(NativeHandle(*form_));
            title = WindowText(box);
            RECT r{};
            GetWindowRect(box, &r);
            centred = std::abs((r.left + r.right) - GetSystemMetrics(SM_CXSCREEN)) <= 2 &&
                      std::abs((r.top + r.bottom) - GetSystemMetrics(SM_CYSCREEN)) <= 2;
            hasIcon = false;
            EnumChildWindows(
                box,
                [](HWND child, LPARAM found) {
                  char name[16] = {};
                  GetClassNameA(child, name, sizeof(name));
                  const auto style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
                  if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
                      SendMessageA(child, STM_GETICON, 0, 0) != 0) {
                    *reinterpret_cast<bool*>(found) = true;
                  }
                  return TRUE;
                },
                reinterpret_cast<LPARAM>(&hasIcon));
            char shown[128] = {};
            GetDlgItemTextA(box, 0xFFFF, shown, sizeof(shown));  // the message's static text
            text = shown;
            return true;
          },
          [&] {
            // Enter in the box, as the system queues it for the focused button.
            const HWND focus = GetFocus();
            PostMessageA(focus, WM_KEYDOWN, VK_RETURN, 1);
            PostMessageA(focus, WM_KEYUP, VK_RETURN, 0xC0000001);
            return true;
          },
      },
      [] {
        if (HWND open = OpenBox()) PostMessageA(open, WM_COMMAND, IDOK, 0);
      });
  const std::string message = "Ampersands & percent % stay as written";
  ShowMessage(message);
  // What the closing key queued in turn is handled too.
  for (int i = 0; i < 5; ++i) Application->ProcessMessages(0.0);

  EXPECT_TRUE(steps.Done()) << "stalled at step " << steps.StalledAt();
  EXPECT_TRUE(formDisabled) << "the form took input while the box was open";
  EXPECT_EQ(title, "Probe title");
  EXPECT_EQ(text, message);
  EXPECT_TRUE(centred);
  EXPECT_FALSE(hasIcon);
  EXPECT_TRUE(IsWindowEnabled(NativeHandle(*form_)));
  EXPECT_EQ(form_->activations, activationsBefore + 1) << "the form becomes active again, once";
  EXPECT_EQ(form_->log.find("Enter"), std::string::npos) << "the key that closed the box reached the form";
}

// ---- Japanese text: UTF-8 in the program, UTF-16 at the system ----

std::wstring WideText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// "いちまんにせん" and "数字": UTF-8 as the program writes them, UTF-16 as Windows shows them.
const std::string kKanaUtf8 = "\xE3\x81\x84\xE3\x81\xA1\xE3\x81\xBE\xE3\x82\x93\xE3\x81\xAB\xE3\x81\x9B\xE3\x82\x93";
const std::wstring kKanaUtf16 = L"\u3044\u3061\u307E\u3093\u306B\u305B\u3093";
const std::string kKanjiUtf8 = "\xE6\x95\xB0\xE5\xAD\x97";

TEST_F(ProbeTest, CaptionLabelAndFieldCarryJapaneseToTheSystemAsUnicode) {
  form_->Native()->SetCaption("Probe - " + kKanjiUtf8 + " - 1/2");
  EXPECT_EQ(WideText(NativeHandle(*form_)), L"Probe - \u6570\u5B57 - 1/2");
  EXPECT_EQ(form_->Caption(), "Probe - " + kKanjiUtf8 + " - 1/2");

  TLabel& label = *form_->CaptionLbl;
  EXPECT_TRUE(IsWindowUnicode(Handle(label)));
  label.SetCaption(kKanaUtf8);
  EXPECT_EQ(WideText(Handle(label)), kKanaUtf16);
  EXPECT_EQ(label.Native()->Text(), kKanaUtf8);

  // The field keeps any text whole, not only what can be typed in it.
  form_->FieldEB->SetText("12" + kKanjiUtf8 + "x");
  EXPECT_EQ(WideText(Handle(*form_->FieldEB)), L"12\u6570\u5B57x");
  EXPECT_EQ(form_->FieldEB->Text(), "12" + kKanjiUtf8 + "x");
}

TEST(Win32Fonts, AFamilyIsFoundOnlyWhenTheSystemHasIt) {
  // IPAGothic is linked into the test prefix, Tahoma too; CreateFont would draw
  // some other family for the others without a word. "MS Shell Dlg" is a name the
  // system substitutes (by Tahoma), not a family of its own.
  const struct {
    const char* family;
    bool expected;
  } cases[] = {{"IPAGothic", true},
               {"Tahoma", true},
               {"MS Shell Dlg", false},
               {"MS UI Gothic", false},
               {"Yu Gothic UI", false},
               {"No Such Family Here", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(Native::HasFontFamily(c.family), c.expected) << c.family;
}

TEST(Win32Fonts, KanaMeasureAsFullWidthAndHaveTheirGlyphsInTheJapaneseFont) {
  const TFont font{"IPAGothic", 19, clRed, false};
  // Full-width characters advance by about one character height each (measured as
  // bytes, the UTF-8 would give three narrow marks per character instead).
  const int width = Native::TextWidth(font, kKanaUtf8);
  EXPECT_NEAR(width, 7 * 19, 7) << width;
  EXPECT_EQ(Native::TextWidth(font, kKanaUtf8 + kKanaUtf8), 2 * width);

  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, FormFont(font));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  WORD glyphs[7] = {};
  const DWORD converted = GetGlyphIndicesW(dc, kKanaUtf16.c_str(), 7, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(std::wstring(face), L"IPAGothic");
  ASSERT_EQ(converted, 7u);
  for (const WORD glyph : glyphs) EXPECT_NE(glyph, 0xFFFF) << "a kana without a glyph";
}

TEST_F(ProbeTest, AControlGivenAnotherFontDrawsInIt) {
  TLabel& label = *form_->CaptionLbl;
  const TFont font{"IPAGothic", 19, clRed, false};
  label.Native()->SetFont(font);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(Handle(label), WM_GETFONT, 0, 0)), FormFont(font));
  EXPECT_NE(FormFont(font), FormFont(label.Font())) << "the label's designed font is another";
}

// ---- the popup menu ----

// The lines of a popup menu shown straight through the backend: radio items with
// shortcuts, a separator, a greyed item, a checked check item, a Ctrl+Shift shortcut.
class MenuItems {
 public:
  MenuItems() {
    const TMenuItemDef rows[] = {
        {.Name = "A", .Caption = "Romaji", .ShortCut = {'1', ssCtrl}, .RadioItem = true, .Checked = true},
        {.Name = "B", .Caption = kKanaUtf8, .ShortCut = {'2', ssCtrl}, .RadioItem = true},
        {.Name = "N", .Caption = "-"},
        {.Name = "C", .Caption = "Greyed", .Enabled = false},
        {.Name = "D", .Caption = "Ticked", .Checked = true},
        {.Name = "E", .Caption = "Last", .ShortCut = {'R', ssCtrl | ssShift}},
    };
    for (const TMenuItemDef& row : rows) items_.push_back(std::make_unique<TMenuItem>(row));
    lines_ = MenuLines(items_, chosen_);
  }
  std::span<const TMenuLine> Shown() const { return lines_; }

 private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
  std::vector<TMenuItem*> chosen_;
  std::vector<TMenuLine> lines_;
};

TEST_F(ProbeTest, ThePopupMenuShowsItsItemsWithShortcutsChecksAndGreyedOnes) {
  std::vector<std::string> shown;
  POINT corner{};
  OpenMenu open;
  Steps steps({
      [&] { return (open = FindOpenMenu()).menu != nullptr; },
      [&] {
        for (int i = 0; i < GetMenuItemCount(open.menu); ++i) {
          shown.push_back(DescribeItem(open.menu, static_cast<UINT>(i)));
        }
        RECT r{};
        GetWindowRect(open.window, &r);
        corner = {r.left, r.top};
        PressInMenu(open.window, VK_ESCAPE);
        return true;
      },
  }, [] { EndMenu(); });  // a stalled test closes the menu it left open
  const MenuItems items;
  const int chosen = form_->Native()->PopupMenu(items.Shown(), 30, 20);
  EXPECT_TRUE(steps.Done());
  EXPECT_EQ(chosen, -1) << "Esc dismisses the menu";
  EXPECT_EQ(shown, (std::vector<std::string>{"Romaji\tCtrl+1|radio|checked", kKanaUtf8 + "\tCtrl+2|radio", "-",
                                             "Greyed|grayed", "Ticked|checked", "Last\tCtrl+Shift+R"}));
  POINT expected{30, 20};
  ClientToScreen(NativeHandle(*form_), &expected);
  EXPECT_EQ(corner.x, expected.x);
  EXPECT_EQ(corner.y, expected.y);
}

TEST_F(ProbeTest, ThePopupMenuReturnsTheItemChosenByKeyboardNeverAGreyedOne) {
  // Down from nothing selects the first item; each further Down the next one past
  // the separator. The greyed item can be reached but Enter on it chooses nothing.
  // A line's Id counts the lines, not the separator.
  const struct {
    int downs;
    int expected;
  } cases[] = {{1, 0}, {2, 1}, {3, -1}, {4, 3}, {5, 4}};
  SetCursorPos(0, 0);  // away from the menu, which would select the item under it
  for (const auto& c : cases) {
    OpenMenu open;
    Steps steps({
        [&] { return (open = FindOpenMenu()).menu != nullptr; },
        [&] {
          for (int i = 0; i < c.downs; ++i) PressInMenu(open.window, VK_DOWN);
          PressInMenu(open.window, VK_RETURN);
          return true;
        },
    }, [] { EndMenu(); });  // a stalled test closes the menu it left open
    const MenuItems items;
    EXPECT_EQ(form_->Native()->PopupMenu(items.Shown(), 0, 0), c.expected) << c.downs << " times Down";
    EXPECT_TRUE(steps.Done());
  }
}

// ---- the form's context menu and shortcuts, by real input ----

// A right-click at a point of a window's client area, with the real pointer, once
// the window is the one the system finds there.
void RightClick(HWND window, POINT point) {
  ClientToScreen(window, &point);
  SetCursorPos(point.x, point.y);
  EXPECT_TRUE(ProbeDriver::WaitUntil([&] { return GetAncestor(WindowFromPoint(point), GA_ROOT) == window; }));
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Initialize(VantuNumSettings());
    app_->CreateForm(MenuForm);
    form_ = MenuForm;
    app_->ShowMainForm();
    form_->FieldEB->SetFocus();
    ASSERT_TRUE(
        ProbeDriver::WaitUntil([this] { return form_->FieldEB->Focused() && GetForegroundWindow() == NativeHandle(*form_); }));
    // The window manager may move the new window before it settles at the centre,
    // where menus are placed from.
    ASSERT_TRUE(ProbeDriver::WaitUntil([this] {
      return std::abs(form_->Left() + form_->Width() / 2 - GetSystemMetrics(SM_CXSCREEN) / 2) <= 1 &&
             std::abs(form_->Top() + form_->Height() / 2 - GetSystemMetrics(SM_CYSCREEN) / 2) <= 1;
    }));
  }
  void TearDown() override {
    app_.reset();
    MenuForm = nullptr;
  }

  // Types a digit as a sentinel and waits until the field has seen it: every key
  // pressed before has been handled by then.
  bool Settle() {
    const std::string before = form_->log;
    PressKeys({'7'});
    return ProbeDriver::WaitUntil([&] { return form_->log.size() > before.size() && form_->log.ends_with("field:7 "); });
  }

  // Opens the menu by the action, notes where it stands and its items, then presses
  // the keys in it. Returns whether the menu opened.
  bool InMenu(const std::function<void()>& open, std::initializer_list<WPARAM> keys, POINT* corner = nullptr,
              std::vector<std::string>* items = nullptr) {
    OpenMenu menu;
    bool closed = false;
    Steps steps({
        [&] { return (menu = FindOpenMenu()).menu != nullptr; },
        [&] {
          RECT r{};
          GetWindowRect(menu.window, &r);
          if (corner != nullptr) *corner = {r.left, r.top};
          for (int i = 0; items != nullptr && i < GetMenuItemCount(menu.menu); ++i) {
            items->push_back(DescribeItem(menu.menu, static_cast<UINT>(i)));
          }
          for (const WPARAM key : keys) PressInMenu(menu.window, key);
          return true;
        },
        [&] { return closed = FindOpenMenu().window == nullptr; },
    }, [] { EndMenu(); });  // a stalled test closes the menu it left open
    open();
    return ProbeDriver::WaitUntil([&] { return steps.Done(); }) && closed;
  }

  std::unique_ptr<TApplication> app_;
  TMenuForm* form_ = nullptr;
};

TEST_F(MenuTest, ShortcutsRunTheirItemsBeforeTheFieldSeesTheKey) {
  const struct {
    std::initializer_list<WORD> keys;
    const char* log;  // what the handlers saw, then the sentinel
    bool kana;        // whether Kana is the checked one of the radio group afterwards
  } cases[] = {
      {{VK_CONTROL, '2'}, "Kana field:7 ", true},
      {{VK_CONTROL, '2'}, "Kana field:7 ", true},  // already checked: chosen again
      {{VK_CONTROL, '1'}, "Romaji field:7 ", false},
      {{VK_CONTROL, 'R'}, "Count field:7 ", false},      // its 0x12 reaches nobody
      {{VK_CONTROL, 'L'}, "field:7 ", false},            // a disabled item's key does nothing
      {{VK_CONTROL, VK_SHIFT, '2'}, "field:7 ", false},  // another shortcut than Ctrl+2
      {{VK_MENU, '2'}, "field:7 ", false},
  };
  for (const auto& c : cases) {
    form_->log.clear();
    PressKeys(c.keys);
    ASSERT_TRUE(Settle()) << "the sentinel never arrived";
    EXPECT_EQ(form_->log, c.log);
    EXPECT_EQ(form_->KanaMI->Checked, c.kana);
    EXPECT_EQ(form_->RomajiMI->Checked, !c.kana);
  }
  EXPECT_EQ(form_->FieldEB->Text(), "7777777") << "no shortcut typed anything";
}

TEST_F(MenuTest, TheEditingShortcutsStayTheFieldsWhereNoItemTakesThem) {
  const std::string pasted = "12";
  ASSERT_TRUE(OpenClipboard(NativeHandle(*form_)));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, pasted.size() + 1);
  std::memcpy(GlobalLock(memory), pasted.c_str(), pasted.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
  PressKeys({VK_CONTROL, 'V'});
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return form_->FieldEB->Text() == "12"; })) << form_->FieldEB->Text();
  SendMessageW(NativeHandle(*form_->FieldEB), EM_SETSEL, 0, -1);
  PressKeys({VK_CONTROL, 'X'});
  EXPECT_TRUE(ProbeDriver::WaitUntil([this] { return form_->FieldEB->Text().empty(); })) << "Ctrl+X did not cut the text";
  PressKeys({VK_CONTROL, 'V'});
  PressKeys({VK_CONTROL, 'V'});
  EXPECT_TRUE(ProbeDriver::WaitUntil([this] { return form_->FieldEB->Text() == "1212"; })) << form_->FieldEB->Text();
  EXPECT_EQ(form_->log, "") << "the editing keys reached the handlers";
}

TEST_F(MenuTest, TheKeyboardOpensTheMenuUnderTheFocusedControlWhereverTheFocusIs) {
  const struct {
    TControl* focus;
    std::initializer_list<WORD> keys;
  } cases[] = {{form_->FieldEB, {VK_SHIFT, VK_F10}},
               {form_->FieldEB, {VK_APPS}},
               {form_->ChoiceCB, {VK_SHIFT, VK_F10}},
               {form_->ChoiceCB, {VK_APPS}}};
  for (const auto& c : cases) {
    c.focus->SetFocus();
    ASSERT_TRUE(ProbeDriver::WaitUntil([&] { return c.focus->Focused(); }));
    POINT corner{};
    std::vector<std::string> items;
    EXPECT_TRUE(InMenu([&] { PressKeys(c.keys); }, {VK_ESCAPE}, &corner, &items)) << c.focus->Name();
    POINT expected{c.focus->Left(), c.focus->Top() + c.focus->Height()};
    ClientToScreen(NativeHandle(*form_), &expected);
    EXPECT_EQ(corner.x, expected.x) << c.focus->Name();
    EXPECT_EQ(corner.y, expected.y) << c.focus->Name();
    EXPECT_EQ(items, (std::vector<std::string>{"Romaji\tCtrl+1|radio|checked", "Kana\tCtrl+2|radio", "-",
                                               "Count\tCtrl+R", "Locked\tCtrl+L|grayed", "Ticked"}));
    EXPECT_TRUE(c.focus->Focused()) << "the focus stays where it was";
  }
  // Neither key reached the field, nor did F10 open the window menu.
  form_->FieldEB->SetFocus();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(form_->log, "field:7 ");
}

TEST_F(MenuTest, ARightClickOnTheFormALabelOrTheListOpensTheMenuThere) {
  const auto centre = [](const TControl& control) {
    return POINT{control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
  };
  const POINT points[] = {{300, 100}, centre(*form_->MenuLbl), centre(*form_->ChoiceCB)};
  for (const POINT point : points) {
    POINT corner{};
    EXPECT_TRUE(InMenu([&] { RightClick(NativeHandle(*form_), point); }, {VK_ESCAPE}, &corner))
        << point.x << "," << point.y;
    POINT expected = point;
    ClientToScreen(NativeHandle(*form_), &expected);
    EXPECT_EQ(corner.x, expected.x);
    EXPECT_EQ(corner.y, expected.y);
  }
}

TEST_F(MenuTest, AnItemChosenInTheMenuRunsAndRadioItemsExcludeEachOther) {
  SetCursorPos(0, 0);
  // Down twice: Kana, the second item.
  EXPECT_TRUE(InMenu([] { PressKeys({VK_APPS}); }, {VK_DOWN, VK_DOWN, VK_RETURN}));
  EXPECT_EQ(form_->log, "Kana ");
  EXPECT_TRUE(form_->KanaMI->Checked);
  EXPECT_FALSE(form_->RomajiMI->Checked);
  // The check item toggles.
  std::vector<std::string> items;
  EXPECT_TRUE(InMenu([] { PressKeys({VK_APPS}); }, {VK_UP, VK_RETURN}));
  EXPECT_TRUE(InMenu([] { PressKeys({VK_APPS}); }, {VK_ESCAPE}, nullptr, &items));
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[1], "Kana\tCtrl+2|radio|checked");
  EXPECT_EQ(items[0], "Romaji\tCtrl+1|radio");
  EXPECT_EQ(items[5], "Ticked|checked");
}

TEST_F(MenuTest, AShortcutPressedWhileTheMenuIsOpenRunsAndClosesIt) {
  OpenMenu menu;
  Steps steps({
      [&] { return (menu = FindOpenMenu()).menu != nullptr; },
      [&] {
        PressKeys({VK_CONTROL, 'R'});
        return true;
      },
      [&] { return FindOpenMenu().window == nullptr; },
  }, [] { EndMenu(); });  // a stalled test closes the menu it left open
  PressKeys({VK_APPS});
  EXPECT_TRUE(ProbeDriver::WaitUntil([&] { return steps.Done(); }));
  EXPECT_EQ(form_->log, "Count ");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(form_->log, "Count field:7 ");
}

}  // namespace
