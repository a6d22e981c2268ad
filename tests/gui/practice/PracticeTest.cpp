// The practice modes on the main window, driven by real key presses and clicks
// through the X server: the context menu (right-click, Shift+F10, the Menu key),
// its shortcuts, the readings in romaji, hiragana and kanji (drawn, in a font that
// has every character), and the "Write the number" drill row by row.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xft/Xft.h>
#include <X11/keysym.h>
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/Settings.h"
#include "forms/fltk/FltkNative.h"
#include "reading/Reading.h"
#include "runtime/SysUtils.h"
#include "tests/support/Defined.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/XInspect.h"
#include "window/VantuNumDefinition.h"
#include "drill/Texts.h"

// The Xft font of FLTK's current fl_font(), exported by the library.
extern void* fl_xftfont;

namespace {

// The caption and the help line as defined; the writing drill's help line and the
// refusal's text as the window's messages hold them.
const std::string kCaption(VantuNumsFormDefinition().Caption);
const TControlDef& kHelpRow = DefinedControl("Label4");
const std::string kHelp(kHelpRow.Text);
const std::string kAskingHelp(::kAskingHelp);
// The list's entry selected at start.
const std::string kListAtStart(
    DefinedControl("MaxRandCB").Items[static_cast<size_t>(DefinedControl("MaxRandCB").ItemIndex)]);

// As it shows at start: romaji and the reading drill checked; speaking off, and its
// two items that need it disabled (the line saying why speaking is unavailable is hidden).
const std::vector<TShownMenuItem> kMenuAtStart = MenuShowing(MenuStateAtStart());

std::string Describe(const std::vector<TShownMenuItem>& items) {
  std::ostringstream out;
  for (const auto& item : items) {
    out << "[" << item.Caption << " | " << item.ShortCut << (item.Radio ? " radio" : "")
        << (item.Checked ? " checked" : "") << (item.Enabled ? "" : " disabled");
    if (!item.Items.empty()) out << " > " << Describe(item.Items);
    out << "] ";
  }
  return out.str();
}

// The keys that choose the item from the menu opened by keyboard: the path to it
// through its sub-menu, then Enter.
std::vector<KeySym> KeysChoosing(std::string_view name) {
  std::vector<KeySym> keys;
  for (const std::string& key : MenuKeysTo(name)) keys.push_back(XStringToKeysym(key.c_str()));
  keys.push_back(XK_Return);
  return keys;
}

// Whether a font file of this name is mapped into the process (FreeType maps the
// fonts it opens).
bool FontFileMapped(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(file) != std::string::npos) return true;
  }
  return false;
}

// What Xft draws a text in for the font: its family, and whether it has a glyph
// for every character of the text (no box drawn for a missing one).
struct GlyphCheck {
  std::string Family;
  std::vector<FcChar32> Missing;
};

GlyphCheck CheckGlyphs(const TFont& drawn, const std::string& text) {
  SelectFont(drawn);
  GlyphCheck check;
  auto* font = static_cast<XftFont*>(fl_xftfont);
  if (font == nullptr) {
    check.Family = "(no Xft font)";
    return check;
  }
  FcChar8* family = nullptr;
  if (FcPatternGetString(font->pattern, FC_FAMILY, 0, &family) == FcResultMatch) {
    check.Family = reinterpret_cast<const char*>(family);
  }
  const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
  int left = static_cast<int>(text.size());
  while (left > 0) {
    FcChar32 character = 0;
    const int used = FcUtf8ToUcs4(bytes, &character, left);
    if (used <= 0) break;
    if (!XftCharExists(fl_display, font, character)) check.Missing.push_back(character);
    bytes += used;
    left -= used;
  }
  return check;
}

// A row's name as the test's name.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.Name;
}

class PracticeTest : public GuiTest::MainWindowFixture<> {
 protected:
  // Settled, so a menu placed by the form's idea of its place is where it looks.
  void SetUp() override {
    StartMainWindow();
    WaitUntilPlaced();
  }

  // The client area's top-left corner on the screen.
  XInspect::Rect Client() const { return XInspect::ClientOnScreen(fl_display, window_); }

