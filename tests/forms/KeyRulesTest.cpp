// The form layer's keyboard rules, the same on every backend: a toolkit's key codes
// looked up in its table, which key pressed with which modifiers makes a menu
// shortcut, asks for the context menu, moves the focus or types a character, what
// keys do in an open menu, and how a shortcut is shown; and the menu's lines, radio
// groups in sub-menus, a label's lines, a window centred and a hint placed. Pure
// functions and items without a form, checked as tables.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Backend.h"
#include "forms/Menus.h"

namespace {

std::string Describe(TKey key, unsigned shift) {
  std::string text;
  if (shift & ssCtrl) text += "Ctrl+";
  if (shift & ssAlt) text += "Alt+";
  if (shift & ssShift) text += "Shift+";
  switch (key) {
    case TKey::Other:
      return text + "(other)";
    case TKey::Menu:
      return text + "Menu";
    default:
      if (const int n = FunctionKeyNumber(key); n != 0) return text + "F" + std::to_string(n);
      return text + static_cast<char>(key);
  }
}

TEST(KeyRules, KeyOfCharacterNamesLettersOfEitherCaseAndDigits) {
  const struct {
    char input;
    TKey expected;
  } cases[] = {
      {'a', KeyOfCharacter('A')},
      {'z', static_cast<TKey>('Z')},
      {'R', static_cast<TKey>('R')},
      {'0', static_cast<TKey>('0')},
      {'9', static_cast<TKey>('9')},
      {'+', TKey::Other},
      {' ', TKey::Other},
      {'\r', TKey::Other},
      {'\0', TKey::Other},
      {'@', TKey::Other},
      {'[', TKey::Other},
      {'`', TKey::Other},
      {'{', TKey::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyOfCharacter(c.input), c.expected) << "'" << c.input << "'";
}

TEST(KeyRules, FunctionKeysAreNumberedOneToTwelve) {
  const struct {
    int input;
    TKey expected;
  } cases[] = {
      {1, TKey::F1}, {10, TKey::F10}, {12, TKey::F12}, {0, TKey::Other}, {13, TKey::Other}, {-1, TKey::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FunctionKey(c.input), c.expected) << "F" << c.input;
    if (c.expected != TKey::Other) {
      EXPECT_EQ(FunctionKeyNumber(c.expected), c.input) << "F" << c.input;
    }
  }
  // Keys that are no function key have no number.
  for (const TKey key : {TKey::Other, TKey::Menu, KeyOfCharacter('A'), KeyOfCharacter('1')}) {
    EXPECT_EQ(FunctionKeyNumber(key), 0) << Describe(key, 0);
  }
}

TEST(KeyRules, ALetterOrDigitWithCtrlOrAltIsAShortcut) {
  const TKey r = KeyOfCharacter('r'), one = KeyOfCharacter('1');
  const struct {
    TKey key;
    unsigned shift;
    std::optional<TShortCut> expected;
  } cases[] = {
      {r, ssCtrl, TShortCut{'R', ssCtrl}},
      {one, ssCtrl, TShortCut{'1', ssCtrl}},
      {r, ssAlt, TShortCut{'R', ssAlt}},
      {r, ssCtrl | ssShift, TShortCut{'R', ssCtrl | ssShift}},
      {r, ssCtrl | ssAlt, TShortCut{'R', ssCtrl | ssAlt}},
      // Typed text, not a shortcut.
      {r, 0, std::nullopt},
      {r, ssShift, std::nullopt},
      // A function key is one alone too, and with any modifiers.
      {TKey::F1, 0, TShortCut{TKey::F1}},
      {TKey::F1, ssShift, TShortCut{TKey::F1, ssShift}},
      {TKey::F12, ssCtrl | ssAlt, TShortCut{TKey::F12, ssCtrl | ssAlt}},
      {TKey::F10, ssCtrl, TShortCut{TKey::F10, ssCtrl}},
      // Keys that make no shortcut, whatever is held.
      {TKey::Other, ssCtrl, std::nullopt},
      {TKey::Other, 0, std::nullopt},
      {TKey::Menu, ssCtrl, std::nullopt},
      {TKey::Menu, 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortCutOf(c.key, c.shift), c.expected) << Describe(c.key, c.shift);
}

TEST(KeyRules, TheMenuKeyAndShiftF10AloneAskForTheContextMenu) {
  const struct {
    TKey key;
    unsigned shift;
    bool expected;
  } cases[] = {
      {TKey::Menu, 0, true},
      {TKey::Menu, ssShift, true},
      {TKey::Menu, ssCtrl, true},
      {TKey::F10, ssShift, true},
      {TKey::F10, 0, false},  // the menu bar's key, not the context menu's
      {TKey::F10, ssShift | ssCtrl, false},
      {TKey::F10, ssShift | ssAlt, false},
      {TKey::F10, ssCtrl, false},
      {KeyOfCharacter('m'), ssShift, false},
      {TKey::Other, ssShift, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsContextMenuKey(c.key, c.shift), c.expected) << Describe(c.key, c.shift);
}

TEST(KeyRules, AShortcutShowsItsModifiersInOrderThenItsKey) {
  const struct {
    TShortCut input;
    const char* expected;
  } cases[] = {
      {{'1', ssCtrl}, "Ctrl+1"},
      {{'R', ssCtrl | ssShift}, "Ctrl+Shift+R"},
      {{'G', ssShift | ssAlt | ssCtrl}, "Ctrl+Alt+Shift+G"},
      {{'T', ssAlt}, "Alt+T"},
      {{'t', ssAlt}, "Alt+T"},  // a letter is shown in upper case, however it was given
      {{TKey::F1}, "F1"},
      {{TKey::F12, ssShift}, "Shift+F12"},
      {{TKey::F10, ssCtrl | ssShift}, "Ctrl+Shift+F10"},
      {{'\0', ssCtrl}, ""},
      {{TKey::Menu, ssCtrl}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortCutToText(c.input), c.expected)
        << Describe(c.input.Key, 0) << " (" << static_cast<int>(c.input.Key) << ") shift " << c.input.Shift;
  }
}

// ---- the keys as each toolkit codes them ----

TEST(KeyRules, AToolkitsCodeIsLookedUpInItsTableOfKeys) {
  // A toolkit whose letters start at 'a' and whose keys have codes of their own.
  TKeyCodes codes{.FirstLetter = 'a', .FirstDigit = '0', .Named = {}};
  for (size_t i = 0; i < kNamedKeys.size(); ++i) codes.Named[i] = 1000 + static_cast<int>(i);
  const struct {
    int code;
    TKey expected;
  } cases[] = {
      {'a', KeyOfCharacter('A')}, {'z', KeyOfCharacter('Z')}, {'0', KeyOfCharacter('0')},
      {'9', KeyOfCharacter('9')}, {'A', TKey::Other},  // the other case is no letter of this toolkit
      {'{', TKey::Other},         {'/', TKey::Other},         {1000, TKey::F1},
      {1011, TKey::F12},          {1012, TKey::Menu},         {1013, TKey::Tab},
      {1020, TKey::Down},         {999, TKey::Other},         {-1, TKey::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyOfCode(c.code, codes), c.expected) << c.code;
  // Every named key is found by its own code.
  for (size_t i = 0; i < kNamedKeys.size(); ++i) EXPECT_EQ(KeyOfCode(codes.Named[i], codes), kNamedKeys[i]) << i;
}

// ---- Tab, typed characters ----

TEST(KeyRules, TabAloneOrWithShiftMovesTheFocus) {
  const struct {
    TKey key;
    unsigned shift;
    bool expected;
  } cases[] = {
      {TKey::Tab, 0, true},      {TKey::Tab, ssShift, true},           {TKey::Tab, ssCtrl, false},
      {TKey::Tab, ssAlt, false}, {TKey::Tab, ssMeta, false},           {TKey::Tab, ssCtrl | ssShift, false},
      {TKey::Enter, 0, false},   {KeyOfCharacter('i'), ssCtrl, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTabKey(c.key, c.shift), c.expected) << Describe(c.key, c.shift);
}

TEST(KeyRules, AKeyHeldWithCtrlAltOrMetaTypesNothingButAltGrText) {
  const struct {
    unsigned char code;
    unsigned shift;
    char expected;
  } cases[] = {
      {'a', 0, 'a'},
      {'A', ssShift, 'A'},
      {'\r', 0, '\r'},
      {0x1B, 0, '\x1b'},
      {'\b', 0, '\b'},
      {'\t', 0, '\0'},  // Tab moves the focus
      {127, 0, '\0'},   // Delete edits
      {0x01, 0, '\0'},  // other control codes
      // A shortcut: Ctrl, Alt or Meta alone.
      {'a', ssCtrl, '\0'},
      {'1', ssAlt, '\0'},
      {'a', ssMeta, '\0'},
      {'\r', ssCtrl, '\0'},
      {0x12, ssCtrl, '\0'},  // Ctrl+R as the system types it
      {0x1B, ssCtrl, '\0'},  // Ctrl+[ types Esc's code on Windows
      // Ctrl and Alt together are AltGr: its printable characters are text.
      {'@', ssCtrl | ssAlt, '@'},
      {0xE2, ssCtrl | ssAlt | ssShift, '\xe2'},
      {'\r', ssCtrl | ssAlt, '\0'},
      {'@', ssCtrl | ssAlt | ssMeta, '\0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Native::TypedCharacter(c.code, c.shift), c.expected) << static_cast<int>(c.code) << " shift " << c.shift;
  }
}

// ---- the keys of an open menu ----

TEST(KeyRules, InAnOpenMenuTheKeysMoveOpenGoBackAndChooseAsTheDesktopsDo) {
  const TMenuPlace top{0, false}, topOnSub{0, true}, inSub{1, false}, inSubOnSub{1, true};
  const struct {
    const char* name;
    TKey key;
    unsigned shift;
    TMenuPlace place;
    TMenuKey expected;
  } cases[] = {
      {"Up", TKey::Up, 0, top, TMenuKey::Previous},
      {"Down in a sub-menu", TKey::Down, 0, inSub, TMenuKey::Next},
      {"Tab", TKey::Tab, 0, top, TMenuKey::Next},
      {"Shift+Tab", TKey::Tab, ssShift, inSub, TMenuKey::Previous},
      {"Right on a sub-menu's line", TKey::Right, 0, topOnSub, TMenuKey::Open},
      {"Right on a sub-menu's line in a sub-menu", TKey::Right, 0, inSubOnSub, TMenuKey::Open},
      {"Right on another line", TKey::Right, 0, top, TMenuKey::Ignore},
      {"Enter on a sub-menu's line", TKey::Enter, 0, topOnSub, TMenuKey::Open},
      {"Enter on another line", TKey::Enter, 0, inSub, TMenuKey::Choose},
      {"Space on a sub-menu's line", TKey::Space, 0, topOnSub, TMenuKey::Open},
      {"Space on another line", TKey::Space, 0, top, TMenuKey::Choose},
      {"Left in a sub-menu", TKey::Left, 0, inSub, TMenuKey::Back},
      {"Left in the menu itself", TKey::Left, 0, topOnSub, TMenuKey::Ignore},
      {"Esc in a sub-menu", TKey::Escape, 0, inSubOnSub, TMenuKey::Back},
      {"Esc in the menu itself", TKey::Escape, 0, topOnSub, TMenuKey::Close},
      {"a letter", KeyOfCharacter('k'), 0, top, TMenuKey::Ignore},
      {"the context-menu key", TKey::Menu, 0, inSub, TMenuKey::Ignore},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuKeyOf(c.key, c.shift, c.place), c.expected) << c.name;
}

// ---- menu items and the lines a menu shows ----

// A line as a test reads it: "Caption\tShortCut|radio|checked|grayed #Id", a
// sub-menu's lines in braces after it, "-" after a line with a separator below.
std::string Describe(const std::vector<TMenuLine>& lines) {
  std::string text;
  for (const TMenuLine& line : lines) {
    if (!text.empty()) text += "; ";
    text += line.Caption;
    if (!line.ShortCut.empty()) text += "\t" + line.ShortCut;
    if (line.Mark == TMenuLine::TMark::Radio) text += "|radio";
    if (line.Mark == TMenuLine::TMark::Check) text += "|check";
    if (line.Checked) text += "|checked";
    if (!line.Enabled) text += "|grayed";
    text += " #" + std::to_string(line.Id);
    if (line.IsSubMenu()) text += " {" + Describe(line.Items) + "}";
    if (line.LineBelow) text += "; -";
  }
  return text;
}

// Live items made from rows, as a form makes its menu's.
std::vector<std::unique_ptr<TMenuItem>> ItemsOf(std::span<const TMenuItemDef> rows) {
  std::vector<std::unique_ptr<TMenuItem>> items;
  for (const TMenuItemDef& row : rows) items.push_back(std::make_unique<TMenuItem>(row));
  return items;
}

TEST(MenuLines, SeparatorsStandOnlyBetweenShownLinesAndSubMenusNest) {
  const TMenuItemDef onlyHidden[] = {{.Name = "H", .Caption = "Hidden", .Visible = false}};
  const TMenuItemDef inner[] = {
      {.Name = "S0", .Caption = "-"},
      {.Name = "A", .Caption = "A", .ShortCut = {'1', ssCtrl}, .RadioItem = true, .Checked = true},
      {.Name = "S1", .Caption = "-"},
      {.Name = "S2", .Caption = "-"},
      {.Name = "B", .Caption = "B", .AutoCheck = true},
  };
  const TMenuItemDef rows[] = {
      {.Name = "S3", .Caption = "-"},
      {.Name = "C", .Caption = "Command", .ShortCut = {TKey::F1}},
      {.Name = "S4", .Caption = "-"},
      {.Name = "X", .Caption = "Hidden", .Visible = false},
      {.Name = "Sub", .Caption = "Sub", .Items = inner},
      {.Name = "Empty", .Caption = "Empty", .Items = onlyHidden},
      {.Name = "Off", .Caption = "Off", .Enabled = false, .Items = inner},
      {.Name = "S5", .Caption = "-"},
  };
  const auto items = ItemsOf(rows);
  std::vector<TMenuItem*> chosen;
  const std::vector<TMenuLine> lines = MenuLines(items, chosen);
  EXPECT_EQ(Describe(lines),
            "Command\tF1 #0; -; "
            "Sub #1 {A\tCtrl+1|radio|checked #2; -; B|check #3}; "
            "Off|grayed #5 {A\tCtrl+1|radio|checked #6; -; B|check #7}");
  // Each Id names the item its line stands for.
  const std::vector<std::string> names = {"C", "Sub", "A", "B", "Empty", "Off", "A", "B"};
  ASSERT_EQ(chosen.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(chosen[i]->Name, names[i]) << i;
  EXPECT_EQ(chosen[6], items[6]->Items()[1].get());
}

TEST(MenuLines, RadioItemsExcludeOnlyTheirGroupInTheirOwnMenu) {
  const TMenuItemDef scripts[] = {
      {.Name = "Romaji", .Caption = "Romaji", .GroupIndex = 1, .RadioItem = true, .AutoCheck = true, .Checked = true},
      {.Name = "Kana", .Caption = "Kana", .GroupIndex = 1, .RadioItem = true, .AutoCheck = true},
      {.Name = "Other", .Caption = "Other", .GroupIndex = 2, .RadioItem = true, .Checked = true},
  };
  const TMenuItemDef rows[] = {
      {.Name = "Top", .Caption = "Top", .GroupIndex = 1, .RadioItem = true, .Checked = true},
      {.Name = "Scripts", .Caption = "Scripts", .Items = scripts},
  };
  auto items = ItemsOf(rows);
  TMenuItem& top = *items[0];
  TMenuItem& sub = *items[1];
  TMenuItem& romaji = *sub.Items()[0];
  TMenuItem& kana = *sub.Items()[1];
  EXPECT_EQ(kana.Parent(), &sub);
  EXPECT_EQ(sub.Parent(), nullptr);
  int clicks = 0;
  sub.OnClick = [&](TObject*) { ++clicks; };
  kana.OnClick = [&](TObject*) { ++clicks; };

  kana.Click();
  EXPECT_TRUE(kana.Checked);
  EXPECT_FALSE(romaji.Checked);
  EXPECT_TRUE(sub.Items()[2]->Checked) << "another group of the same menu";
  EXPECT_TRUE(top.Checked) << "the same group index in the menu above";
  EXPECT_EQ(clicks, 1);
  sub.Click();
  EXPECT_EQ(clicks, 1) << "a sub-menu's line is never chosen itself";
}

TEST(MenuLines, TextLinesAndCentring) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(TextLines(""), Lines{""});
  EXPECT_EQ(TextLines("one"), Lines{"one"});
  EXPECT_EQ(TextLines("one\ntwo"), (Lines{"one", "two"}));
  EXPECT_EQ(TextLines("one\n\ntwo"), (Lines{"one", "", "two"}));
  EXPECT_EQ(TextLines("one\n"), Lines{"one"}) << "a line end at the end starts no line";
  const TRect screen{100, 50, 1024, 768};
  const struct {
    int width, height, left, top;
  } cases[] = {{200, 100, 512, 384}, {201, 101, 511, 383}, {1024, 768, 100, 50}, {1100, 800, 62, 34}};
  for (const auto& c : cases) {
    const TRect placed = CentredIn(screen, c.width, c.height);
    EXPECT_EQ(placed.Left, c.left) << c.width;
    EXPECT_EQ(placed.Top, c.top) << c.height;
    EXPECT_EQ(placed.Width, c.width);
    EXPECT_EQ(placed.Height, c.height);
  }
}

// A hint by the pointer: below it, moved left at the screen's right edge, above it at
// the screen's foot; moved down (or, with no room below, up) past every caption it
// would cover; on the screen the pointer is on, whole, whatever the resolution.
TEST(HintPlace, OnTheScreenAndClearOfTheCaptions) {
  const TRect screen{0, 0, 1280, 1024};
  struct Case {
    const char* name;
    TRect screen;
    int x, y, width, height;
    std::vector<TRect> captions;
    int ppi;
    TRect placed;
  };
  // clang-format off
  const Case cases[] = {
      {"below the pointer", screen, 500, 400, 300, 20, {}, 96, {500, 420, 300, 20}},
      {"at the right edge", screen, 1200, 400, 300, 20, {}, 96, {980, 420, 300, 20}},
      {"wider than the screen", screen, 100, 400, 1500, 20, {}, 96, {0, 420, 1280, 20}},
      {"at the foot", screen, 500, 1000, 300, 20, {}, 96, {500, 976, 300, 20}},
      {"in the corner", screen, 1279, 1023, 300, 20, {}, 96, {980, 999, 300, 20}},
      {"a caption beside, not under", screen, 500, 400, 300, 20, {{100, 410, 200, 16}}, 96, {500, 420, 300, 20}},
      {"a caption just above it", screen, 500, 400, 300, 20, {{450, 404, 200, 16}}, 96, {500, 420, 300, 20}},
      {"below a caption", screen, 500, 400, 300, 20, {{450, 410, 200, 16}}, 96, {500, 428, 300, 20}},
      {"below two captions", screen, 500, 400, 300, 20, {{600, 430, 100, 16}, {450, 410, 200, 16}}, 96,
       {500, 448, 300, 20}},
      {"no room below the caption: above the pointer", screen, 500, 980, 300, 20, {{450, 990, 200, 30}}, 96,
       {500, 956, 300, 20}},
      {"above the pointer and a caption", screen, 500, 980, 300, 20, {{450, 990, 200, 30}, {450, 950, 200, 16}}, 96,
       {500, 928, 300, 20}},
      {"neither fits: on the screen", {0, 0, 800, 100}, 10, 50, 300, 20, {{0, 0, 800, 100}}, 96, {10, 0, 300, 20}},
      {"at 192 ppi", screen, 500, 400, 600, 40, {}, 192, {500, 440, 600, 40}},
      {"at 192 ppi, at the foot", screen, 500, 1000, 600, 40, {}, 192, {500, 952, 600, 40}},
      {"at 192 ppi, below a caption", screen, 500, 400, 600, 40, {{450, 430, 200, 32}}, 192, {500, 466, 600, 40}},
      {"on a second screen", {1280, 0, 1024, 768}, 2250, 100, 300, 20, {}, 96, {2004, 120, 300, 20}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TRect placed = PlaceHint(c.screen, c.x, c.y, c.width, c.height, c.captions, c.ppi);
    EXPECT_EQ(placed.Left, c.placed.Left);
    EXPECT_EQ(placed.Top, c.placed.Top);
    EXPECT_EQ(placed.Width, c.placed.Width);
    EXPECT_EQ(placed.Height, c.placed.Height);
  }
}

}  // namespace
