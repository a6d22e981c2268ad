// The Enter cycle of the main window, driven by real key presses on a real X server.
// GoogleTest before the X headers, whose macros (None, Bool) clash with it.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Application.h"
#include "reading/Reading.h"
#include "runtime/SysUtils.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/XInspect.h"
#include "window/VantuNumMain.h"
#include "drill/Texts.h"
#include "window/VantuNumSettings.h"

namespace {

const std::string kLongestReading = reading::ReadNumberText("99999").text;

// One key press, with Control held when said.
struct Key {
  KeySym Sym;
  bool Control = false;
};

// The keys the server holds down, as "keycode (keysym name)" items; empty when none.
std::string HeldKeys() {
  char keys[32] = {};
  XQueryKeymap(fl_display, keys);
  std::string held;
  for (int code = 0; code < 256; ++code) {
    if ((keys[code / 8] >> (code % 8)) & 1) {
      const char* name = XKeysymToString(XkbKeycodeToKeysym(fl_display, static_cast<KeyCode>(code), 0, 0));
      held += std::to_string(code) + " (" + (name != nullptr ? name : "?") + ") ";
    }
  }
  return held;
}

// Names a parameterised case after its table row, in test names and in failures.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.Name;
}
template <class Row>
  requires requires(const Row& row) { row.Name; }
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.Name;
}

// A fresh application and main window for each test, shown and focused.
class CycleTest : public GuiTest::MainWindowFixture<> {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Initialize(VantuNumSettings());
    // A key left down by whatever ran before would change every key press here.
    ASSERT_EQ(HeldKeys(), "") << "keys held down before the test";
    StartMainWindow();
  }

  bool WaitForField(std::string_view expected) {
    return GuiTest::WaitUntil([&] { return Field() == expected; });
  }
  bool WaitForReading(std::string_view expected) {
    return GuiTest::WaitUntil([&] { return Reading() == expected; });
  }
  bool WaitForAnyReading() {
    return GuiTest::WaitUntil([&] { return !Reading().empty(); });
  }
  bool WaitUntilClosed() {
    return GuiTest::WaitUntil([&] { return !form_->Visible() && app_->Terminated(); });
  }

  void Press(Key key) { GuiTest::PressKey(key.Sym, false, key.Control); }

  // Types text key by key; '\b' stands for Backspace.
  void Type(std::string_view text) {
    for (const char c : text) {
      if (c == '\b') {
        GuiTest::PressKeyAndHandle(XK_BackSpace);
      } else {
        GuiTest::TypeText(std::string_view(&c, 1));
      }
    }
  }

  // Empties the number field with End and Backspace, as a user would.
  void EraseField() {
    GuiTest::PressKeyAndHandle(XK_End);
    const size_t length = Field().size();
    for (size_t i = 0; i < length; ++i) GuiTest::PressKey(XK_BackSpace);
    ASSERT_TRUE(WaitForField("")) << "field still holds '" << Field() << "'";
  }

  // Replaces the field's text by typing it.
  void TypeIntoField(std::string_view text) {
    EraseField();
    Type(text);
    ASSERT_TRUE(WaitForField(text)) << "field holds '" << Field() << "'";
  }

  // Puts text on the clipboard and pastes it into the empty field with Ctrl+V.
  void PasteIntoField(std::string_view text) {
    EraseField();
    Fl::copy(text.data(), static_cast<int>(text.size()), 1);
    Press({XK_v, true});
    ASSERT_TRUE(WaitForField(text)) << "field holds '" << Field() << "'";
  }

  // Shows the reading of the number: the "read" state.
  void ReadNumber(std::string_view number) {
    form_->NumEB->SetText(number);
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(WaitForAnyReading()) << "no reading for " << number;
  }

  void FocusList() {
    GuiTest::PressKey(XK_Tab);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->MaxRandCB->Focused(); }));
  }

  // Red pixels in the reading's line: the label's rows across the whole client area.
  int CountRedInReadingLine() {
    const TLabel& label = *form_->ResultLbl;
    return GuiTest::CountRedPixels(GuiTest::WindowOf(*form_), 0, label.Top(), form_->ClientWidth(), label.Height());
  }

};

// ---- The two states and what Enter and Esc do in each, from either control ----

enum class Focus { Field, List };
enum class Outcome { Reads, Draws, Closes };

struct StateRow {
  const char* Name;
  Focus On;
  bool Read;  // whether a reading is shown before the key
  KeySym Sym;
  Outcome Expected;
};

