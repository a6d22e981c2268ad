// The user's documents follow the context menu: every item of the window's menu is
// named with its shortcut in the manual page (a tagged paragraph "Caption (Shortcut)")
// and in the help box (a row whose key is the shortcut and whose text names the item).
// A menu item added without its documentation fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Menus.h"
#include "window/VantuNumDefinition.h"
#include "drill/Texts.h"

namespace {

// The menu's items as the user sees them: caption and shortcut text (separators and
// the line that only says why speaking is unavailable left out).
struct ShownItem {
  std::string Caption;
  std::string ShortCut;
};

// The items that are chosen, at any depth; a sub-menu's line is a heading of its own.
void AddItems(std::span<const TMenuItemDef> rows, std::vector<ShownItem>& items) {
  for (const TMenuItemDef& row : rows) {
    if (!row.Items.empty()) {
      AddItems(row.Items, items);
    } else if (!row.Caption.empty() && row.Caption != "-") {
      items.push_back({std::string(row.Caption), ShortCutToText(row.ShortCut)});
    }
  }
}
std::vector<ShownItem> MenuItems() {
  std::vector<ShownItem> items;
  AddItems(VantuNumsFormDefinition().PopupMenu, items);
  return items;
}

// The captions of the lines that open the menu's sub-menus.
std::vector<std::string> SubMenus() {
  std::vector<std::string> captions;
  for (const TMenuItemDef& row : VantuNumsFormDefinition().PopupMenu) {
    if (!row.Items.empty()) captions.emplace_back(row.Caption);
  }
  return captions;
}

// roff's text as it reads: escapes of the hyphen, quote and zero-width space undone;
// a font macro's arguments (words, or quoted with their blanks) joined as it joins
// them: with a blank (.B, .I) or without (.BR, .IR and the other alternating ones).
std::string PlainText(std::string line) {
  const std::pair<std::string_view, std::string_view> escapes[] = {{"\\-", "-"}, {"\\&", ""}};
  for (const auto& [escape, plain] : escapes) {
    for (size_t at; (at = line.find(escape)) != std::string::npos;) line.replace(at, escape.size(), plain);
  }
  if (!line.starts_with(".")) return line;
  const size_t space = std::min(line.find(' '), line.size());
  const bool alternating = space == 3;  // .BR, .RB, .IR, .RI, .BI, .IB
  std::vector<std::string> arguments;
  for (size_t at = space; at < line.size();) {
    if (line[at] == ' ') {
      ++at;
    } else if (line[at] == '"') {
      const size_t end = std::min(line.find('"', at + 1), line.size());
      arguments.push_back(line.substr(at + 1, end - at - 1));
      at = end + 1;
    } else {
      const size_t end = std::min(line.find(' ', at), line.size());
      arguments.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  std::string text;
  for (const std::string& argument : arguments) {
    if (!alternating && !text.empty()) text += ' ';
    text += argument;
  }
  for (size_t at; (at = text.find("\\(dq")) != std::string::npos;) text.replace(at, 4, "\"");
  return text;
}

// The manual page's sub-section headings (".SS Heading"), in order.
std::vector<std::string> ManPageSubSections(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> headings;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(".SS ")) headings.push_back(PlainText(line.substr(4)));
  }
  return headings;
}

// The tags of the manual page's tagged paragraphs: the line after each ".TP", and after
// each ".TQ" (a further tag of the same paragraph).
std::vector<std::string> ManPageTags(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> tags;
  bool tagNext = false;
  for (std::string line; std::getline(file, line);) {
    if (tagNext) tags.push_back(PlainText(line));
    tagNext = line == ".TP" || line == ".TQ";
  }
  return tags;
}

TEST(MenuInTheManPage, EveryItemIsATagWithItsShortcut) {
  const std::vector<std::string> tags = ManPageTags(VANTUNUM_MAN_PAGE);
  ASSERT_FALSE(tags.empty()) << "no tagged paragraphs read from " << VANTUNUM_MAN_PAGE;
  const std::vector<ShownItem> items = MenuItems();
  ASSERT_FALSE(items.empty());
  for (const ShownItem& item : items) {
    const std::string expected = item.ShortCut.empty() ? item.Caption : item.Caption + " (" + item.ShortCut + ")";
    EXPECT_NE(std::find(tags.begin(), tags.end(), expected), tags.end())
        << "the manual page has no paragraph tagged \"" << expected << "\"";
  }
}

// The menu's section has a sub-section for each sub-menu, named as it is and in its
// order, so the page reads as the menu shows.
TEST(MenuInTheManPage, EverySubMenuIsASubSectionInItsOrder) {
  const std::vector<std::string> headings = ManPageSubSections(VANTUNUM_MAN_PAGE);
  const std::vector<std::string> subMenus = SubMenus();
  ASSERT_FALSE(subMenus.empty());
  std::vector<std::string> named;
  for (const std::string& heading : headings) {
    if (std::find(subMenus.begin(), subMenus.end(), heading) != subMenus.end()) named.push_back(heading);
  }
  EXPECT_EQ(named, subMenus) << "the manual page's sub-sections do not name the sub-menus in order";
}

// The caption as the help names it: without the dots that say the item opens a box.
std::string Named(std::string caption) {
  if (caption.ends_with("...")) caption.resize(caption.size() - 3);
  return caption;
}

TEST(MenuInTheHelp, EveryItemIsNamedInTheRowOfItsShortcut) {
  for (const ShownItem& item : MenuItems()) {
    bool found = false;
    for (const std::string_view line : HelpLines()) {
      const size_t tab = line.find('\t');
      if (tab == std::string_view::npos) continue;
      // An item without a shortcut is named in any row.
      const bool keyMatches = item.ShortCut.empty() || line.substr(0, tab) == item.ShortCut;
      found = found || (keyMatches && line.substr(tab + 1).find(Named(item.Caption)) != std::string_view::npos);
    }
    EXPECT_TRUE(found) << "no row of the help reads \"" << (item.ShortCut.empty() ? "..." : item.ShortCut)
                       << "<TAB>... " << Named(item.Caption) << " ...\"";
  }
}

// The checks above would pass on empty documents if the readers found nothing: they
// find what is there, and miss what is not.
TEST(MenuInTheManPage, TheReaderFindsTagsAsWritten) {
  const struct {
    std::string input, expected;
  } cases[] = {
      {".BR Romaji \" (Ctrl+1)\"", "Romaji (Ctrl+1)"},
      {".BR \"Keys and modes...\" \" (F1)\"", "Keys and modes... (F1)"},
      {".B Shift+F10, Menu", "Shift+F10, Menu"},
      {".B \"Up, Down\"  Home", "Up, Down Home"},
      {".BR \"LanguageDefaultModule \\(dqja\\(dq\" .", "LanguageDefaultModule \"ja\"."},
      {"spd\\-say", "spd-say"},
      {".I ~/.config/speech\\-dispatcher/speechd.conf", "~/.config/speech-dispatcher/speechd.conf"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainText(c.input), c.expected) << c.input;
}

}  // namespace