  void Ctrl(KeySym key) { GuiTest::PressKey(key, false, true); }

  // Opens the menu with Shift+F10; the watcher records it and presses its keys.
  const GuiTest::SeenMenu* OpenByKeyboard(GuiTest::MenuWatcher& watcher) {
    const size_t before = watcher.Seen().size();
    GuiTest::PressKey(XK_F10, true, false);
    if (!GuiTest::WaitUntil([&] { return watcher.Seen().size() > before && OpenPopupMenu() == nullptr; })) {
      return nullptr;
    }
    return &watcher.Seen().back();
  }

  // The menu as it shows now, opened with Shift+F10 and closed with Escape.
  std::vector<TShownMenuItem> MenuNow() {
    GuiTest::MenuWatcher watcher;
    const GuiTest::SeenMenu* seen = OpenByKeyboard(watcher);
    return seen != nullptr ? seen->Items : std::vector<TShownMenuItem>{};
  }

  // Presses Enter and waits for the reading to show.
  void ReadField() {
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !Reading().empty(); })) << "no reading of " << Field();
  }

  int ReadingRedPixels() {
    const TLabel& label = *form_->ResultLbl;
    return GuiTest::CountRedPixels(window_, label.Left(), label.Top(), label.Width(), label.Height());
  }
  // Whether the reading gets painted with more than that many red pixels.
  bool ReadingPainted(int atLeast) {
    return GuiTest::WaitUntil([&] { return ReadingRedPixels() > atLeast; });
  }
};

// ---- the menu ----

// Where a right-click lands: the middle of a control, or the bare form (no control).
struct ClickRow {
  const char* Name;
  const char* Control;  // nullptr for the form's bare point
};

class MenuByRightClick : public PracticeTest, public ::testing::WithParamInterface<ClickRow> {
 protected:
  void SetUp() override { PracticeTest::SetUp(); }
};

TEST_P(MenuByRightClick, OpensThereWithItsItemsAndClosesWithEscape) {
  const ClickRow& row = GetParam();
  int x = BarePoint().X, y = BarePoint().Y;
  if (row.Control != nullptr) {
    const TControl* control = form_->FindControl(row.Control);
    ASSERT_NE(control, nullptr) << row.Control;
    x = control->Left() + control->Width() / 2;
    y = control->Top() + control->Height() / 2;
  }
  GuiTest::MenuWatcher watcher;
  const XInspect::Rect client = Client();
  XInspect::ClickAt(fl_display, client.x + x, client.y + y, 3);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return !watcher.Seen().empty() && OpenPopupMenu() == nullptr; }))
      << "no menu opened by a right-click on " << row.Name;
  const GuiTest::SeenMenu& seen = watcher.Seen().front();
  EXPECT_TRUE(seen.Items == kMenuAtStart) << Describe(seen.Items);
  EXPECT_TRUE(seen.Viewable);
  // The menu opens at the pointer (FLTK lets it overlap the pointer by its border).
  EXPECT_NEAR(seen.Left, client.x + x, 4) << row.Name;
  EXPECT_NEAR(seen.Top, client.y + y, 4) << row.Name;
  // Dismissed: nothing chosen, nothing changed.
  EXPECT_EQ(form_->Session().ReadingScript(), reading::Script::Romaji);
  EXPECT_FALSE(form_->Session().Writing());
  EXPECT_EQ(form_->Caption(), kCaption);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Anywhere, MenuByRightClick, ::testing::Values(
    ClickRow{"Form", nullptr},
    ClickRow{"ReadingCaption", "Label1"},
    ClickRow{"HelpLine", "Label4"},
    ClickRow{"NumberField", "NumEB"},
    ClickRow{"List", "MaxRandCB"}),
    RowName<ClickRow>);
// clang-format on

// A key that opens the menu, with the control holding the focus.
struct KeyRow {
  const char* Name;
  KeySym Key;
  bool Shift;
  bool FocusOnList;
};