class CycleStateTest : public CycleTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(CycleStateTest, KeyActsAsTheStateSays) {
  const StateRow& row = GetParam();
  // With "9" as the maximum a draw gives one digit, never the five-digit number read before.
  PickEntry(0);
  form_->NumEB->SetText("12345");
  if (row.Read) ReadNumber("12345");
  if (row.On == Focus::List) FocusList();
  const std::string readingBefore = Reading();

  GuiTest::BoxWatcher watcher;
  GuiTest::PressKey(row.Sym);
  switch (row.Expected) {
    case Outcome::Reads:
      ASSERT_TRUE(WaitForReading("ichi-man ni-sen san-byaku yon-juu go")) << "reading: '" << Reading() << "'";
      EXPECT_EQ(Field(), "12345");
      break;
    case Outcome::Draws: {
      ASSERT_TRUE(WaitForReading("")) << "reading: '" << Reading() << "'";
      const std::string drawn = Field();
      ASSERT_EQ(drawn.size(), 1u) << "field: '" << drawn << "'";
      EXPECT_TRUE(drawn[0] >= '0' && drawn[0] <= '9') << drawn;
      // The draw left the "not read" state: the next Enter reads the drawn number.
      GuiTest::PressKey(XK_Return);
      EXPECT_TRUE(WaitForAnyReading()) << "drawn " << drawn << " was not read";
      EXPECT_EQ(Field(), drawn);
      break;
    }
    case Outcome::Closes:
      ASSERT_TRUE(WaitUntilClosed()) << "visible " << form_->Visible() << ", terminated " << app_->Terminated();
      EXPECT_EQ(Reading(), readingBefore);
      break;
  }
  if (row.Expected != Outcome::Closes) {
    EXPECT_TRUE(form_->Visible());
    EXPECT_FALSE(app_->Terminated());
    EXPECT_EQ(form_->MaxRandCB->Text(), "9") << "the key changed the selected maximum";
  }
  EXPECT_TRUE(watcher.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EnterAndEsc, CycleStateTest,
    ::testing::Values(StateRow{"FieldNotReadEnterReads", Focus::Field, false, XK_Return, Outcome::Reads},
                      StateRow{"FieldReadEnterDraws", Focus::Field, true, XK_Return, Outcome::Draws},
                      StateRow{"FieldNotReadEscCloses", Focus::Field, false, XK_Escape, Outcome::Closes},
                      StateRow{"FieldReadEscCloses", Focus::Field, true, XK_Escape, Outcome::Closes},
                      StateRow{"FieldNotReadKeypadEnterReads", Focus::Field, false, XK_KP_Enter, Outcome::Reads},
                      StateRow{"FieldReadKeypadEnterDraws", Focus::Field, true, XK_KP_Enter, Outcome::Draws},
                      StateRow{"ListNotReadEnterReads", Focus::List, false, XK_Return, Outcome::Reads},
                      StateRow{"ListReadEnterDraws", Focus::List, true, XK_Return, Outcome::Draws},
                      StateRow{"ListNotReadEscCloses", Focus::List, false, XK_Escape, Outcome::Closes},
                      StateRow{"ListReadEscCloses", Focus::List, true, XK_Escape, Outcome::Closes}),
    RowName<StateRow>);

// ---- Refusals: the message, the field afterwards, and the state staying "not read" ----

enum class Entry { Typed, Pasted };

struct RefusalRow {
  const char* Name;
  Entry How;
  std::string_view Text;
  std::string_view Message;
  std::string_view FieldAfter;
  KeySym CloseWith = XK_Return;  // the key that closes each box
};

class CycleRefusalTest : public CycleTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(CycleRefusalTest, RefusedWithItsMessageAndReadAgainOnEnter) {
  const RefusalRow& row = GetParam();
  if (row.How == Entry::Typed) {
    TypeIntoField(row.Text);
  } else {
    PasteIntoField(row.Text);
  }
  if (HasFatalFailure()) return;

