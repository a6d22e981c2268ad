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
    case TKey::F10:
      return text + "F10";
    case TKey::Menu:
      return text + "Menu";
    default:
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
      // Keys that make no shortcut, whatever is held.
      {TKey::Other, ssCtrl, std::nullopt},
      {TKey::F10, ssCtrl, std::nullopt},
      {TKey::Menu, ssCtrl, std::nullopt},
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
      {{'\0', ssCtrl}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortCutToText(c.input), c.expected) << "key '" << c.input.Key << "' shift " << c.input.Shift;
  }
}

}  // namespace
