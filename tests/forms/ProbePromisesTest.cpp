// The form layer's promises that hold alike on every backend, watched on the probe
// form: key preview (order, discarding, replacing, what bypasses it), Tab, the
// context menu's sub-menus (shortcuts with the menu closed and open, the keyboard in
// the open menu, what each line shows), the first form staying the main form, labels
// sizing themselves, text measures, the list, the window's size and place. Each
// backend's suite runs them through its own driver (tests/forms/ProbeTest.h); what
// only one toolkit shows stays in that suite.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Menus.h"
#include "forms/Screen.h"
#include "tests/forms/ProbeTest.h"
#include "tests/support/Steps.h"

// The global the probe form is created into (declared in ProbeForm.h).
Probe::TProbeForm* ProbeForm = nullptr;

namespace {

using Probe::ProbeTest;
using Probe::TProbeForm;

// ---- key preview ----

TEST_F(ProbeTest, TheFormSeesEachTypedCharacterBeforeTheControl) {
  ProbeDriver::Type("a1B");
  EXPECT_EQ(form_->log, "form:a field:a form:1 field:1 form:B field:B ");
  EXPECT_EQ(form_->FieldEB->Text(), "a1B");
}

// What each handler does to a character, and what reaches the handler after it and the field.
struct RoutingRow {
  const char* Name;
  std::function<void(char&)> Preview, Filter;
  std::string_view Before, Typed;
  std::string_view Log, Text;
};

char Upper(char key) { return static_cast<char>(std::toupper(static_cast<unsigned char>(key))); }

TEST_F(ProbeTest, EitherHandlerCanDiscardOrReplaceTheCharacter) {
  const RoutingRow rows[] = {
      {"the form discards x: the field's handler and the field never see it",
       [](char& key) { key = key == 'x' ? '\0' : key; }, nullptr, "", "axb", "form:a field:a form:x form:b field:b ",
       "ab"},
      {"the field's handler discards digits: they stay out of the field", nullptr,
       [](char& key) { key = key >= '0' && key <= '9' ? '\0' : key; }, "", "a7b",
       "form:a field:a form:7 field:7 form:b field:b ", "ab"},
      {"the form replaces: the field's handler sees the new one and the field gets it",
       [](char& key) { key = Upper(key); }, nullptr, "", "ab", "form:a field:A form:b field:B ", "AB"},
      {"the field's handler replaces b: the new one is inserted", nullptr,
       [](char& key) { key = key == 'b' ? 'c' : key; }, "", "abb", "form:a field:a form:b field:b form:b field:b ",
       "acc"},
      {"the form discards Backspace: the text stays", [](char& key) { key = key == '\b' ? '\0' : key; }, nullptr, "ab",
       "\b", "form:Backspace ", "ab"},
  };
  for (const RoutingRow& row : rows) {
    SCOPED_TRACE(row.Name);
    form_->FieldEB->SetText(row.Before);
    form_->log.clear();
    form_->preview = row.Preview;
    form_->filter = row.Filter;
    ProbeDriver::Type(row.Typed);
    EXPECT_EQ(form_->log, row.Log);
    EXPECT_EQ(form_->FieldEB->Text(), row.Text);
  }
}

// One key event, one decision: the form's rules first, then the handlers of a typed
// character, each once; what the backend is told to do, and what the handlers and the
// menu saw. A toolkit that reports the key and its character apart gives each half.
TEST_F(ProbeTest, AKeyEventBecomesOneDecision) {
  const auto discardX = [](char& key) { key = key == 'x' ? '\0' : key; };
  const auto bToC = [](char& key) { key = key == 'b' ? 'c' : key; };
  const struct {
    const char* Name;
    TKeyEvent Event;
    std::function<void(char&)> Preview, Filter;
    TKeyDecision Decision;
    std::string_view Log;
  } rows[] = {
      {"a letter types itself",
       {KeyOfCharacter('A'), 0, 'a'},
       nullptr,
       nullptr,
       {TKeyAction::Typed, 'a'},
       "form:a field:a "},
      {"the character half alone",
       {TKey::Other, 0, 'z'},
       nullptr,
       nullptr,
       {TKeyAction::Typed, 'z'},
       "form:z field:z "},
      {"Enter is a typed character",
       {TKey::Enter, 0, '\r'},
       nullptr,
       nullptr,
       {TKeyAction::Typed, '\r'},
       "form:Enter field:Enter "},
      {"a shortcut runs its item and types nothing",
       {KeyOfCharacter('R'), ssCtrl, 'r'},
       nullptr,
       nullptr,
       {TKeyAction::ShortCut},
       "menu:Count "},
      {"the key half of a shortcut alone",
       {KeyOfCharacter('R'), ssCtrl, 0},
       nullptr,
       nullptr,
       {TKeyAction::ShortCut},
       "menu:Count "},
      {"a shortcut of a disabled sub-menu does nothing", {TKey::F6, 0, 0}, nullptr, nullptr, {TKeyAction::PassOn}, ""},
      {"Tab moves the focus", {TKey::Tab, 0, '\t'}, nullptr, nullptr, {TKeyAction::ShortCut}, ""},
      {"Ctrl and a letter that is no shortcut: the toolkit's",
       {KeyOfCharacter('A'), ssCtrl, 'a'},
       nullptr,
       nullptr,
       {TKeyAction::PassOn},
       ""},
      {"a key that types nothing: the toolkit's", {TKey::F5, 0, 0}, nullptr, nullptr, {TKeyAction::PassOn}, ""},
      {"AltGr types its character",
       {TKey::Other, ssCtrl | ssAlt, '@'},
       nullptr,
       nullptr,
       {TKeyAction::Typed, '@'},
       "form:@ field:@ "},
      {"the form's preview discards",
       {KeyOfCharacter('X'), 0, 'x'},
       discardX,
       nullptr,
       {TKeyAction::Swallowed},
       "form:x "},
      {"the field's handler discards",
       {KeyOfCharacter('X'), 0, 'x'},
       nullptr,
       discardX,
       {TKeyAction::Swallowed},
       "form:x field:x "},
      {"the field's handler replaces",
       {KeyOfCharacter('B'), 0, 'b'},
       nullptr,
       bToC,
       {TKeyAction::Replaced, 'c'},
       "form:b field:b "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    form_->FieldEB->SetFocus();
    ASSERT_TRUE(ProbeDriver::WaitUntil([&] { return form_->FieldEB->Focused(); }));
    form_->log.clear();
    form_->preview = row.Preview;
    form_->filter = row.Filter;
    EXPECT_EQ(form_->DecideKey(form_->FieldEB, row.Event), row.Decision);
    EXPECT_EQ(form_->log, row.Log);
  }
  // With no control focused, only the form's preview sees the character.
  form_->log.clear();
  form_->preview = nullptr;
  EXPECT_EQ(form_->DecideKey(nullptr, {TKey::Other, 0, 'q'}), (TKeyDecision{TKeyAction::Typed, 'q'}));
  EXPECT_EQ(form_->log, "form:q ");
}

TEST_F(ProbeTest, WithoutKeyPreviewOnlyTheControlSeesTheCharacter) {
  form_->KeyPreview = false;
  ProbeDriver::Type("a");
  EXPECT_EQ(form_->log, "field:a ");
  EXPECT_EQ(form_->FieldEB->Text(), "a");
}

TEST_F(ProbeTest, EnterEscAndBackspaceAreTypedCharacters) {
  form_->FieldEB->SetText("ab");
  ProbeDriver::Type("\b\r\x1b");
  EXPECT_EQ(form_->log, "form:Backspace field:Backspace form:Enter field:Enter form:Esc field:Esc ");
  EXPECT_EQ(form_->FieldEB->Text(), "a");
  // Esc is only a character: closing is for the handlers to decide.
  EXPECT_TRUE(form_->Visible());
  EXPECT_FALSE(app_->Terminated());
}

TEST_F(ProbeTest, CharactersTypedInTheListReachTheFormsPreview) {
  form_->ChoiceCB->SetFocus();
  ASSERT_TRUE(ProbeDriver::WaitUntil([&] { return form_->ChoiceCB->Focused(); }));
  ProbeDriver::Type("z\r");
  EXPECT_EQ(form_->log, "form:z form:Enter ");
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 0);
}

TEST_F(ProbeTest, TheListTakesTheKeysOfADropDownListWithoutOpening) {
  using ProbeDriver::ListKey;
  // The probe's list has three entries. Page Up and Page Down move a page of the
  // list back and on: how many entries a page is differs between desktops (the
  // dropped list's less one here, Wine's closed list one), so those rows ask for
  // the direction, stopping at the ends.
  const struct {
    const char* name;
    int start;
    ListKey key;
    int lowest, highest;  // where the key may leave the selection
  } rows[] = {
      {"Down: the next", 0, ListKey::Down, 1, 1},
      {"Up: the one before", 2, ListKey::Up, 1, 1},
      {"Down stops at the last", 2, ListKey::Down, 2, 2},
      {"Up stops at the first", 0, ListKey::Up, 0, 0},
      {"Home: the first", 2, ListKey::Home, 0, 0},
      {"End: the last", 0, ListKey::End, 2, 2},
      {"Home on the first stays", 0, ListKey::Home, 0, 0},
      {"Page Down: on", 0, ListKey::PageDown, 1, 2},
      {"Page Down stops at the last", 2, ListKey::PageDown, 2, 2},
      {"Page Up: back", 2, ListKey::PageUp, 0, 1},
      {"Page Up stops at the first", 0, ListKey::PageUp, 0, 0},
  };
  TComboBox& list = *form_->ChoiceCB;
  // The list tells of each pick that moved the selection, and of nothing the program sets.
  int changes = 0;
  list.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    ++changes;
  };
  list.SetFocus();
  ASSERT_TRUE(ProbeDriver::WaitUntil([&] { return list.Focused(); }));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = changes;
    list.SetItemIndex(row.start);
    list.SetItems(list.Items(), row.start);
    EXPECT_EQ(changes, before) << "the program's own selection was told as a pick";
    ProbeDriver::Press(row.key);
    const auto moved = [&] { return list.ItemIndex() >= row.lowest && list.ItemIndex() <= row.highest; };
    EXPECT_TRUE(ProbeDriver::WaitUntil(moved)) << "at " << list.ItemIndex();
    const int told = list.ItemIndex() != row.start ? 1 : 0;
    EXPECT_TRUE(ProbeDriver::WaitUntil([&] { return changes - before == told; }))
        << changes - before << " picks told, " << told << " made";
    EXPECT_TRUE(list.Focused()) << "the key moved the focus";
  }
  list.OnChange = {};
  EXPECT_EQ(form_->log, "") << "keys that move in the list are no typed characters";
}

