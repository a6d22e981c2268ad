// The main window as it opens: its size, frame and place on the screen, every
// control where the control table puts it with its font, colour and text, what is
// painted, where the focus is, the first number and the empty reading. Read back
// from the X server and the screen, not only from the form's own idea of itself.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Application.h"
#include "forms/fltk/FltkNative.h"
#include "runtime/SysUtils.h"
#include "tests/support/Defined.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/XInspect.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumMain.h"
#include "window/VantuNumSettings.h"

namespace {

// The window as its definition describes it; the tests check the program builds it so.
const TFormDef& Definition() { return VantuNumsFormDefinition(); }
const int kClientWidth = Definition().ClientWidth, kClientHeight = Definition().ClientHeight;

// A colour of the definition as the screen shows it: 0xRRGGBB.
std::uint32_t OnScreen(TColor c) {
  return static_cast<std::uint32_t>(RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c));
}
const std::uint32_t kWindowColour = OnScreen(Definition().Color);

// The definition's row of the control of that name.
const TControlDef& Row(std::string_view name) { return DefinedControl(name); }

// The main window of the shared fixture, settled where the form means it to be and
// painted.
class MainWindowTest : public GuiTest::MainWindowFixture<> {
 protected:
  void SetUp() override {
    StartMainWindow();
    WaitUntilPlaced();
    if (HasFatalFailure()) return;
    // Painted: the window is drawn off screen and copied in one piece, so the drawn
    // number stands for the whole client area.
    ASSERT_TRUE(GuiTest::WaitUntil([this] {
      Fl::flush();
      const TEdit& field = *form_->NumEB;
      return GuiTest::CountRedPixels(window_, field.Left(), field.Top(), field.Width(), field.Height()) > 0;
    })) << "the window was not painted";
  }
  void Created() override { readingAfterCreate_ = form_->ResultLbl->Caption(); }

  XInspect::Pixels Screen() const { return XInspect::Pixels(fl_display, window_, 0, 0, kClientWidth, kClientHeight); }

  std::string readingAfterCreate_;
};

bool IsGreyInk(std::uint32_t c) {
  // Grey text, anti-aliased onto the window colour: neutral and clearly darker.
  return c != kWindowColour && XInspect::Red(c) < 225 && std::abs(XInspect::Red(c) - XInspect::Blue(c)) < 12;
}

// ---- the window ----

TEST_F(MainWindowTest, TheClientAreaHasTheDefinedSize) {
  EXPECT_EQ(form_->ClientWidth(), kClientWidth);
  EXPECT_EQ(form_->ClientHeight(), kClientHeight);
  const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, window_);
  EXPECT_EQ(client.w, kClientWidth);
  EXPECT_EQ(client.h, kClientHeight);
  // The frame adds to the outer size only.
  EXPECT_GT(form_->Width(), kClientWidth);
  EXPECT_GT(form_->Height(), kClientHeight);
}