  GuiTest::BoxWatcher watcher(row.CloseWith);
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return watcher.Seen().size() == 1 && Fl::modal() == nullptr; }));
  // The key that closed the box must not reach the window: Enter would read again
  // and open a second box, Esc would close the window.
  GuiTest::HandleSentInput();
  ASSERT_EQ(watcher.Seen().size(), 1u);
  // Keys typed next go where the window manager puts the focus back.
  ASSERT_TRUE(GuiTest::WaitUntilFocused(*form_));
  EXPECT_TRUE(form_->Visible());
  EXPECT_FALSE(app_->Terminated());
  EXPECT_EQ(watcher.Seen()[0].Text, row.Message);
  EXPECT_EQ(Field(), row.FieldAfter);
  EXPECT_EQ(Reading(), "");

  // Still "not read": the next Enter judges the same field again.
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return watcher.Seen().size() == 2 && Fl::modal() == nullptr; }));
  ASSERT_TRUE(GuiTest::WaitUntilFocused(*form_));
  EXPECT_EQ(watcher.Seen()[1].Text, row.Message);
  EXPECT_EQ(Field(), row.FieldAfter);
  EXPECT_EQ(Reading(), "");

  // A readable number typed now is read, not replaced by a draw.
  TypeIntoField("12");
  GuiTest::PressKey(XK_Return);
  EXPECT_TRUE(WaitForReading("juu ni")) << "reading: '" << Reading() << "'";
  EXPECT_EQ(Field(), "12");
  EXPECT_EQ(watcher.Seen().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CycleRefusalTest,
    ::testing::Values(
        RefusalRow{"EmptyField", Entry::Typed, "", kNotANumberMessage, ""},
        RefusalRow{"TypedHundredThousand", Entry::Typed, "100000", kTooLargeMessage, "100000"},
        RefusalRow{"TypedHundredThousandBoxClosedWithEsc", Entry::Typed, "100000", kTooLargeMessage, "100000", XK_Escape},
        RefusalRow{"PastedNegative", Entry::Pasted, "-5", kNotANumberMessage, ""},
        RefusalRow{"PastedLetters", Entry::Pasted, "12ab", kNotANumberMessage, ""},
        RefusalRow{"PastedAboveInt", Entry::Pasted, "2147483648", kTooLargeMessage, "2147483648"},
        RefusalRow{"PastedTwentyNines", Entry::Pasted, "99999999999999999999", kTooLargeMessage,
                   "99999999999999999999"}),
    RowName<RefusalRow>);

// ---- What typing puts into the field ----

struct TypingRow {
  const char* Name;
  std::string_view Typed;  // '\b' is Backspace
  std::string_view Field;
};

class CycleTypingTest : public CycleTest, public ::testing::WithParamInterface<TypingRow> {};

TEST_P(CycleTypingTest, OnlyDigitsAndBackspaceReachTheField) {
  const TypingRow& row = GetParam();
  EraseField();
  if (HasFatalFailure()) return;
  Type(row.Typed);
  // A final digit shows that every key before it has been handled.
  Type("7");
  const std::string expected = std::string(row.Field) + "7";
  EXPECT_TRUE(WaitForField(expected)) << "field holds '" << Field() << "'";
  EXPECT_EQ(Reading(), "");
}

INSTANTIATE_TEST_SUITE_P(Filter, CycleTypingTest,
                         ::testing::Values(TypingRow{"Digits", "1234567890", "1234567890"},
                                           TypingRow{"Letters", "abzABZ", ""},
                                           TypingRow{"LettersBetweenDigits", "1a2Q3x", "123"},
                                           TypingRow{"Blanks", " 4 5 ", "45"},
                                           TypingRow{"Signs", "+-8-+", "8"},
                                           TypingRow{"Punctuation", ".,$/*=#%()_!?;:'\"@&", ""},
                                           TypingRow{"BackspaceDeletes", "123\b4", "124"},
                                           TypingRow{"BackspaceOnEmpty", "\b\b5", "5"},
                                           TypingRow{"FilteredKeysLeaveTextAlone", "12.\b", "1"}),
                         RowName<TypingRow>);

TEST_F(CycleTest, KeypadDigitsReachTheFieldButNotKeypadSigns) {
  // Keypad keys type digits only while Num Lock is on.
  const unsigned numLock = XkbKeysymToModifiers(fl_display, XK_Num_Lock);
  ASSERT_NE(numLock, 0u);
  XkbLockModifiers(fl_display, XkbUseCoreKbd, numLock, numLock);
  XSync(fl_display, False);
  struct NumLockOff {
    unsigned mask;
    ~NumLockOff() {
      XkbLockModifiers(fl_display, XkbUseCoreKbd, mask, 0);
      XSync(fl_display, False);
    }
  } restore{numLock};

  EraseField();
  for (const KeySym key : {XK_KP_1, XK_KP_Add, XK_KP_2, XK_KP_Subtract, XK_KP_3, XK_KP_Multiply, XK_KP_4,
                           XK_KP_Divide, XK_KP_5, XK_KP_Decimal, XK_KP_0, XK_KP_9}) {
    GuiTest::PressKey(key);
  }
  EXPECT_TRUE(WaitForField("1234509")) << "field holds '" << Field() << "'";
}

