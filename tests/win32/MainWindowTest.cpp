// The main window's context menu on Windows, in-process: the items the system
// shows (captions with their shortcuts, radio checks) as the drill starts and after
// each shortcut, pressed as real keys; the speaking items as Wine's SAPI leaves them.
// (Wine keeps a menu's items inside the program's process, so the end-to-end probe
// cannot read them from outside.)
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/win32/Win32Native.h"
#include "tests/support/Defined.h"
#include "tests/support/WaitUntil.h"
#include "tests/win32/MenuInput.h"
#include "window/VantuNumDefinition.h"
#include "window/VantuNumMain.h"
#include "window/VantuNumSettings.h"

namespace {

// Processes messages until the condition holds.
bool PumpUntil(const std::function<bool()>& condition) {
  return WaitUntil(condition, [] { Application->ProcessMessages(0.01); });
}

// The items of the popup menu open in this thread, its sub-menus' too, as ReadItems
// writes them, read from a timer inside the menu's own loop (every 20 ms until it is
// open); the menu is then closed with Esc.
std::vector<std::string> gItems;
bool gRead = false;

// A menu's items and, after a sub-menu's line, its sub-menu's, each written
// "Line>Item..." (the system holds a sub-menu's items before it is shown).
void ReadItems(HMENU menu, const std::string& prefix, std::vector<std::string>& items) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const std::string described = DescribeItem(menu, static_cast<UINT>(i));
    items.push_back(prefix + described);
    if (HMENU sub = GetSubMenu(menu, i)) ReadItems(sub, prefix + described + ">", items);
  }
}

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  if (gRead) return;
  const OpenMenu open = FindOpenMenu();
  if (open.menu == nullptr) return;
  ReadItems(open.menu, "", gItems);
  gRead = true;
  KillTimer(nullptr, timer);
  PressInMenu(open.window, VK_ESCAPE);
}

// The lines as ReadItems writes them: "Caption\tShortcut|radio|checked|grayed", "-"
// for a separator, a sub-menu's after its line.
void ExpectedItems(const std::vector<TShownMenuItem>& lines, const std::string& prefix,
                   std::vector<std::string>& items) {
  for (const TShownMenuItem& item : lines) {
    std::string described = item.Caption;
    if (!item.ShortCut.empty()) described += "\t" + item.ShortCut;
    if (item.Radio) described += "|radio";
    if (item.Checked) described += "|checked";
    if (!item.Enabled) described += "|grayed";
    items.push_back(prefix + described);
    ExpectedItems(item.Items, prefix + described + ">", items);
  }
}
// The menu as the definition lays it out in a state.
std::vector<std::string> Expected(const TMenuState& state) {
  std::vector<std::string> items;
  ExpectedItems(MenuShowing(state), "", items);
  return items;
}

// The caption as defined, with the writing drill's score when given.
std::string Caption(const char* score = nullptr) {
  const std::string defined(VantuNumsFormDefinition().Caption);
  return score == nullptr ? defined : defined + " - " + score;
}

class MainWindowMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Initialize(VantuNumSettings());
    app_->CreateForm(VantuNumsForm);
    app_->ShowMainForm();
    VantuNumsForm->NumEB->SetFocus();
    ASSERT_TRUE(PumpUntil(
        [] { return VantuNumsForm->NumEB->Focused() && GetForegroundWindow() == NativeHandle(*VantuNumsForm); }));
  }
  void TearDown() override {
    app_.reset();
    VantuNumsForm = nullptr;
  }

  // Opens the menu with the Menu key and returns its items as shown.
  std::vector<std::string> ShownItems() {
    gItems.clear();
    gRead = false;
    SetTimer(nullptr, 0, 20, ReadOpenMenu);
    PressKeys({VK_APPS});
    EXPECT_TRUE(PumpUntil([] { return gRead && FindWindowA("#32768", nullptr) == nullptr; }));
    return gItems;
  }

  std::unique_ptr<TApplication> app_;
};

TEST_F(MainWindowMenuTest, TheMenuShowsTheScriptAndTheDrillCheckedAsTheShortcutsSet) {
  const struct {
    std::initializer_list<WORD> keys;  // pressed before the menu is opened; none at first
    std::vector<std::string_view> checked;
    std::string caption;
  } cases[] = {
      {{}, {"RomajiMI", "ReadMI", "NumbersMI", "NormalMI"}, Caption()},
      {{VK_CONTROL, '2'}, {"HiraganaMI", "ReadMI", "NumbersMI", "NormalMI"}, Caption()},
      {{VK_CONTROL, 'R'}, {"HiraganaMI", "WriteMI", "NumbersMI", "NormalMI"}, Caption("0 of 0 right")},
      {{VK_CONTROL, '3'}, {"KanjiMI", "WriteMI", "NumbersMI", "NormalMI"}, Caption("0 of 0 right")},
      {{VK_CONTROL, 'R'}, {"KanjiMI", "ReadMI", "NumbersMI", "NormalMI"}, Caption()},
      {{VK_CONTROL, '1'}, {"RomajiMI", "ReadMI", "NumbersMI", "NormalMI"}, Caption()},
  };
  for (const auto& c : cases) {
    const std::string& caption = c.caption;
    if (c.keys.size() > 0) {
      PressKeys(c.keys);
      ASSERT_TRUE(PumpUntil([&] { return VantuNumsForm->Caption() == caption; })) << VantuNumsForm->Caption();
    }
    // The menu is read after the shortcut's change: the caption shows the drill, the
    // menu the script, which has no other sign with no reading on show. Speaking is
    // off, and the two items that need it greyed.
    const std::vector<std::string> shown = ShownItems();
    EXPECT_EQ(shown, Expected({.Checked = c.checked, .Disabled = {"AgainMI", "ListenMI"}}))
        << "after " << c.keys.size() << " keys, caption " << caption;
  }
}

// Wine's SAPI offers one voice with no language: once Ctrl+T turns speaking on, the
// speech settles on no Japanese voice, the three items are greyed and unchecked, and a
// greyed line at the foot says why; Ctrl+T then does nothing, and the drill reads.
TEST_F(MainWindowMenuTest, SpeakingTurnedOnUnderWineGreysTheItemsWithTheReason) {
  PressKeys({VK_CONTROL, 'T'});
  ASSERT_TRUE(PumpUntil([] { return VantuNumsForm->Speech() != nullptr; })) << "Ctrl+T did not turn speaking on";
  ASSERT_TRUE(PumpUntil([] { return VantuNumsForm->Speech()->State() == TSpeechState::Unavailable; }))
      << "the speech did not settle on unavailable";
  EXPECT_EQ(ShownItems(), Expected({.Checked = {"RomajiMI", "ReadMI", "NumbersMI", "NormalMI"},
                                    .Disabled = {"SpeakMI", "AgainMI", "ListenMI"},
                                    .Reason = "No Japanese voice found"}));
  // Ctrl+T no longer takes, Ctrl+R still does, and the drill reads.
  PressKeys({VK_CONTROL, 'T'});
  PressKeys({VK_CONTROL, 'R'});
  ASSERT_TRUE(PumpUntil([] { return VantuNumsForm->Session().Writing(); }));
  EXPECT_FALSE(VantuNumsForm->SpeakMI->Checked);
  EXPECT_FALSE(VantuNumsForm->ResultLbl->Caption().empty()) << "the writing drill shows its asked reading";
}

}  // namespace
