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
#include "tests/support/WaitUntil.h"
#include "tests/win32/MenuInput.h"
#include "window/VantuNumMain.h"
#include "window/VantuNumSettings.h"

namespace {

// Processes messages until the condition holds.
bool PumpUntil(const std::function<bool()>& condition) {
  return WaitUntil(condition, [] { Application->ProcessMessages(0.01); });
}

// The items of the popup menu open in this thread, as DescribeItem writes them, read
// from a timer inside the menu's own loop (every 20 ms until it is open); the menu is
// then closed with Esc.
std::vector<std::string> gItems;
bool gRead = false;

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  if (gRead) return;
  const OpenMenu open = FindOpenMenu();
  if (open.menu == nullptr) return;
  for (int i = 0; i < GetMenuItemCount(open.menu); ++i) gItems.push_back(DescribeItem(open.menu, static_cast<UINT>(i)));
  gRead = true;
  KillTimer(nullptr, timer);
  PressInMenu(open.window, VK_ESCAPE);
}

// The speaking items while speaking is off: the two that need it greyed.
const std::vector<std::string> kSpeakingOff = {"-", "Speak readings\tCtrl+T", "Say it again\tCtrl+G|grayed",
                                               "Listen only\tCtrl+L|grayed"};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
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
    std::vector<std::string> items;
    const char* caption;
  } cases[] = {
      {{},
       {"Romaji\tCtrl+1|radio|checked", "Hiragana\tCtrl+2|radio", "Kanji\tCtrl+3|radio", "-",
        "Read the number\tCtrl+R|radio|checked", "Write the number\tCtrl+R|radio"},
       "Vantu - Numbers"},
      {{VK_CONTROL, '2'},
       {"Romaji\tCtrl+1|radio", "Hiragana\tCtrl+2|radio|checked", "Kanji\tCtrl+3|radio", "-",
        "Read the number\tCtrl+R|radio|checked", "Write the number\tCtrl+R|radio"},
       "Vantu - Numbers"},
      {{VK_CONTROL, 'R'},
       {"Romaji\tCtrl+1|radio", "Hiragana\tCtrl+2|radio|checked", "Kanji\tCtrl+3|radio", "-",
        "Read the number\tCtrl+R|radio", "Write the number\tCtrl+R|radio|checked"},
       "Vantu - Numbers - 0/0"},
      {{VK_CONTROL, '3'},
       {"Romaji\tCtrl+1|radio", "Hiragana\tCtrl+2|radio", "Kanji\tCtrl+3|radio|checked", "-",
        "Read the number\tCtrl+R|radio", "Write the number\tCtrl+R|radio|checked"},
       "Vantu - Numbers - 0/0"},
      {{VK_CONTROL, 'R'},
       {"Romaji\tCtrl+1|radio", "Hiragana\tCtrl+2|radio", "Kanji\tCtrl+3|radio|checked", "-",
        "Read the number\tCtrl+R|radio|checked", "Write the number\tCtrl+R|radio"},
       "Vantu - Numbers"},
      {{VK_CONTROL, '1'},
       {"Romaji\tCtrl+1|radio|checked", "Hiragana\tCtrl+2|radio", "Kanji\tCtrl+3|radio", "-",
        "Read the number\tCtrl+R|radio|checked", "Write the number\tCtrl+R|radio"},
       "Vantu - Numbers"},
  };
  for (const auto& c : cases) {
    const std::string caption = c.caption;
    if (c.keys.size() > 0) {
      PressKeys(c.keys);
      ASSERT_TRUE(PumpUntil([&] { return VantuNumsForm->Caption() == caption; })) << VantuNumsForm->Caption();
    }
    // The menu is read after the shortcut's change: the caption shows the drill, the
    // menu the script, which has no other sign with no reading on show.
    const std::vector<std::string> shown = ShownItems();
    EXPECT_EQ(shown, Joined(c.items, kSpeakingOff)) << "after " << c.keys.size() << " keys, caption " << caption;
  }
}

// Wine's SAPI offers one voice with no language: once Ctrl+T turns speaking on, the
// speech settles on no Japanese voice, the three items are greyed and unchecked, and a
// greyed line at the foot says why; Ctrl+T then does nothing, and the drill reads.
TEST_F(MainWindowMenuTest, SpeakingTurnedOnUnderWineGreysTheItemsWithTheReason) {
  const std::vector<std::string> readItems = {"Romaji\tCtrl+1|radio|checked", "Hiragana\tCtrl+2|radio",
                                              "Kanji\tCtrl+3|radio", "-", "Read the number\tCtrl+R|radio|checked",
                                              "Write the number\tCtrl+R|radio"};
  PressKeys({VK_CONTROL, 'T'});
  ASSERT_TRUE(PumpUntil([] { return VantuNumsForm->Speech() != nullptr; })) << "Ctrl+T did not turn speaking on";
  ASSERT_TRUE(PumpUntil([] { return VantuNumsForm->Speech()->State() == TSpeechState::Unavailable; }))
      << "the speech did not settle on unavailable";
  const std::vector<std::string> unavailable = {"-", "Speak readings\tCtrl+T|grayed", "Say it again\tCtrl+G|grayed",
                                                "Listen only\tCtrl+L|grayed", "No Japanese voice found|grayed"};
  EXPECT_EQ(ShownItems(), Joined(readItems, unavailable));
  // Ctrl+T no longer takes, Ctrl+R still does, and the drill reads.
  PressKeys({VK_CONTROL, 'T'});
  PressKeys({VK_CONTROL, 'R'});
  ASSERT_TRUE(PumpUntil([] { return VantuNumsForm->Session().Writing(); }));
  EXPECT_FALSE(VantuNumsForm->SpeakMI->Checked);
  EXPECT_FALSE(VantuNumsForm->ResultLbl->Caption().empty()) << "the writing drill shows its asked reading";
}

}  // namespace