class MenuByKeyboard : public PracticeTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(MenuByKeyboard, OpensUnderTheFocusedControl) {
  const KeyRow& row = GetParam();
  if (row.FocusOnList) {
    GuiTest::PressKeyAndHandle(XK_Tab);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->MaxRandCB->Focused(); }));
  }
  const TControl& focused = row.FocusOnList ? static_cast<const TControl&>(*form_->MaxRandCB) : *form_->NumEB;
  GuiTest::MenuWatcher watcher;
  GuiTest::PressKey(row.Key, row.Shift, false);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return !watcher.Seen().empty() && OpenPopupMenu() == nullptr; }))
      << "no menu opened by " << row.Name;
  const GuiTest::SeenMenu& seen = watcher.Seen().front();
  EXPECT_TRUE(seen.Items == kMenuAtStart) << Describe(seen.Items);
  const XInspect::Rect client = Client();
  EXPECT_NEAR(seen.Left, client.x + focused.Left(), 4);
  // Under the control: FLTK at times raises a popup opened from the keyboard by half
  // an item (about 10 pixels), so its top lies between the control's middle and a
  // little below its bottom edge.
  EXPECT_GE(seen.Top, client.y + focused.Top() + focused.Height() / 2);
  EXPECT_LE(seen.Top, client.y + focused.Top() + focused.Height() + 4);
  // The key went to nobody else: the field and the list are as they were.
  EXPECT_EQ(form_->MaxRandCB->Text(), kListAtStart);
  EXPECT_FALSE(Field().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, MenuByKeyboard, ::testing::Values(
    KeyRow{"ShiftF10InField", XK_F10, true, false},
    KeyRow{"ShiftF10OnList", XK_F10, true, true},
    KeyRow{"MenuKeyInField", XK_Menu, false, false},
    KeyRow{"MenuKeyOnList", XK_Menu, false, true}),
    RowName<KeyRow>);
// clang-format on

// An item chosen with the arrow keys and Enter: Down to its sub-menu's line, Right
// into the sub-menu, Down to the item (separators are skipped).
struct ChoiceRow {
  const char* Name;
  const char* Item;
  reading::Script ExpectedScript;
  bool ExpectedWriting;
};

class MenuChoice : public PracticeTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(MenuChoice, ByKeyboardTakesEffectAndShowsChecked) {
  const ChoiceRow& row = GetParam();
  {
    GuiTest::MenuWatcher watcher(KeysChoosing(row.Item));
    ASSERT_NE(OpenByKeyboard(watcher), nullptr);
  }
  EXPECT_EQ(form_->Session().ReadingScript(), row.ExpectedScript);
  EXPECT_EQ(form_->Session().Writing(), row.ExpectedWriting);
  // Opened again, the menu shows the choice checked and the rest of its group not;
  // the speaking items are untouched by these choices.
  const char* script = row.ExpectedScript == reading::Script::Romaji     ? "RomajiMI"
                       : row.ExpectedScript == reading::Script::Hiragana ? "HiraganaMI"
                                                                         : "KanjiMI";
  const std::vector<TShownMenuItem> expected =
      MenuShowing({.Checked = {script, row.ExpectedWriting ? "WriteMI" : "ReadMI", "NumbersMI", "NormalMI"},
                .Disabled = {"AgainMI", "ListenMI"}});
  const std::vector<TShownMenuItem> items = MenuNow();
  EXPECT_TRUE(items == expected) << Describe(items);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Items, MenuChoice, ::testing::Values(
    ChoiceRow{"Romaji", "RomajiMI", reading::Script::Romaji, false},
    ChoiceRow{"Hiragana", "HiraganaMI", reading::Script::Hiragana, false},
    ChoiceRow{"Kanji", "KanjiMI", reading::Script::Kanji, false},
    ChoiceRow{"ReadTheNumber", "ReadMI", reading::Script::Romaji, false},
    ChoiceRow{"WriteTheNumber", "WriteMI", reading::Script::Romaji, true}),
    RowName<ChoiceRow>);
// clang-format on

// ---- shortcuts ----