// ---- The field's usual editing keys ----

struct EditingRow {
  const char* Name;
  std::vector<Key> Keys;  // pressed in the field holding "1234", caret at the end
  std::string_view ThenTyped;
  std::string_view Field;
};

class CycleEditingTest : public CycleTest, public ::testing::WithParamInterface<EditingRow> {};

TEST_P(CycleEditingTest, EditingKeysWorkInTheField) {
  const EditingRow& row = GetParam();
  TypeIntoField("1234");
  if (HasFatalFailure()) return;
  for (const Key& key : row.Keys) Press(key);
  Type(row.ThenTyped);
  EXPECT_TRUE(WaitForField(row.Field)) << "field holds '" << Field() << "'";
  EXPECT_EQ(Reading(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Editing, CycleEditingTest,
    ::testing::Values(EditingRow{"Home", {{XK_Home}}, "9", "91234"},
                      EditingRow{"End", {{XK_Home}, {XK_End}}, "9", "12349"},
                      EditingRow{"Left", {{XK_Left}, {XK_Left}}, "9", "12934"},
                      EditingRow{"Right", {{XK_Home}, {XK_Right}}, "9", "19234"},
                      EditingRow{"DeleteAtStart", {{XK_Home}, {XK_Delete}}, "9", "9234"},
                      EditingRow{"DeleteInside", {{XK_Left}, {XK_Left}, {XK_Delete}}, "", "124"},
                      EditingRow{"BackspaceInside", {{XK_Left}}, "\b", "124"},
                      EditingRow{"SelectAllThenTypeReplaces", {{XK_a, true}}, "56", "56"},
                      EditingRow{"SelectAllThenDelete", {{XK_a, true}, {XK_Delete}}, "8", "8"}),
    RowName<EditingRow>);

TEST_F(CycleTest, CopyCutAndPasteGoThroughTheClipboard) {
  TypeIntoField("1234");
  Fl::copy("77", 2, 1);

  // Ctrl+C copies the selection: the paste gives "1234", not the "77" there before.
  Press({XK_a, true});
  Press({XK_c, true});
  Press({XK_End});
  Press({XK_v, true});
  EXPECT_TRUE(WaitForField("12341234")) << "field holds '" << Field() << "'";

  // Ctrl+X removes the selection and puts it on the clipboard.
  Press({XK_Left});
  Press({XK_Left});
  GuiTest::PressKey(XK_Left, true);  // Shift+Left selects the "2" before the caret
  Press({XK_x, true});
  EXPECT_TRUE(WaitForField("1234134")) << "field holds '" << Field() << "'";
  Press({XK_Home});
  Press({XK_v, true});
  EXPECT_TRUE(WaitForField("21234134")) << "field holds '" << Field() << "'";
}

TEST_F(CycleTest, MiddleClickPastesTheSelectionUnfiltered) {
  EraseField();
  Fl::copy("x-1", 3, 0);  // the primary selection, which the middle button pastes
  const TEdit& field = *form_->NumEB;
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(fl_display, GuiTest::WindowOf(*form_), DefaultRootWindow(fl_display),
                        field.Left() + field.Width() / 2, field.Top() + field.Height() / 2, &rootX, &rootY, &child);
  XInspect::MovePointer(fl_display, rootX, rootY);
  XTestFakeButtonEvent(fl_display, 2, True, CurrentTime);
  XTestFakeButtonEvent(fl_display, 2, False, CurrentTime);
  XSync(fl_display, False);
  EXPECT_TRUE(WaitForField("x-1")) << "field holds '" << Field() << "'";
  XInspect::MovePointer(fl_display, 0, 0);
}

// ---- After a reading, typing changes nothing: Enter draws ----

struct EditAfterReadingRow {
  const char* Name;
  std::string_view Typed;
};

class CycleEditAfterReadingTest : public CycleTest, public ::testing::WithParamInterface<EditAfterReadingRow> {};

TEST_P(CycleEditAfterReadingTest, TypedNumberIsReplacedByADraw) {
  PickEntry(0);  // draws of one digit tell a draw from a reading
  ReadNumber("12");
  if (HasFatalFailure()) return;
  TypeIntoField(GetParam().Typed);
  if (HasFatalFailure()) return;

  GuiTest::BoxWatcher watcher;
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForReading("")) << "reading: '" << Reading() << "'";
  GuiTest::HandleSentInput();
  EXPECT_EQ(Reading(), "") << "the typed number was read";
  EXPECT_TRUE(watcher.Seen().empty()) << "the typed text was judged";
  const std::string drawn = Field();
  ASSERT_EQ(drawn.size(), 1u) << "field: '" << drawn << "'";
  EXPECT_TRUE(drawn[0] >= '0' && drawn[0] <= '9') << drawn;
}

INSTANTIATE_TEST_SUITE_P(EditAfterReading, CycleEditAfterReadingTest,
                         ::testing::Values(EditAfterReadingRow{"ReadableNumber", "345"},
                                           EditAfterReadingRow{"EmptyField", ""},
                                           EditAfterReadingRow{"TooLarge", "100000"}),
                         RowName<EditAfterReadingRow>);

// ---- Draws ----

TEST_F(CycleTest, DrawnZeroReadsZero) {
  // Pick "9" in the list from the keyboard, and keep the focus there: Enter works from it.
  FocusList();
  for (int i = 0; i < 3; ++i) GuiTest::PressKey(XK_Up);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->MaxRandCB->Text() == "9"; }));

  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForAnyReading());  // the number drawn at start, up to 9999
  // The next draw is given: 0, below 10.
  draws_.Give({0});
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForReading(""));
  ASSERT_EQ(Field(), "0");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForAnyReading()) << "no reading for 0";
  EXPECT_EQ(Reading(), "zero");
}

