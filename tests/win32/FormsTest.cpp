// The form layer's promises on Windows beyond what every backend shows
// (tests/forms/ProbePromisesTest.cpp, run here through tests/win32/ProbeDriver.cpp),
// watched on the probe form: a character with no control focused, the list picking
// an entry by its first letter, the native windows' texts, long text in the field,
// hints, the message box's modality and the main form whose closing ends the loop.
// Runs under Wine on the test display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "forms/Dialogs.h"
#include "forms/win32/Win32Native.h"
#include "tests/forms/ProbeTest.h"
#include "tests/support/Steps.h"
// After windows.h, which it builds on.
#include <commctrl.h>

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

// The popup menu open in this thread: its window and its items as the system shows them.
struct OpenMenu {
  HWND window = nullptr;
  HMENU menu = nullptr;
};

OpenMenu FindOpenMenu() {
  OpenMenu found;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof(name));
        if (std::string(name) == "#32768" && IsWindowVisible(window)) {
          reinterpret_cast<OpenMenu*>(result)->window = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  if (found.window != nullptr) found.menu = reinterpret_cast<HMENU>(SendMessageW(found.window, MN_GETHMENU, 0, 0));
  return found;
}

// One item as the system holds it: "text|radio|checked|grayed|separator".
std::string DescribeItem(HMENU menu, UINT position) {
  wchar_t text[64] = {};
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
  info.dwTypeData = text;
  info.cch = 64;
  if (!GetMenuItemInfoW(menu, position, TRUE, &info)) return "?";
  if (info.fType & MFT_SEPARATOR) return "-";
  std::string described = Narrow(text);
  if (info.fType & MFT_RADIOCHECK) described += "|radio";
  if (info.fState & MFS_CHECKED) described += "|checked";
  if (info.fState & MFS_GRAYED) described += "|grayed";
  return described;
}

void PressInMenu(HWND menu, WPARAM key) {
  PostMessageW(menu, WM_KEYDOWN, key, 1);
  PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
}

std::vector<TNativeMenuItem> MenuItems() {
  // Caption, shortcut, checked, radio, enabled.
  return {{"Romaji", "Ctrl+1", true, true, true},  {kKanaUtf8, "Ctrl+2", false, true, true},
          {"-", "", false, false, true},           {"Greyed", "", false, false, false},
          {"Ticked", "", true, false, true},       {"Last", "Ctrl+Shift+R", false, false, true}};
}

TEST_F(ProbeTest, ThePopupMenuShowsItsItemsWithShortcutsChecksAndGreyedOnes) {
  std::vector<std::string> shown;
  POINT corner{};
  OpenMenu open;
  Steps steps({
      [&] { return (open = FindOpenMenu()).menu != nullptr; },
      [&] {
        for (int i = 0; i < GetMenuItemCount(open.menu); ++i) shown.push_back(DescribeItem(open.menu, static_cast<UINT>(i)));
        RECT r{};
        GetWindowRect(open.window, &r);
        corner = {r.left, r.top};
        PressInMenu(open.window, VK_ESCAPE);
        return true;
      },
  });
  const std::vector<TNativeMenuItem> items = MenuItems();
  const int chosen = form_->Native()->PopupMenu(items, 30, 20);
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
  const struct {
    int downs;
    int expected;
  } cases[] = {{1, 0}, {2, 1}, {3, -1}, {4, 4}, {5, 5}};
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
    });
    const std::vector<TNativeMenuItem> items = MenuItems();
    EXPECT_EQ(form_->Native()->PopupMenu(items, 0, 0), c.expected) << c.downs << " times Down";
    EXPECT_TRUE(steps.Done());
  }
}

}  // namespace

