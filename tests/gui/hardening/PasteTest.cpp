// Bad text pasted into the number field with Ctrl+V, as a user would paste it: huge,
// binary, non-ASCII and control characters, which the toolkit must carry into the
// field untouched. Each ends in a reading or the right message box within a time
// bound, and the window stays usable: a digit typed afterwards is read. Which texts
// read and which are refused is the number reading's business (tests/reading).
// GoogleTest before the X headers, whose macros (None, Bool) clash with it.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "forms/Application.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "window/VantuNumMain.h"
#include "drill/Texts.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;
// Bound on each step (the paste, the outcome of Enter): generous for a loaded
// machine, far below what a hang or a quadratic walk over a megabyte would take.
constexpr double kStepSeconds = 10.0;

enum class Kind { Reading, NotANumber, TooLarge };

struct PasteRow {
  const char* Name;
  std::string Pasted;
  Kind Outcome;
  std::string_view Reading = "";  // for Kind::Reading
  // Whether the field holds the pasted bytes exactly. The toolkit keeps its text as
  // UTF-8 and re-encodes bytes that are not, as Latin-1 characters; the text is
  // no number either way.
  bool Exact = true;
};

// Names the row in failure messages (the text may be a megabyte long).
void PrintTo(const PasteRow& row, std::ostream* out) { *out << row.Name << ", " << row.Pasted.size() << " bytes"; }

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// A megabyte of printable junk with digits among it, the same on every run.
std::string Junk() {
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> printable(32, 126);
  std::string text(kMegabyte, ' ');
  for (char& c : text) c = static_cast<char>(printable(random));
  text[0] = '1';  // starts like a number
  return text;
}

std::string AllByteValues() {
  std::string text;
  for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
  return text;
}

std::string WithNul(std::string_view before, std::string_view after) {
  return std::string(before) + '\0' + std::string(after);
}

class PasteTest : public GuiTest::MainWindowFixture<::testing::TestWithParam<PasteRow>> {
 protected:

  // Empties the field from the keyboard: select all, Delete.
  void EraseField() {
    GuiTest::PressKey(XK_a, false, true);
    GuiTest::PressKey(XK_Delete);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return Field().empty(); }, kStepSeconds))
        << "field still holds " << Field().size() << " bytes";
  }
};

// Seconds since a point in time.
double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_P(PasteTest, EndsInAReadingOrItsMessageAndTheWindowStaysUsable) {
  const PasteRow& row = GetParam();
  EraseField();
  if (HasFatalFailure()) return;

  // The clipboard, pasted with Ctrl+V: unfiltered, byte for byte.
  Fl::copy(row.Pasted.data(), static_cast<int>(row.Pasted.size()), 1);
  auto start = std::chrono::steady_clock::now();
  GuiTest::PressKey(XK_v, false, true);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return row.Exact ? Field() == row.Pasted : !Field().empty(); }, kStepSeconds))
      << "field holds " << Field().size() << " bytes of " << row.Pasted.size() << " pasted";
  const double pasteSeconds = Since(start);

  GuiTest::BoxWatcher watcher;  // closes each box with Enter
  start = std::chrono::steady_clock::now();
  GuiTest::PressKey(XK_Return);
  switch (row.Outcome) {
    case Kind::Reading:
      ASSERT_TRUE(GuiTest::WaitUntil([&] { return Reading() == row.Reading; }, kStepSeconds))
          << "reading '" << Reading() << "'";
      EXPECT_EQ(Field(), row.Pasted) << "a reading leaves the field as it was";
      break;
    case Kind::NotANumber:
    case Kind::TooLarge:
      ASSERT_TRUE(GuiTest::WaitUntil([&] { return !watcher.Seen().empty() && Fl::modal() == nullptr; }, kStepSeconds))
          << watcher.Seen().size() << " boxes seen";
      EXPECT_EQ(watcher.Seen()[0].Text, row.Outcome == Kind::TooLarge ? kTooLargeMessage : kNotANumberMessage);
      // Keys typed next go where the window manager has put the focus back.
      ASSERT_TRUE(GuiTest::WaitUntilFocused(*form_, kStepSeconds));
      EXPECT_EQ(Reading(), "");
      if (row.Outcome == Kind::TooLarge) {
        EXPECT_EQ(Field(), row.Pasted) << "too large keeps the field";
      } else {
        EXPECT_EQ(Field(), "") << "not a number empties the field";
      }
      break;
  }
  const double outcomeSeconds = Since(start);
  EXPECT_LE(watcher.Seen().size(), 1u) << "more than one box for one Enter";
  RecordProperty("PasteSeconds", std::to_string(pasteSeconds));
  RecordProperty("OutcomeSeconds", std::to_string(outcomeSeconds));

  // Still usable: after a reading, Enter draws; then a typed digit is read.
  if (row.Outcome == Kind::Reading) {
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return Reading().empty(); }, kStepSeconds));
  }
  EraseField();
  if (HasFatalFailure()) return;
  GuiTest::TypeText("7");
  GuiTest::PressKey(XK_Return);
  EXPECT_TRUE(GuiTest::WaitUntil([&] { return Reading() == "nana"; }, kStepSeconds))
      << "after the paste, 7 reads '" << Reading() << "'";
  EXPECT_LE(watcher.Seen().size(), 1u);
  EXPECT_TRUE(form_->Visible());
  EXPECT_FALSE(app_->Terminated());
}