struct ShortCutRow {
  const char* Name;
  std::vector<KeySym> Keys;  // each pressed with Ctrl
  bool FocusOnList;
  reading::Script ExpectedScript;
  bool ExpectedWriting;
};

class ShortCuts : public PracticeTest, public ::testing::WithParamInterface<ShortCutRow> {};

TEST_P(ShortCuts, WorkWithoutTheMenuWhereverTheFocusIs) {
  const ShortCutRow& row = GetParam();
  if (row.FocusOnList) {
    GuiTest::PressKeyAndHandle(XK_Tab);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->MaxRandCB->Focused(); }));
  }
  const std::string field = Field();
  for (const KeySym key : row.Keys) Ctrl(key);
  ASSERT_TRUE(GuiTest::WaitUntil([&] {
    return form_->Session().ReadingScript() == row.ExpectedScript && form_->Session().Writing() == row.ExpectedWriting;
  })) << "script "
      << static_cast<int>(form_->Session().ReadingScript()) << ", writing " << form_->Session().Writing();
  GuiTest::HandleSentInput();
  EXPECT_EQ(form_->Session().ReadingScript(), row.ExpectedScript);
  EXPECT_EQ(form_->Session().Writing(), row.ExpectedWriting);
  // No key reached the field: it holds the drawn number still (entering the writing
  // drill empties it, leaving it draws a new number).
  if (row.Keys.size() == 1 && !row.ExpectedWriting) {
    EXPECT_EQ(Field(), field);
  }
  EXPECT_EQ(form_->MaxRandCB->Text(), kListAtStart);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, ShortCuts, ::testing::Values(
    ShortCutRow{"Ctrl2Hiragana", {XK_2}, false, reading::Script::Hiragana, false},
    ShortCutRow{"Ctrl3Kanji", {XK_3}, false, reading::Script::Kanji, false},
    ShortCutRow{"Ctrl1BackToRomaji", {XK_3, XK_1}, false, reading::Script::Romaji, false},
    ShortCutRow{"CtrlRWrites", {XK_r}, false, reading::Script::Romaji, true},
    ShortCutRow{"CtrlRTwiceReadsAgain", {XK_r, XK_r}, false, reading::Script::Romaji, false},
    ShortCutRow{"Ctrl2OnList", {XK_2}, true, reading::Script::Hiragana, false},
    ShortCutRow{"CtrlROnList", {XK_r}, true, reading::Script::Romaji, true}),
    RowName<ShortCutRow>);
// clang-format on

// A shortcut pressed while the menu is open, the highlight in one of its sub-menus or
// in the menu itself: the whole menu closes and the item runs once, whichever
// sub-menu holds it (Ctrl+R run twice would leave the reading drill on).
struct OpenMenuShortCutRow {
  const char* Name;
  const char* In;  // the sub-menu's line the highlight goes into; nullptr for the menu itself
  KeySym Key;      // with Ctrl
  reading::Script ExpectedScript;
  bool ExpectedWriting;
};

class ShortCutsInTheOpenMenu : public PracticeTest, public ::testing::WithParamInterface<OpenMenuShortCutRow> {};