// ---- Where and how the reading is shown ----

class CycleCentringTest : public CycleTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(CycleCentringTest, ReadingIsCentredOnTheOuterWidth) {
  // The outer width differs from the client width only with a frame around the window.
  ASSERT_GT(form_->Width(), form_->ClientWidth()) << "no window frame to tell outer from client width";
  TypeIntoField(GetParam());
  if (HasFatalFailure()) return;
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForAnyReading());

  const std::string reading = Reading();
  const int w = form_->ResultLbl->Canvas().TextWidth(reading);
  EXPECT_EQ(form_->ResultLbl->Left(), form_->Width() / 2 - w / 2) << reading << ", w " << w;
  EXPECT_GE(form_->ResultLbl->Width(), w) << "the label is narrower than its text";
}

INSTANTIATE_TEST_SUITE_P(Readings, CycleCentringTest, ::testing::Values("2", "10", "4096", "99999"));

TEST_F(CycleTest, LongestReadingLiesInsideTheWindow) {
  TypeIntoField("99999");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForReading(kLongestReading)) << "reading: '" << Reading() << "'";
  TLabel& label = *form_->ResultLbl;
  EXPECT_GE(label.Left(), 0);
  EXPECT_LE(label.Left() + label.Canvas().TextWidth(kLongestReading), form_->ClientWidth());
}

TEST_F(CycleTest, ReadingIsPaintedAndErased) {
  const Window window = GuiTest::WindowOf(*form_);
  const TLabel& label = *form_->ResultLbl;
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return CountRedInReadingLine() == 0; }))
      << CountRedInReadingLine() << " red pixels before any reading";

  // A long reading, then a short one: the short one must not stand on leftovers.
  TypeIntoField("99999");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForReading(kLongestReading));
  // Forty-odd letters 19 pixels high: far more than a stray pixel or two.
  EXPECT_TRUE(GuiTest::WaitUntil([&] { return CountRedInReadingLine() > 200; }))
      << CountRedInReadingLine() << " red pixels";

  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForReading(""));
  EXPECT_TRUE(GuiTest::WaitUntil([&] { return CountRedInReadingLine() == 0; }))
      << CountRedInReadingLine() << " red pixels left after the draw";

  TypeIntoField("2");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(WaitForReading("ni"));
  EXPECT_TRUE(GuiTest::WaitUntil([&] { return CountRedInReadingLine() > 0; }));
  // Every red pixel of the line lies on the label ("ni"), none left of or right of it.
  const int inside = GuiTest::CountRedPixels(window, label.Left(), label.Top(), label.Width(), label.Height());
  EXPECT_GT(inside, 0);
  EXPECT_EQ(CountRedInReadingLine(), inside) << "red pixels outside the reading's label";
}

}  // namespace
