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

}  // namespace