TEST_P(ShortCutsInTheOpenMenu, CloseTheMenuAndRunTheirItemOnce) {
  const OpenMenuShortCutRow& row = GetParam();
  std::vector<GuiTest::MenuWatcher::Press> presses;
  if (row.In != nullptr) {
    for (const std::string& key : MenuKeysTo(row.In)) presses.push_back({.Key = XStringToKeysym(key.c_str())});
    presses.push_back({.Key = XK_Right});
  }
  presses.push_back({.Key = row.Key, .Control = true});
  {
    GuiTest::MenuWatcher watcher(presses);
    ASSERT_NE(OpenByKeyboard(watcher), nullptr) << "the menu did not close";
  }
  ASSERT_TRUE(GuiTest::WaitUntil([&] {
    return form_->Session().ReadingScript() == row.ExpectedScript && form_->Session().Writing() == row.ExpectedWriting;
  })) << "script "
      << static_cast<int>(form_->Session().ReadingScript()) << ", writing " << form_->Session().Writing();
  GuiTest::HandleSentInput();
  EXPECT_EQ(form_->Session().ReadingScript(), row.ExpectedScript);
  EXPECT_EQ(form_->Session().Writing(), row.ExpectedWriting);
  EXPECT_EQ(OpenPopupMenu(), nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, ShortCutsInTheOpenMenu, ::testing::Values(
    OpenMenuShortCutRow{"Ctrl2InDrill", "DrillMI", XK_2, reading::Script::Hiragana, false},
    OpenMenuShortCutRow{"Ctrl3InSpeaking", "SpeakingMI", XK_3, reading::Script::Kanji, false},
    OpenMenuShortCutRow{"CtrlRInTopic", "TopicMI", XK_r, reading::Script::Romaji, true},
    OpenMenuShortCutRow{"CtrlRInDrill", "DrillMI", XK_r, reading::Script::Romaji, true},
    OpenMenuShortCutRow{"Ctrl2InTheMenuItself", nullptr, XK_2, reading::Script::Hiragana, false}),
    RowName<OpenMenuShortCutRow>);
// clang-format on

// ---- the readings in three scripts ----

struct ScriptRow {
  const char* Name;
  KeySym Key;  // with Ctrl
  reading::Script Chosen;
  const char* Number;
  const char* Family;
};

class ScriptShown : public PracticeTest, public ::testing::WithParamInterface<ScriptRow> {};

TEST_P(ScriptShown, TheSameReadingInTheNewScriptCentredAndDrawn) {
  const ScriptRow& row = GetParam();
  form_->NumEB->SetText(row.Number);
  ReadField();
  EXPECT_EQ(Reading(), reading::ReadNumberText(row.Number).text);
  Ctrl(row.Key);
  const std::string expected = reading::ReadNumberText(row.Number, row.Chosen).text;
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return Reading() == expected; })) << "shows " << Reading();
  // Centred by the rule of every reading: half the outer width less half the text's.
  const TLabel& label = *form_->ResultLbl;
  TLabel& reading = *form_->ResultLbl;
  EXPECT_EQ(label.Left(), form_->Width() / 2 - reading.Canvas().TextWidth(expected) / 2);
  EXPECT_EQ(label.Font().Name, row.Family);
  EXPECT_EQ(label.Font().Color, clRed);
  // Drawn in a font that has every character, and painted.
  const GlyphCheck glyphs = CheckGlyphs(DrawnFont(label.Font()), expected);
  EXPECT_EQ(glyphs.Family, row.Family);
  EXPECT_TRUE(glyphs.Missing.empty()) << glyphs.Missing.size() << " characters without a glyph, first U+" << std::hex
                                      << (glyphs.Missing.empty() ? 0u : glyphs.Missing.front());
  EXPECT_TRUE(ReadingPainted(40)) << "the reading is not painted: " << ReadingRedPixels() << " red pixels";
  // Enter still draws the next number after a reading in any script.
  GuiTest::PressKey(XK_Return);
  EXPECT_TRUE(GuiTest::WaitUntil([this] { return Reading().empty(); }));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptShown, ::testing::Values(
    ScriptRow{"Hiragana12345", XK_2, reading::Script::Hiragana, "12345", "IPAGothic"},
    ScriptRow{"HiraganaZero", XK_2, reading::Script::Hiragana, "0", "IPAGothic"},
    ScriptRow{"Kanji12345", XK_3, reading::Script::Kanji, "12345", "IPAGothic"},
    ScriptRow{"KanjiZero", XK_3, reading::Script::Kanji, "0", "IPAGothic"},
    ScriptRow{"Kanji86420", XK_3, reading::Script::Kanji, "86420", "IPAGothic"},
    ScriptRow{"RomajiAgainAfterKanji", XK_1, reading::Script::Romaji, "0042", "Tahoma"}),
    RowName<ScriptRow>);
// clang-format on