std::string RowName(const ::testing::TestParamInfo<PasteRow>& row) { return row.param.Name; }

INSTANTIATE_TEST_SUITE_P(
    Huge, PasteTest,
    ::testing::Values(PasteRow{"MegabyteOfNines", Repeat('9', kMegabyte), Kind::TooLarge},
                      PasteRow{"MegabyteOfZerosThenTwelve", Repeat('0', kMegabyte - 2) + "12", Kind::Reading, "juu ni"},
                      PasteRow{"MegabyteOfBlanksThenNumber", Repeat(' ', kMegabyte - 5) + "99999", Kind::Reading,
                               "kyuu-man kyuu-sen kyuu-hyaku kyuu-juu kyuu"},
                      PasteRow{"MegabyteOfDigitsThenLetter", Repeat('1', kMegabyte - 1) + "x", Kind::NotANumber},
                      PasteRow{"MegabyteOfJunk", Junk(), Kind::NotANumber}),
    RowName);

INSTANTIATE_TEST_SUITE_P(Binary, PasteTest,
                         ::testing::Values(PasteRow{"AllByteValues", AllByteValues(), Kind::NotANumber, "", false},
                                           PasteRow{"NulBetweenDigits", WithNul("1", "2"), Kind::NotANumber},
                                           PasteRow{"NulAfterDigits", WithNul("12", ""), Kind::NotANumber},
                                           PasteRow{"InvalidUtf8BeforeDigits",
                                                    "\xff\xfe"
                                                    "12",
                                                    Kind::NotANumber, "", false},
                                           PasteRow{"LoneContinuationByte", "12\x80", Kind::NotANumber}),
                         RowName);

INSTANTIATE_TEST_SUITE_P(NonAscii, PasteTest,
                         ::testing::Values(PasteRow{"FullWidthDigits", "\xef\xbc\x91\xef\xbc\x92", Kind::NotANumber},
                                           PasteRow{"ArabicIndicDigits", "\xd9\xa1\xd9\xa2", Kind::NotANumber},
                                           PasteRow{"SuperscriptTwo", "\xc2\xb2", Kind::NotANumber},
                                           PasteRow{"Emoji", "\xf0\x9f\x98\x80", Kind::NotANumber},
                                           PasteRow{"DigitsThenEmoji", "12\xf0\x9f\x98\x80", Kind::NotANumber},
                                           PasteRow{"NoBreakSpaceBeforeDigits",
                                                    "\xc2\xa0"
                                                    "42",
                                                    Kind::NotANumber}),
                         RowName);

INSTANTIATE_TEST_SUITE_P(ControlCharacters, PasteTest,
                         ::testing::Values(PasteRow{"TabBeforeDigits", "\t12", Kind::NotANumber},
                                           PasteRow{"CarriageReturnInside", "1\r2", Kind::NotANumber},
                                           PasteRow{"EscBeforeDigit",
                                                    "\x1b"
                                                    "5",
                                                    Kind::NotANumber},
                                           PasteRow{"BackspaceBeforeDigit", "\b7", Kind::NotANumber},
                                           PasteRow{"DeleteAfterDigit", "7\x7f", Kind::NotANumber}),
                         RowName);

}  // namespace