TEST_F(ProbeTest, APasteShortcutBypassesTheHandlersAndPastesTheTextAsItStands) {
  const std::string pasted = "a+b -1";
  form_->filter = [](char& key) { key = '\0'; };  // nothing typed gets through
  ProbeDriver::Paste(*form_, pasted);
  EXPECT_TRUE(ProbeDriver::WaitUntil([&] { return form_->FieldEB->Text() == pasted; }))
      << "field: " << form_->FieldEB->Text();
  EXPECT_EQ(form_->log, "");
}

TEST_F(ProbeTest, TabStepsThroughTheControlsInTabOrderAndRoundAgain) {
  ProbeDriver::PressTab();
  EXPECT_TRUE(ProbeDriver::WaitUntil([&] { return form_->ChoiceCB->Focused(); }));
  ProbeDriver::PressTab();
  EXPECT_TRUE(ProbeDriver::WaitUntil([&] { return form_->FieldEB->Focused(); }));
  EXPECT_EQ(form_->log, "") << "Tab is not a typed character";
}

// ---- the context menu's sub-menus ----

// Presses a digit as a sentinel and waits until the field has seen it: every key
// pressed before has been handled by then.
bool Settle(TProbeForm& form) {
  ProbeDriver::PressKey(KeyOfCharacter('7'));
  return ProbeDriver::WaitUntil([&form] { return form.log.ends_with("form:7 field:7 "); });
}