TEST_F(PracticeTest, RomajiAfterKanjiIsTheDefaultReadingAgain) {
  form_->NumEB->SetText("321");
  Ctrl(XK_3);
  ReadField();
  ASSERT_EQ(Reading(), "三百二十一");
  Ctrl(XK_1);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Reading() == "san-byaku ni-juu ichi"; })) << Reading();
  // Exactly the font and place of a reading that never left romaji.
  const TControlDef& reading = DefinedControl("ResultLbl");
  EXPECT_EQ(form_->ResultLbl->Font().Name, reading.Font.Name);
  EXPECT_EQ(form_->ResultLbl->Font().Height, reading.Font.Height);
  EXPECT_EQ(form_->ResultLbl->Height(), reading.Height);
  EXPECT_EQ(form_->ResultLbl->Top(), reading.Top);
}

TEST_F(PracticeTest, JapaneseFontIsLoadedOnlyWhenAJapaneseReadingIsShown) {
  constexpr const char* kFontFile = "ipag.ttf";
  // ctest runs each test in a process of its own; run together with others, an
  // earlier test may have loaded the font already.
  if (FontFileMapped(kFontFile)) GTEST_SKIP() << "an earlier test in this process loaded the font";
  ReadField();
  EXPECT_FALSE(FontFileMapped(kFontFile)) << "loaded by a romaji reading";
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Reading().empty(); }));
  // Choosing the script with no reading on show loads nothing yet.
  Ctrl(XK_2);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().ReadingScript() == reading::Script::Hiragana; }));
  GuiTest::HandleSentInput();
  EXPECT_FALSE(FontFileMapped(kFontFile)) << "loaded by choosing the script";
  ReadField();
  EXPECT_TRUE(FontFileMapped(kFontFile)) << "a hiragana reading is shown without the Japanese font's file";
}

// ---- the writing drill ----

// One answer to the asked number 4321 (the list's maximum is 9999).
struct AnswerRow {
  const char* Name;
  std::string Typed;   // typed key by key
  std::string Pasted;  // else pasted with Ctrl+V
  const char* Caption;
  std::string Help;
  const char* FieldAfter;
  bool StillAsking;
};

constexpr int kAsked = 4321;

class WriteDrill : public PracticeTest {
 protected:
  // Enters the drill with Ctrl+R, the focus on the list first, asking `number`.
  void StartAsking(int number) {
    GuiTest::PressKeyAndHandle(XK_Tab);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->MaxRandCB->Focused(); }));
    draws_.Give({number});
    Ctrl(XK_r);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Writing(); }));
  }
  // Asks the next number with Enter after a verdict.
  void AskNextWithEnter(int number) {
    draws_.Give({number});
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Drill().Asking(); }));
  }
};

class WriteDrillAnswer : public WriteDrill, public ::testing::WithParamInterface<AnswerRow> {};

TEST_F(WriteDrill, EnteringAsksANumberByItsReadingOnly) {
  StartAsking(kAsked);
  EXPECT_EQ(form_->Caption(), "Vantu - Numbers - 0 of 0 right");
  EXPECT_EQ(Reading(), "yon-sen san-byaku ni-juu ichi");
  EXPECT_EQ(Field(), "");
  EXPECT_TRUE(GuiTest::WaitUntil([this] { return form_->NumEB->Focused(); })) << "the field has no focus";
  EXPECT_EQ(form_->Label4->Caption(), kAskingHelp);
  EXPECT_EQ(form_->Session().Drill().Asked(), IntToStr(kAsked));
  EXPECT_TRUE(ReadingPainted(40)) << ReadingRedPixels() << " red pixels";
  // The window's title on the X server says the score too.
  EXPECT_EQ(XInspect::TextProperty(fl_display, window_, "WM_NAME"), "Vantu - Numbers - 0 of 0 right");
}