TEST_F(MainWindowTest, TheWindowManagerSeesAFixedSize) {
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(fl_display, window_, &hints, &supplied));
  ASSERT_TRUE(hints.flags & PMinSize);
  ASSERT_TRUE(hints.flags & PMaxSize);
  EXPECT_EQ(hints.min_width, kClientWidth);
  EXPECT_EQ(hints.min_height, kClientHeight);
  EXPECT_EQ(hints.max_width, hints.min_width);
  EXPECT_EQ(hints.max_height, hints.min_height);

  // The window manager offers neither resizing nor maximizing, but minimizing and closing.
  const std::vector<std::string> actions = XInspect::AtomNames(fl_display, window_, "_NET_WM_ALLOWED_ACTIONS");
  ASSERT_FALSE(actions.empty());
  const auto allowed = [&](const char* action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
  };
  EXPECT_FALSE(allowed("_NET_WM_ACTION_RESIZE"));
  EXPECT_FALSE(allowed("_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(allowed("_NET_WM_ACTION_MAXIMIZE_VERT"));
  EXPECT_TRUE(allowed("_NET_WM_ACTION_MINIMIZE"));
  EXPECT_TRUE(allowed("_NET_WM_ACTION_CLOSE"));
}

TEST_F(MainWindowTest, AsksToMaximizeOrResizeLeaveTheSizeAlone) {
  const long kAdd = 1;
  XInspect::SendClientMessage(
      fl_display, window_, "_NET_WM_STATE",
      {kAdd, static_cast<long>(XInternAtom(fl_display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
       static_cast<long>(XInternAtom(fl_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), XInspect::kFromUser});
  // Static gravity; width and height given; from the user.
  const long kFlags = StaticGravity | (1L << 14) | (1L << 15) | (XInspect::kFromUser << 12);
  XInspect::SendClientMessage(fl_display, window_, "_NET_MOVERESIZE_WINDOW", {kFlags, 0, 0, 700, 500});
  ASSERT_TRUE(GuiTest::WaitUntil(XInspect::WindowManagerSentinel(fl_display, window_)))
      << "the window manager did not get through its requests";
  GuiTest::HandleSentInput();  // and the toolkit through what the window manager told it
  const XInspect::Rect client = XInspect::ClientOnScreen(fl_display, window_);
  EXPECT_EQ(client.w, kClientWidth);
  EXPECT_EQ(client.h, kClientHeight);
  EXPECT_EQ(form_->ClientWidth(), kClientWidth);
  EXPECT_EQ(form_->ClientHeight(), kClientHeight);
  const std::vector<std::string> state = XInspect::AtomNames(fl_display, window_, "_NET_WM_STATE");
  EXPECT_EQ(std::count(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_VERT"), 0);
}

TEST_F(MainWindowTest, OpensCentredOnTheScreen) {
  const XInspect::Rect screen = XInspect::ScreenRect(fl_display);
  XInspect::Rect frame;
  // The whole window, frame and title bar included, as the user sees it, once the
  // window manager has framed and placed it (a busy one takes a while).
  GuiTest::WaitUntil([&] {
    frame = XInspect::FrameOnScreen(fl_display, window_);
    return XInspect::CentredOnScreen(fl_display, frame) && form_->Left() == frame.x && form_->Top() == frame.y;
  });
  EXPECT_NEAR(frame.x + frame.w / 2.0, screen.w / 2.0, 1.0) << "frame at " << frame.x << "," << frame.y;
  EXPECT_NEAR(frame.y + frame.h / 2.0, screen.h / 2.0, 1.0) << "frame at " << frame.x << "," << frame.y;
  EXPECT_EQ(form_->Left(), frame.x);
  EXPECT_EQ(form_->Top(), frame.y);
}

TEST_F(MainWindowTest, TheCaptionIsTheDefinedOne) {
  EXPECT_EQ(form_->Caption(), Definition().Caption);
  EXPECT_EQ(XInspect::TextProperty(fl_display, window_, "WM_NAME"), Definition().Caption);
}

TEST_F(MainWindowTest, TheWindowIsPaintedInItsColour) {
  EXPECT_EQ(form_->Color(), Definition().Color);
  const XInspect::Pixels pixels = Screen();
  ASSERT_EQ(pixels.Width(), kClientWidth);
  // Corners, the margins between the controls, and the empty reading line.
  const std::pair<int, int> spots[] = {{1, 1},  {kClientWidth - 2, 1}, {1, kClientHeight - 2}, {kClientWidth - 2, kClientHeight - 2},
                                       {20, 80}, {200, 60},            {380, 120}};
  for (const auto& [x, y] : spots) {
    EXPECT_EQ(pixels.At(x, y), kWindowColour) << "at " << x << "," << y;
  }
}

TEST_F(MainWindowTest, TheIconIsOne32By32Picture) {
  const std::vector<long> icon = XInspect::LongProperty(fl_display, window_, "_NET_WM_ICON");
  ASSERT_GE(icon.size(), 2u) << "no _NET_WM_ICON on the window";
  EXPECT_EQ(icon[0], 32);
  EXPECT_EQ(icon[1], 32);
  ASSERT_EQ(icon.size(), 2u + 32u * 32u) << "one picture only";
  // ARGB, one item a pixel: something opaque is drawn, in more than one colour.
  const auto opaque = std::count_if(icon.begin() + 2, icon.end(), [](long p) { return ((p >> 24) & 0xFF) == 0xFF; });
  EXPECT_GT(opaque, 32 * 32 / 2);
  std::vector<long> colours(icon.begin() + 2, icon.end());
  std::sort(colours.begin(), colours.end());
  EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 2);
}

// ---- the controls ----

TEST_F(MainWindowTest, EveryControlStandsWhereItsDefinitionSaysWithItsFontAndText) {
  const auto& rows = Definition().Controls;
  ASSERT_EQ(form_->Controls().size(), rows.size());
  for (size_t index = 0; index < rows.size(); ++index) {
    const TControlDef& row = rows[index];
    SCOPED_TRACE(row.Name);
    TControl* control = form_->FindControl(row.Name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(form_->Controls()[index].get(), control) << "creation order differs from the definition";
    // Label1 is centred when the window is created (Label1IsCentredOverTheClientArea).
    if (control != form_->Label1) {
      EXPECT_EQ(control->Left(), row.Left);
    }
    EXPECT_EQ(control->Top(), row.Top);
    EXPECT_EQ(control->Height(), row.Height);
    // The reading is emptied when the window is created (TheReadingAreaIsEmptyFromTheStart)
    // and sized to its text: no width of its own.
    if (control != form_->ResultLbl) {
      EXPECT_EQ(control->Width(), row.Width);
    }
    EXPECT_EQ(control->Font().Name, row.Font.Name);
    EXPECT_EQ(control->Font().Height, row.Font.Height);
    EXPECT_EQ(control->Font().Color, row.Font.Color);
    EXPECT_EQ(control->Font().Underline, row.Font.Underline);
    if (auto* label = dynamic_cast<TLabel*>(control)) {
      if (label != form_->ResultLbl) {
        EXPECT_EQ(label->Caption(), row.Text);
      }
      EXPECT_FALSE(label->CanFocus()) << "labels take no focus";
    }
  }
  const TControlDef& list = Row("MaxRandCB");
  EXPECT_EQ(form_->MaxRandCB->Items(), std::vector<std::string>(list.Items.begin(), list.Items.end()));
  EXPECT_EQ(form_->MaxRandCB->ItemIndex(), list.ItemIndex);
  EXPECT_EQ(form_->MaxRandCB->Text(), list.Items[static_cast<size_t>(list.ItemIndex)]);
  EXPECT_EQ(form_->NumEB->AutoSelect(), Row("NumEB").AutoSelect);
  EXPECT_FALSE(form_->NumEB->AutoSelect());
}

TEST_F(MainWindowTest, TheCaptionsHaveTheWidthsOfTheirTextInTahoma) {
  // The definition's widths are those of Tahoma (Debian's fonts-wine has the same
  // metrics; EveryControlStandsWhereItsDefinitionSays): every label is as wide as its
  // text measures.
  for (TLabel* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4}) {
    SCOPED_TRACE(label->Name());
    EXPECT_EQ(label->Width(), label->Canvas().TextWidth(label->Caption()));
    EXPECT_EQ(label->Height(), label->Canvas().TextHeight());
  }
}

TEST_F(MainWindowTest, Label1IsCentredOverTheClientArea) {
  EXPECT_EQ(form_->Label1->Left(), form_->ClientWidth() / 2 - form_->Label1->Width() / 2);
  // And so is what is painted of it: as much ink left of the centre as right of it.
  const XInspect::Pixels pixels = Screen();
  int first = kClientWidth, last = -1;
  for (int y = form_->Label1->Top(); y < form_->Label1->Top() + form_->Label1->Height() + 3; ++y) {
    for (int x = 0; x < kClientWidth; ++x) {
      if (IsGreyInk(pixels.At(x, y))) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  ASSERT_LE(first, last) << "Label1 is not painted";
  EXPECT_NEAR((first + last + 1) / 2.0, kClientWidth / 2.0, 1.5) << "ink from " << first << " to " << last;
}

TEST_F(MainWindowTest, TheHelpLineLiesEntirelyInsideTheWindow) {
  TLabel& help = *form_->Label4;
  EXPECT_GE(help.Left(), 0);
  EXPECT_LE(help.Left() + help.Width(), kClientWidth);
  EXPECT_LE(help.Top() + help.Height(), kClientHeight);
  // Painted whole: ink near both ends of its text, none beyond the window's edge.
  const XInspect::Pixels pixels = Screen();
  int first = kClientWidth, last = -1, lowest = -1;
  for (int y = help.Top() - 2; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x) {
      if (IsGreyInk(pixels.At(x, y))) {
        first = std::min(first, x);
        last = std::max(last, x);
        lowest = std::max(lowest, y);
      }
    }
  }
  ASSERT_LE(first, last) << "the help line is not painted";
  EXPECT_LE(std::abs(first - help.Left()), 3);
  EXPECT_LE(std::abs(last - (help.Left() + help.Width() - 1)), 3);
  EXPECT_LT(lowest, kClientHeight);
}

// The rows of a label's area (and a few below it) where the ink runs almost the
// whole width of its text: an underline, which no row of letters does.
std::vector<int> UnderlineRows(const XInspect::Pixels& pixels, const TLabel& label) {
  std::vector<int> rows;
  for (int y = label.Top(); y < std::min(label.Top() + label.Height() + 3, kClientHeight); ++y) {
    const int ink = pixels.Count(label.Left(), y, label.Width(), 1, IsGreyInk);
    if (ink >= label.Width() * 9 / 10) rows.push_back(y);
  }
  return rows;
}

TEST_F(MainWindowTest, TheThreeCaptionsAreUnderlinedBelowTheirBaseline) {
  const XInspect::Pixels pixels = Screen();
  for (TLabel* label : {form_->Label1, form_->Label2, form_->Label3}) {
    SCOPED_TRACE(label->Name());
    SelectFont(label->Font());
    const int baseline = label->Top() + FontAscent();
    const std::vector<int> rows = UnderlineRows(pixels, *label);
    ASSERT_FALSE(rows.empty()) << "no underline";
    EXPECT_GE(rows.front(), baseline) << "the line runs through the letters, not under them";
    EXPECT_LE(rows.back(), baseline + 3);
  }
  EXPECT_TRUE(UnderlineRows(pixels, *form_->Label4).empty()) << "the help line is not underlined";
}

TEST_F(MainWindowTest, TextIsPaintedInItsColours) {
  const XInspect::Pixels pixels = Screen();
  const auto inside = [&](const TControl& c, auto test) {
    return pixels.Count(c.Left(), c.Top(), c.Width(), c.Height(), test);
  };
  const auto red = [](std::uint32_t c) { return XInspect::Near(c, 255, 0, 0, 40); };
  const auto maroon = [](std::uint32_t c) { return XInspect::Near(c, 128, 0, 0, 40); };
  const auto grey = [](std::uint32_t c) { return XInspect::Near(c, 128, 128, 128, 30); };
  EXPECT_GT(inside(*form_->NumEB, red), 20) << "the number is not red";
  EXPECT_GT(inside(*form_->MaxRandCB, maroon), 5) << "the list's entry is not maroon";
  for (TLabel* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4}) {
    EXPECT_GT(inside(*label, grey), 10) << label->Name() << " is not grey";
    EXPECT_EQ(inside(*label, red), 0) << label->Name();
  }
}

// Whether the rectangle's outermost ring of pixels is one dark colour all round
// (a flat border) with white just inside it, rather than a sunken 3-D edge.
::testing::AssertionResult HasFlatBorder(const XInspect::Pixels& pixels, const TControl& c) {
  const int l = c.Left(), t = c.Top(), r = c.Left() + c.Width() - 1, b = c.Top() + c.Height() - 1;
  const std::uint32_t border = pixels.At(l, t);
  if (XInspect::Red(border) > 96)
    return ::testing::AssertionFailure() << "the corner is not dark: " << std::hex << border;
  for (int x = l; x <= r; ++x) {
    if (pixels.At(x, t) != border || pixels.At(x, b) != border) {
      return ::testing::AssertionFailure() << "top or bottom edge differs at x=" << x << ": " << std::hex
                                           << pixels.At(x, t) << " / " << pixels.At(x, b);
    }
  }
  for (int y = t; y <= b; ++y) {
    if (pixels.At(l, y) != border) {
      return ::testing::AssertionFailure() << "left edge differs at y=" << y << ": " << std::hex << pixels.At(l, y);
    }
    if (pixels.At(r, y) != border) {
      return ::testing::AssertionFailure() << "right edge differs at y=" << y << ": " << std::hex << pixels.At(r, y);
    }
  }
  if (pixels.At(l + 1, t + 1) != 0xFFFFFF) {
    return ::testing::AssertionFailure() << "not white inside the border: " << std::hex << pixels.At(l + 1, t + 1);
  }
  return ::testing::AssertionSuccess();
}

TEST_F(MainWindowTest, TheEditAndTheListHaveFlatBorders) {
  const XInspect::Pixels pixels = Screen();
  EXPECT_TRUE(HasFlatBorder(pixels, *form_->NumEB));
  EXPECT_TRUE(HasFlatBorder(pixels, *form_->MaxRandCB));
}

// ---- after start ----

TEST_F(MainWindowTest, TheFocusIsInTheNumberFieldWithNothingSelected) {
  EXPECT_TRUE(form_->NumEB->Focused());
  EXPECT_EQ(form_->ActiveControl(), form_->NumEB);
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  EXPECT_EQ(focus, window_);
  auto* input = static_cast<Fl_Input*>(NativeWidget(*form_->NumEB));
  EXPECT_EQ(input->position(), input->mark()) << "text is selected";
  EXPECT_EQ(input->position(), input->size()) << "the caret is not at the end";
}

TEST_F(MainWindowTest, TheFirstNumberIsWithin0To9999AndPlainDecimal) {
  const std::string text = form_->NumEB->Text();
  ASSERT_FALSE(text.empty());
  const int value = StrToInt(text);
  EXPECT_GE(value, 0);
  EXPECT_LE(value, 9999);
  EXPECT_EQ(IntToStr(value), text) << "no sign, no leading zeros";
}

TEST_F(MainWindowTest, TheReadingAreaIsEmptyFromTheStart) {
  EXPECT_EQ(readingAfterCreate_, "") << "the designed \"----\" survived the creation handler";
  EXPECT_EQ(form_->ResultLbl->Caption(), "");
  // Nothing red below the captions: neither "----" nor any reading is painted.
  EXPECT_EQ(
      GuiTest::CountRedPixels(window_, 0, form_->Label1->Top(), kClientWidth, kClientHeight - form_->Label1->Top()), 0);
}

// ---- the draw ----

// The list's pick reaches the draw: with each entry picked, its maximum itself is drawn
// (the given draws fail a number at or past the bound the draw asks for). The range of
// the draw is the session's (DrillSessionTest).
TEST_F(MainWindowTest, EachMaximumBoundsTheDraws) {
  const int maxima[] = {9, 99, 999, 9999, 99999};
  for (int index = 0; index < 5; ++index) {
    const int max = maxima[index];
    SCOPED_TRACE(max);
    PickEntry(index);
    ASSERT_EQ(StrToInt(form_->MaxRandCB->Text()), max);
    draws_.Give({max, 0});
    form_->GenRand();
    EXPECT_EQ(form_->NumEB->Text(), IntToStr(max));
    form_->GenRand();
    EXPECT_EQ(form_->NumEB->Text(), "0");
  }
}

TEST_F(MainWindowTest, ADrawEmptiesTheReadingAndLeavesItsPlace) {
  SetField("3000");
  form_->Translate();
  ASSERT_EQ(form_->ResultLbl->Caption(), "san-zen");
  const int left = form_->ResultLbl->Left();
  form_->GenRand();
  EXPECT_EQ(form_->ResultLbl->Caption(), "");
  EXPECT_EQ(form_->ResultLbl->Left(), left);
  EXPECT_EQ(form_->ResultLbl->Top(), Row("ResultLbl").Top);
}

TEST_F(MainWindowTest, PickingAnotherMaximumLeavesTheShownNumberAlone) {
  const std::string shown = form_->NumEB->Text();
  // As the user does it: into the list, and one entry up to "999".
  form_->MaxRandCB->SetFocus();
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->MaxRandCB->Focused(); }));
  GuiTest::PressKeyAndHandle(XK_Up);
  ASSERT_EQ(form_->MaxRandCB->Text(), "999");
  EXPECT_EQ(form_->Session().Maximum(), 999) << "the pick did not reach the drill";
  EXPECT_EQ(form_->NumEB->Text(), shown);
  EXPECT_EQ(form_->ResultLbl->Caption(), "");

  // The new maximum counts from the next draw on: 999 is drawable, 1000 is not.
  draws_.Give({999});
  form_->GenRand();
  EXPECT_EQ(form_->NumEB->Text(), "999");
}

// What a key costs the window, by the forms' counters: texts measured and writes to the
// controls (each repaints its control). A digit typed changes the field alone, so the
// window measures nothing and writes no control: the field drew the digit itself.
// Enter writes what it changes: the reading shown, then the number drawn and the
// reading gone, and no caption, list or help line that stayed as it was.
TEST_F(MainWindowTest, AKeyWritesOnlyWhatItChanges) {
  struct Cost {
    long measures;
    std::map<std::string, long, std::less<>> writes;
  };
  const auto costOf = [](const std::function<void()>& act) {
    const TFormsCounters before = FormsCounters();
    act();
    Cost cost{FormsCounters().Measures - before.Measures, {}};
    for (const auto& [control, count] : FormsCounters().WritesTo) {
      const auto was = before.WritesTo.find(control);
      const long more = count - (was == before.WritesTo.end() ? 0 : was->second);
      if (more > 0) cost.writes[control] = more;
    }
    return cost;
  };
  const auto record = [this](const char* name, const Cost& cost) {
    long writes = 0;
    std::string to;
    for (const auto& [control, count] : cost.writes) {
      writes += count;
      to += " " + control + "=" + std::to_string(count);
    }
    RecordProperty(std::string(name) + "Measures", static_cast<int>(cost.measures));
    RecordProperty(std::string(name) + "Writes", static_cast<int>(writes));
    std::printf("%s: %ld measures, %ld writes:%s\n", name, cost.measures, writes, to.c_str());
  };
  SetField("12");

  const Cost digit = costOf([this] {
    GuiTest::TypeText("3");
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().FieldText() == "123"; })) << Field();
  });
  record("digit", digit);
  EXPECT_EQ(digit.measures, 0);
  EXPECT_TRUE(digit.writes.empty()) << "a control was written for a digit typed";

  const Cost read = costOf([this] {
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return Reading() == "hyaku ni-juu san"; })) << Reading();
  });
  record("enterRead", read);
  for (const auto& [control, count] : read.writes) EXPECT_EQ(control, "ResultLbl") << "written for a reading shown";

  draws_.Give({45});
  const Cost drawn = costOf([this] {
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return Field() == "45" && Reading().empty(); })) << Field();
  });
  record("enterDraw", drawn);
  for (const auto& [control, count] : drawn.writes) {
    EXPECT_TRUE(control == "NumEB" || control == "ResultLbl") << control << " written for the next number drawn";
  }
}

}  // namespace
