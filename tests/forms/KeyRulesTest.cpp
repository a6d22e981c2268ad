// The form layer's keyboard rules, the same on every backend: which key pressed with
// which modifiers makes a menu shortcut, which asks for the context menu, and how a
// shortcut is shown. Pure functions, checked as tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>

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

}  // namespace