TEST_P(WriteDrillAnswer, IsJudgedScoredAndToldInWords) {
  const AnswerRow& row = GetParam();
  StartAsking(kAsked);
  GuiTest::BoxWatcher boxes;
  if (!row.Pasted.empty()) {
    Fl::copy(row.Pasted.data(), static_cast<int>(row.Pasted.size()), 1);
    GuiTest::PressKey(XK_v, false, true);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return Field() == row.Pasted; })) << Field();
  } else {
    GuiTest::TypeText(row.Typed);
    ASSERT_EQ(Field(), row.Typed);
  }
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->Caption() == row.Caption && Field() == row.FieldAfter; }))
      << "caption " << form_->Caption() << ", field " << Field();
  if (row.StillAsking) {
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return !boxes.Seen().empty(); }));
    EXPECT_EQ(boxes.Seen().front().Text, kNotANumberMessage);
  } else {
    // No box may open: watched for 0.2 s, since what is checked is that nothing happens.
    EXPECT_FALSE(GuiTest::WaitUntil([&] { return !boxes.Seen().empty(); }, 0.2))
        << "a box opened: " << boxes.Seen().front().Text;
  }
  EXPECT_EQ(form_->Session().Drill().Asking(), row.StillAsking);
  EXPECT_EQ(form_->Label4->Caption(), row.Help);
  // The help line stays centred and whole inside the window.
  EXPECT_EQ(form_->Label4->Left(), form_->ClientWidth() / 2 - form_->Label4->Width() / 2);
  EXPECT_GE(form_->Label4->Left(), 0);
  // The reading of the asked number stays on show.
  EXPECT_EQ(Reading(), "yon-sen san-byaku ni-juu ichi");
  EXPECT_EQ(XInspect::TextProperty(fl_display, window_, "WM_NAME"), row.Caption);
}

const std::string kNext(kNextHelp);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, WriteDrillAnswer, ::testing::Values(
    AnswerRow{"Right", "4321", "", "Vantu - Numbers - 1 of 1 right", "\u25CB Right: 4321" + kNext, "4321", false},
    AnswerRow{"RightWithLeadingZeros", "004321", "", "Vantu - Numbers - 1 of 1 right", "\u25CB Right: 4321" + kNext, "004321", false},
    AnswerRow{"Wrong", "1234", "", "Vantu - Numbers - 0 of 1 right", "\u00D7 Wrong: 1234 - it was \u25CB 4321" + kNext, "1234", false},
    AnswerRow{"AboveLargest", "123456", "", "Vantu - Numbers - 0 of 1 right", "\u00D7 Wrong: 123456 - it was \u25CB 4321" + kNext, "123456", false},
    AnswerRow{"Empty", "", "", "Vantu - Numbers - 0 of 1 right", "The number was \u25CB 4321" + kNext, "4321", false},
    AnswerRow{"PastedJunk", "", "43x21", "Vantu - Numbers - 0 of 0 right", kAskingHelp, "", true}),
    RowName<AnswerRow>);
// clang-format on

TEST_F(WriteDrill, JunkKeepsTheNumberAskedForTheNextAnswer) {
  StartAsking(kAsked);
  GuiTest::BoxWatcher boxes;
  const std::string junk = "4321!";
  Fl::copy(junk.data(), static_cast<int>(junk.size()), 1);
  GuiTest::PressKey(XK_v, false, true);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return Field() == junk; }));
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return boxes.Seen().size() == 1 && Field().empty(); }))
      << boxes.Seen().size() << " boxes, field " << Field() << ", caption " << form_->Caption();
  // The window manager gives the focus back to the window, and the form to the field.
  ASSERT_TRUE(GuiTest::WaitUntilFocused(*form_));
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->NumEB->Focused(); }));
  GuiTest::TypeText("4321");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 1 of 1 right"; }))
      << form_->Caption();
}

TEST_F(WriteDrill, EnterAfterAVerdictAsksTheNextAndTheScoreAddsUp) {
  StartAsking(kAsked);
  GuiTest::TypeText("4321");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 1 of 1 right"; }));
  AskNextWithEnter(777);
  EXPECT_EQ(Reading(), "nana-hyaku nana-juu nana");
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(form_->Caption(), "Vantu - Numbers - 1 of 1 right");
  EXPECT_EQ(form_->Label4->Caption(), kAskingHelp);
  GuiTest::TypeText("770");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 1 of 2 right"; }))
      << form_->Caption();
  EXPECT_EQ(Field(), "770") << "the wrong answer stays to be compared";
  EXPECT_EQ(form_->Label4->Caption(), "\u00D7 Wrong: 770 - it was \u25CB 777" + std::string(kNextHelp));
  EXPECT_EQ(form_->Label4->Font().Color, clRed);
  AskNextWithEnter(5);
  GuiTest::PressKey(XK_Return);  // empty: revealed
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 1 of 3 right"; }))
      << form_->Caption();
  EXPECT_EQ(Field(), "5");
}