TEST_F(ProbeTest, TheShortcutsOfSubMenuItemsRunWithTheMenuClosed) {
  const struct {
    const char* name;
    TKey key;
    unsigned shift;
    std::string_view log;  // what the items' handler saw
    bool kana, slow, listen;
  } rows[] = {
      {"Kana, a radio item of the first sub-menu", KeyOfCharacter('2'), ssCtrl, "menu:Kana ", true, false, false},
      {"Slow: the same group index in another sub-menu leaves Kana checked", KeyOfCharacter('3'), ssCtrl, "menu:Slow ",
       true, true, false},
      {"Listen, a check item with Ctrl+Shift", KeyOfCharacter('L'), ssCtrl | ssShift, "menu:Listen ", true, true, true},
      {"Romaji", KeyOfCharacter('1'), ssCtrl, "menu:Romaji ", false, true, true},
      {"Unlock, in a disabled sub-menu: nothing", TKey::F6, 0, "", false, true, true},
      {"Reveal, in a hidden sub-menu: nothing", TKey::F7, 0, "", false, true, true},
      {"Count, a command of the menu itself", KeyOfCharacter('R'), ssCtrl, "menu:Count ", false, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    form_->log.clear();
    ProbeDriver::PressKey(row.key, row.shift);
    ASSERT_TRUE(Settle(*form_)) << "the sentinel never arrived: " << form_->log;
    EXPECT_EQ(form_->log, std::string(row.log) + "form:7 field:7 ");
    EXPECT_EQ(form_->KanaMI->Checked, row.kana);
    EXPECT_EQ(form_->RomajiMI->Checked, !row.kana);
    EXPECT_EQ(form_->SlowMI->Checked, row.slow);
    EXPECT_EQ(form_->NormalMI->Checked, !row.slow);
    EXPECT_EQ(form_->ListenMI->Checked, row.listen);
  }
  EXPECT_EQ(form_->FieldEB->Text(), "7777777") << "a shortcut typed something";
}

// One key pressed in the open menu and where the highlight stands once the menu has
// taken it; depth -1 once the menu has closed.
struct MenuKeyRow {
  TKey Key;
  unsigned Shift;
  ProbeDriver::MenuHighlight After;
};

// Opens the probe's context menu from the keyboard and presses the keys in it, each
// once the menu has taken the one before; observe runs when the highlight stands
// where row `at` says. Returns the row it stalled at (rows.size() while waiting for
// the menu to open), -1 when every row came true and the menu is closed.
int InMenu(std::span<const MenuKeyRow> rows, size_t at = 0, const std::function<void()>& observe = {}) {
  std::vector<Steps::Step> steps;
  int stalledRow = static_cast<int>(rows.size());
  steps.push_back([] { return ProbeDriver::MenuOpen(); });
  for (size_t i = 0; i < rows.size(); ++i) {
    const MenuKeyRow& row = rows[i];
    steps.push_back([&row, &stalledRow, i] {
      stalledRow = static_cast<int>(i);
      ProbeDriver::PressKey(row.Key, row.Shift);
      return true;
    });
    steps.push_back([&row, &observe, at, i] {
      const bool there = row.After.Depth < 0 ? !ProbeDriver::MenuOpen() : ProbeDriver::Highlight() == row.After;
      if (there && i == at && observe) observe();
      return there;
    });
  }
  Steps run(std::move(steps), [] {
    for (int i = 0; i < 3; ++i) ProbeDriver::PressKey(TKey::Escape);
  });
  ProbeDriver::PressKey(TKey::F10, ssShift);
  const bool done = ProbeDriver::WaitUntil([&] { return run.Done() && !ProbeDriver::MenuOpen(); });
  return done ? -1 : stalledRow;
}

TEST_F(ProbeTest, TheKeyboardOpensSubMenusAndGoesBackOutOfThemAsTheDesktopsDo) {
  using H = ProbeDriver::MenuHighlight;
  const MenuKeyRow rows[] = {
      {TKey::Down, 0, H{"Count", 0}},    {TKey::Down, 0, H{"Script", 0}},  // past the separator
      {TKey::Right, 0, H{"Romaji", 1}},                                    // opens the sub-menu at its first line
      {TKey::Down, 0, H{"Kana", 1}},     {TKey::Left, 0, H{"Script", 0}},  // back to the line that opened it
      {TKey::Enter, 0, H{"Romaji", 1}},                                    // Enter opens a sub-menu too
      {TKey::Escape, 0, H{"Script", 0}},  // Esc goes back one menu, the menu stays open
      {TKey::Down, 0, H{"Speed", 0}},    {TKey::Right, 0, H{"Slow", 1}},
      {TKey::Escape, 0, H{"Speed", 0}},  {TKey::Escape, 0, H{"", -1}},  // and closes the menu itself
  };
  std::vector<std::string> top, script;
  EXPECT_EQ(InMenu(rows, 3,
                   [&] {
                     top = ProbeDriver::MenuShown(0);
                     script = ProbeDriver::MenuShown(1);
                   }),
            -1);
  // Every shortcut stands beside its item; the sub-menus' lines are marked as such,
  // the disabled one greyed, the hidden one left out.
  EXPECT_EQ(top, (std::vector<std::string>{"Count\tCtrl+R", "-", "Script|sub", "Speed|sub", "Locked|grayed|sub"}));
  EXPECT_EQ(script, (std::vector<std::string>{"Romaji\tCtrl+1|radio|checked", "Kana\tCtrl+2|radio", "-",
                                              "Listen\tCtrl+Shift+L"}));
  EXPECT_EQ(form_->log, "") << "nothing was chosen";
  EXPECT_TRUE(form_->RomajiMI->Checked);
}

TEST_F(ProbeTest, AnItemChosenInASubMenuRunsAndChecksItsRadioItem) {
  using H = ProbeDriver::MenuHighlight;
  const MenuKeyRow rows[] = {
      {TKey::Down, 0, H{"Count", 0}}, {TKey::Down, 0, H{"Script", 0}}, {TKey::Right, 0, H{"Romaji", 1}},
      {TKey::Down, 0, H{"Kana", 1}},  {TKey::Enter, 0, H{"", -1}},
  };
  EXPECT_EQ(InMenu(rows), -1);
  EXPECT_EQ(form_->log, "menu:Kana ");
  EXPECT_TRUE(form_->KanaMI->Checked);
  EXPECT_FALSE(form_->RomajiMI->Checked);
  EXPECT_TRUE(form_->NormalMI->Checked) << "the other sub-menu's group is its own";
}

TEST_F(ProbeTest, AShortcutPressedInAnOpenSubMenuRunsItsItemAndClosesTheMenu) {
  using H = ProbeDriver::MenuHighlight;
  // The shortcut of an item of the other sub-menu, pressed in the first one.
  const MenuKeyRow rows[] = {
      {TKey::Down, 0, H{"Count", 0}},
      {TKey::Down, 0, H{"Script", 0}},
      {TKey::Right, 0, H{"Romaji", 1}},
      {KeyOfCharacter('3'), ssCtrl, H{"", -1}},
  };
  EXPECT_EQ(InMenu(rows), -1);
  EXPECT_EQ(form_->log, "menu:Slow ");
  EXPECT_TRUE(form_->SlowMI->Checked);
  EXPECT_TRUE(form_->RomajiMI->Checked);
  ASSERT_TRUE(Settle(*form_)) << "the sentinel never arrived: " << form_->log;
  EXPECT_EQ(form_->FieldEB->Text(), "7") << "the shortcut typed something";
}

// ---- creation ----

TEST_F(ProbeTest, CreateFormAssignsTheReferenceBeforeTheCreationHandlerRuns) {
  EXPECT_EQ(form_->globalAtCreate, form_);
  EXPECT_EQ(form_->mainFormAtCreate, form_);
  EXPECT_EQ(app_->MainForm(), form_);
  EXPECT_EQ(form_->activations, 1) << "shown once, activated once";
}

TEST_F(ProbeTest, TheFirstFormCreatedStaysTheMainForm) {
  TProbeForm* second = nullptr;
  app_->CreateForm(second);
  EXPECT_EQ(second->globalAtCreate, form_) << "the second form's handler read the first form's reference";
  EXPECT_EQ(app_->MainForm(), form_);
}

// ---- the window ----

TEST_F(ProbeTest, TheWindowHasItsDefinedClientSizeInsideAFrameAndIsCentred) {
  EXPECT_EQ(form_->Caption(), "Probe");
  // As designed at 96 pixels per inch, scaled to the screen.
  const TDesignScale scale = form_->DesignScale();
  EXPECT_EQ(form_->ClientWidth(), scale(Probe::kClientWidth));
  EXPECT_EQ(form_->ClientHeight(), scale(Probe::kClientHeight));
  // Framed and placed once the window manager (on X) has done so.
  const auto placed = [&] {
    return form_->Width() > form_->ClientWidth() && form_->Height() > form_->ClientHeight() &&
           std::abs(2 * form_->Left() + form_->Width() - ProbeDriver::ScreenWidth()) <= 2 &&
           std::abs(2 * form_->Top() + form_->Height() - ProbeDriver::ScreenHeight()) <= 2;
  };
  EXPECT_TRUE(ProbeDriver::WaitUntil(placed))
      << form_->Width() << "x" << form_->Height() << " at " << form_->Left() << "," << form_->Top();
}

// ---- labels and text ----

TEST_F(ProbeTest, ALabelSizesItselfToItsCaption) {
  TLabel& label = *form_->CaptionLbl;
  const int designedCorner = form_->DesignScale()(10);  // the label's left and top
  ASSERT_EQ(label.Caption(), Probe::kCaption);
  EXPECT_EQ(label.Width(), label.Canvas().TextWidth(Probe::kCaption)) << "the designed width is 20";
  EXPECT_EQ(label.Height(), label.Canvas().TextHeight()) << "the designed height is 5";
  EXPECT_GT(label.Width(), 100);
  const int lineHeight = label.Canvas().TextHeight();
  EXPECT_GT(lineHeight, 0);

  label.SetCaption("Hi");
  EXPECT_EQ(label.Width(), label.Canvas().TextWidth("Hi"));
  EXPECT_EQ(label.Height(), lineHeight);
  EXPECT_EQ(label.Left(), designedCorner);
  EXPECT_EQ(label.Top(), designedCorner);

  label.SetCaption("A longer caption than before, much longer");
  EXPECT_EQ(label.Width(), label.Canvas().TextWidth("A longer caption than before, much longer"));
  EXPECT_EQ(label.Height(), lineHeight);

  label.SetCaption("");
  EXPECT_EQ(label.Caption(), "");
  EXPECT_EQ(label.Height(), lineHeight) << "an empty label keeps the height of a line";
  EXPECT_LE(label.Width(), label.Canvas().TextWidth("Hi"));
  EXPECT_EQ(label.Left(), designedCorner);
  EXPECT_EQ(label.Top(), designedCorner);
}

TEST_F(ProbeTest, TextWidthGrowsWithTheTextAndTheFont) {
  const TCanvas& canvas = form_->CaptionLbl->Canvas();
  EXPECT_EQ(canvas.TextWidth(""), 0);
  EXPECT_GT(canvas.TextWidth("ab"), canvas.TextWidth("a"));
  EXPECT_GT(canvas.TextWidth("WW"), canvas.TextWidth("W"));
  EXPECT_GT(canvas.TextHeight(), 0);
  // Twice the label's font, as scaled to the screen.
  const TFont largeFont{"Tahoma", 2 * form_->CaptionLbl->Font().Height, clGray, false};
  const TCanvas larger(largeFont);
  EXPECT_GT(larger.TextWidth("Translation"), canvas.TextWidth("Translation"));
  EXPECT_GT(larger.TextHeight(), canvas.TextHeight());
}

// ---- font families ----

TEST(FormFonts, TheFirstInstalledOfTheFamiliesIsPickedElseTheLast) {
  // IPAGothic is on every machine the tests run on (Debian's package, and linked into
  // the Wine prefixes); the others are on none.
  using Families = std::vector<std::string_view>;
  const struct {
    Families candidates;
    std::string_view expected;
  } cases[] = {
      {{"No Such Family Here", "IPAGothic"}, "IPAGothic"},
      {{"IPAGothic", "No Such Family Here"}, "IPAGothic"},
      {{"No Such Family Here", "Nor This One"}, "Nor This One"},
      {{"IPAGothic"}, "IPAGothic"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    std::string described;
    for (const std::string_view family : c.candidates) described += std::string(family) + "; ";
    EXPECT_EQ(FirstInstalledFamily(c.candidates), c.expected) << described;
  }
}

// ---- the list ----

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

// The field tells of each change of its text the user makes (typing, deleting, pasting),
// the text as it then stands; never of the program's own SetText, nor of a character
// a handler discarded.
TEST_F(ProbeTest, TheFieldTellsOfEachChangeTheUserMakesButNotOfTheProgramsOwn) {
  form_->FieldEB->SetText("12");
  ProbeDriver::Type("3");
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return !form_->changes.empty(); }));
  ProbeDriver::Type("\b");
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return form_->changes.size() >= 2; }));
  form_->filter = [](char& key) { key = '\0'; };
  ProbeDriver::Type("4");
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return form_->log.find("field:4") != std::string::npos; }));
  form_->filter = nullptr;
  ProbeDriver::Paste(*form_, "5 6");
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return form_->FieldEB->Text() == "125 6"; })) << form_->FieldEB->Text();
  form_->FieldEB->SetText("");
  form_->FieldEB->SetText("78");
  ProbeDriver::Type("9");
  ASSERT_TRUE(ProbeDriver::WaitUntil([this] { return form_->FieldEB->Text() == "789"; }));
  EXPECT_EQ(form_->changes, (std::vector<std::string>{"123", "12", "125 6", "789"}));
}

}  // namespace
