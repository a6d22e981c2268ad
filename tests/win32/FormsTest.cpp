// The form layer's promises on Windows, watched on the probe form: key preview in
// the message loop (order, discarding, replacing, what bypasses it), Tab, labels
// sizing themselves, the list and the field, hints, the message box's modality,
// and the main form whose closing ends the loop. Characters are put in the
// program's message queue as the system puts typed ones, so they take the same
// path through the loop. Runs under Wine on the test display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "forms/win32/Win32Native.h"
#include "tests/forms/ProbeForm.h"
#include "window/VantuNumSettings.h"
// After windows.h, which it builds on.
#include <commctrl.h>

Probe::TProbeForm* ProbeForm = nullptr;

namespace {

using Probe::TProbeForm;

// Processes messages until the condition holds or about five seconds have passed.
bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Application->ProcessMessages(0.01);
  }
  return true;
}

// Processes what is queued now, and what handling it queues in turn.
void PumpQueued() {
  for (int i = 0; i < 5; ++i) Application->ProcessMessages(0.0);
}

HWND Handle(const TControl& control) { return NativeHandle(control); }

// Queues a typed character for a window, as the system queues one for the focus.
void Type(HWND window, char key) {
  PostMessageA(window, WM_CHAR, static_cast<unsigned char>(key), 1);
  PumpQueued();
}

void TypeText(HWND window, const std::string& text) {
  for (char key : text) Type(window, key);
}

// A fresh application with the probe form created and shown, the focus in its field.
class ProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Initialize(VantuNumSettings());
    app_->CreateForm(ProbeForm);
    form_ = ProbeForm;
    app_->ShowMainForm();
    form_->FieldEB->SetFocus();
    ASSERT_TRUE(WaitUntil([this] { return form_->FieldEB->Focused(); }));
    form_->log.clear();
  }
  void TearDown() override {
    app_.reset();
    ProbeForm = nullptr;
  }

  std::unique_ptr<TApplication> app_;
  TProbeForm* form_ = nullptr;
};

// ---- key preview ----

TEST_F(ProbeTest, TheFormSeesEachTypedCharacterBeforeTheField) {
  TypeText(Handle(*form_->FieldEB), "a7");
  EXPECT_EQ(form_->log, "form:a field:a form:7 field:7 ");
  EXPECT_EQ(form_->FieldEB->Text(), "a7");
}

TEST_F(ProbeTest, EnterEscAndBackspaceAreRoutedAsTheirControlCodes) {
  form_->FieldEB->SetText("12");
  Type(Handle(*form_->FieldEB), '\b');
  Type(Handle(*form_->FieldEB), '\r');
  Type(Handle(*form_->FieldEB), '\x1b');
  EXPECT_EQ(form_->log, "form:Backspace field:Backspace form:Enter field:Enter form:Esc field:Esc ");
  EXPECT_EQ(form_->FieldEB->Text(), "1");
}

// What each handler does to the character, and what reaches the field.
struct RoutingCase {
  const char* name;
  std::function<void(char&)> preview, filter;
  const char* log;
  const char* text;
};

TEST_F(ProbeTest, EitherHandlerCanDiscardOrReplaceTheCharacter) {
  const auto discard = [](char& key) { key = '\0'; };
  const auto upper = [](char& key) { key = static_cast<char>(key - 'a' + 'A'); };
  const RoutingCase cases[] = {
      {"form discards: the field's handler never sees it", discard, nullptr, "form:x ", ""},
      {"field discards", nullptr, discard, "form:x field:x ", ""},
      {"form replaces: the field's handler sees the new one", upper, nullptr, "form:x field:X ", "X"},
      {"field replaces", nullptr, upper, "form:x field:x ", "X"},
  };
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.name);
    form_->FieldEB->SetText("");
    form_->log.clear();
    form_->preview = c.preview;
    form_->filter = c.filter;
    Type(Handle(*form_->FieldEB), 'x');
    EXPECT_EQ(form_->log, c.log);
    EXPECT_EQ(form_->FieldEB->Text(), c.text);
  }
}

TEST_F(ProbeTest, WithKeyPreviewOffOnlyTheFieldSeesTheCharacter) {
  form_->KeyPreview = false;
  Type(Handle(*form_->FieldEB), 'q');
  EXPECT_EQ(form_->log, "field:q ");
  EXPECT_EQ(form_->FieldEB->Text(), "q");
}

TEST_F(ProbeTest, WithNoControlFocusedTheFormAloneSeesTheCharacter) {
  SetFocus(NativeHandle(*form_));
  ASSERT_TRUE(WaitUntil([this] { return form_->ActiveControl() == nullptr; }));
  Type(NativeHandle(*form_), 'q');
  EXPECT_EQ(form_->log, "form:q ");
}

TEST_F(ProbeTest, APasteShortcutBypassesTheHandlersAndPastesTheTextAsItStands) {
  const std::string pasted = "a+b -1";
  ASSERT_TRUE(OpenClipboard(NativeHandle(*form_)));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, pasted.size() + 1);
  std::memcpy(GlobalLock(memory), pasted.c_str(), pasted.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
  form_->filter = [](char& key) { key = '\0'; };  // nothing typed gets through

  Type(Handle(*form_->FieldEB), 0x16);  // Ctrl+V
  EXPECT_EQ(form_->log, "");
  EXPECT_EQ(form_->FieldEB->Text(), pasted);
}