TEST_F(WriteDrill, ReadingFollowsTheScriptChosenWhileAsked) {
  StartAsking(kAsked);
  Ctrl(XK_2);
  ASSERT_TRUE(GuiTest::WaitUntil([this] {
    return Reading() == reading::ReadNumberText("4321", reading::Script::Hiragana).text;
  })) << Reading();
  Ctrl(XK_3);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return Reading() == "四千三百二十一"; })) << Reading();
  // Still the same question, and the field untouched.
  EXPECT_TRUE(form_->Session().Drill().Asking());
  EXPECT_EQ(form_->Caption(), "Vantu - Numbers - 0 of 0 right");
}

TEST_F(WriteDrill, TheListsMaximumBoundsTheNumbersAsked) {
  PickEntry(0);  // 9
  draws_.Give({7});
  Ctrl(XK_r);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Writing(); }));
  EXPECT_EQ(form_->Session().Drill().Asked(), "7");
  EXPECT_EQ(Reading(), "nana");
}

struct EscRow {
  const char* Name;
  bool AfterVerdict;
};

class WriteDrillEsc : public WriteDrill, public ::testing::WithParamInterface<EscRow> {};

TEST_P(WriteDrillEsc, EndsTheProgram) {
  StartAsking(kAsked);
  if (GetParam().AfterVerdict) {
    GuiTest::TypeText("1");
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !form_->Session().Drill().Asking(); }));
  }
  GuiTest::PressKey(XK_Escape);
  EXPECT_TRUE(GuiTest::WaitUntil([this] { return app_->Terminated() && !form_->Visible(); }));
}

INSTANTIATE_TEST_SUITE_P(States, WriteDrillEsc,
                         ::testing::Values(EscRow{"WhileAsking", false}, EscRow{"AfterAVerdict", true}),
                         RowName<EscRow>);

// How the reading drill is chosen again: Ctrl+R, or the menu by keyboard.
struct BackRow {
  const char* Name;
  bool ByMenu;
};

class WriteDrillBack : public WriteDrill, public ::testing::WithParamInterface<BackRow> {};

TEST_P(WriteDrillBack, RestoresTheReadingDrillWithAFreshDraw) {
  StartAsking(kAsked);
  GuiTest::TypeText("1");
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Caption() == "Vantu - Numbers - 0 of 1 right"; }));
  draws_.Give({555});
  if (GetParam().ByMenu) {
    GuiTest::MenuWatcher watcher(KeysChoosing("ReadMI"));
    ASSERT_NE(OpenByKeyboard(watcher), nullptr);
  } else {
    Ctrl(XK_r);
  }
  ASSERT_TRUE(GuiTest::WaitUntil([this] { return !form_->Session().Writing(); }));
  EXPECT_EQ(form_->Caption(), kCaption);
  EXPECT_EQ(XInspect::TextProperty(fl_display, window_, "WM_NAME"), kCaption);
  EXPECT_EQ(form_->Label4->Caption(), kHelp);
  EXPECT_EQ(form_->Label4->Left(), kHelpRow.Left);
  EXPECT_EQ(Reading(), "");
  EXPECT_EQ(Field(), "555");
  // Not read yet: Enter reads the fresh number.
  ReadField();
  EXPECT_EQ(Reading(), "go-hyaku go-juu go");
}

INSTANTIATE_TEST_SUITE_P(Ways, WriteDrillBack, ::testing::Values(BackRow{"CtrlR", false}, BackRow{"Menu", true}),
                         RowName<BackRow>);

}  // namespace