TEST_F(ProbeTest, TheListGetsWhatThePreviewLetsThrough) {
  form_->ChoiceCB->SetFocus();
  ASSERT_TRUE(WaitUntil([this] { return form_->ChoiceCB->Focused(); }));
  // Typing a letter picks the first entry it begins; the preview can stop that.
  form_->preview = [](char& key) { key = '\0'; };
  Type(Handle(*form_->ChoiceCB), 't');
  EXPECT_EQ(form_->log, "form:t ");
  EXPECT_EQ(form_->ChoiceCB->Text(), "one");
  form_->preview = nullptr;
  Type(Handle(*form_->ChoiceCB), 't');
  EXPECT_EQ(form_->ChoiceCB->Text(), "two");
}

TEST_F(ProbeTest, TabStepsThroughTheControlsInTabOrderAndRoundAgain) {
  const auto tab = [] {
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    PumpQueued();
  };
  tab();
  EXPECT_TRUE(form_->ChoiceCB->Focused());
  tab();
  EXPECT_TRUE(form_->FieldEB->Focused());
  EXPECT_EQ(form_->log, "") << "Tab is not a typed character";
}

// ---- the form and its controls ----

TEST_F(ProbeTest, CreateFormAssignsTheReferenceBeforeTheCreationHandlerRuns) {
  EXPECT_EQ(form_->globalAtCreate, form_);
  EXPECT_EQ(form_->mainFormAtCreate, form_);
  EXPECT_EQ(form_->activations, 1) << "shown once, activated once";
}

TEST_F(ProbeTest, TheWindowHasItsDefinedClientSizeInsideAFrameAndIsCentred) {
  EXPECT_EQ(WindowText(NativeHandle(*form_)), "Probe");
  EXPECT_EQ(form_->ClientWidth(), Probe::kClientWidth);
  EXPECT_EQ(form_->ClientHeight(), Probe::kClientHeight);
  EXPECT_GT(form_->Width(), form_->ClientWidth());
  EXPECT_GT(form_->Height(), form_->ClientHeight());
  EXPECT_NEAR(form_->Left() + form_->Width() / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR(form_->Top() + form_->Height() / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(ProbeTest, ALabelSizesItselfToItsCaption) {
  TLabel& label = *form_->CaptionLbl;
  EXPECT_EQ(label.Width(), label.Canvas().TextWidth(Probe::kCaption)) << "the designed width is 20";
  EXPECT_EQ(label.Height(), label.Canvas().TextHeight()) << "the designed height is 5";
  EXPECT_GT(label.Width(), 100);

  label.SetCaption("Hi");
  EXPECT_EQ(WindowText(Handle(label)), "Hi");
  EXPECT_EQ(label.Width(), label.Canvas().TextWidth("Hi"));
  label.SetCaption("");
  EXPECT_EQ(label.Width(), label.Canvas().TextWidth(" ")) << "an empty caption keeps a blank's width";
  EXPECT_EQ(label.Height(), label.Canvas().TextHeight());
  EXPECT_EQ(label.Left(), 10);
  EXPECT_EQ(label.Top(), 10);
}

TEST_F(ProbeTest, TheCanvasMeasuresWiderTextWiderAndNothingAsNothing) {
  const TCanvas& canvas = form_->CaptionLbl->Canvas();
  EXPECT_EQ(canvas.TextWidth(""), 0);
  EXPECT_GT(canvas.TextWidth("WW"), canvas.TextWidth("W"));
  EXPECT_GT(canvas.TextHeight(), 0);
}

TEST_F(ProbeTest, TheListGivesTheSelectedEntrysText) {
  TComboBox& list = *form_->ChoiceCB;
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(list.Text(), "one");
  list.SetItemIndex(2);
  EXPECT_EQ(list.Text(), "three");
  list.SetItemIndex(-1);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Text(), "");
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

// Steps run one after another from inside whatever message loop is running: the box
// runs a loop of its own, so the test body cannot act while it is open. The current
// step is called every 20 ms until it returns true. Past the deadline the steps stop
// and the box is closed, so that a failing test cannot hang in the box's loop.
class Steps {
 public:
  explicit Steps(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {
    current_ = this;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    timer_ = SetTimer(nullptr, 0, 20, Tick);
  }
  ~Steps() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  bool Done() const { return next_ == steps_.size(); }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    Steps* steps = current_;
    if (steps == nullptr || steps->Done()) return;
    if (std::chrono::steady_clock::now() > steps->deadline_) {
      steps->next_ = steps->steps_.size() + 1;  // stalled: never done
      if (HWND box = OpenBox()) PostMessageA(box, WM_COMMAND, IDOK, 0);
      return;
    }
    if (steps->steps_[steps->next_]()) ++steps->next_;
  }
  static inline Steps* current_ = nullptr;
  std::vector<std::function<bool()>> steps_;
  size_t next_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  UINT_PTR timer_ = 0;

 public:
  // The program's open message box, or null.
  static HWND OpenBox() {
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
};

TEST_F(ProbeTest, TheMessageBoxIsModalTitledCentredAndItsClosingKeyStaysInIt) {
  app_->SetTitle("Probe title");
  const int activationsBefore = form_->activations;
  bool formDisabled = false, centred = false, hasIcon = true;
  std::string title, text;
  HWND box = nullptr;
  Steps steps({
      [&] { return (box = Steps::OpenBox()) != nullptr; },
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
  });
  const std::string message = "Ampersands & percent % stay as written";
  ShowMessage(message);
  PumpQueued();

  EXPECT_TRUE(steps.Done());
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
