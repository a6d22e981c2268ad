// The help box's lines: the window's keys, then a row for each drill, script and topic
// from their tables, then speaking.
#include <string>
#include <utility>
#include <vector>

#include "drill/Choices.h"
#include "drill/Texts.h"
#include "drill/Topics.h"

namespace {

std::string Row(char shortCut, std::string_view text) {
  std::string row = "Ctrl+";
  row += shortCut;
  row += '\t';
  row += text;
  return row;
}

}  // namespace

std::vector<std::string> HelpLines() {
  std::vector<std::string> lines(std::begin(kHelpWindowLines), std::end(kHelpWindowLines));
  // A gap, the heading, then a row for each of the table's rows.
  const auto group = [&lines](std::string_view heading, const auto& table) {
    lines.emplace_back();
    lines.emplace_back(heading);
    for (const auto& row : table) lines.push_back(Row(row.ShortCut, row.HelpText));
  };
  group(kHelpDrillsHeading, kDrills);
  group(kHelpScriptsHeading, kScripts);
  group(kHelpTopicsHeading, kTopics);
  lines.emplace_back();
  lines.insert(lines.end(), std::begin(kHelpSpeakingLines), std::end(kHelpSpeakingLines));
  // "Slow, Normal or Fast: how fast ..."
  std::string speeds(kHelpSpeedsKey);
  speeds += '\t';
  for (size_t i = 0; i < kSpeeds.size(); ++i) {
    if (i != 0) speeds += i + 1 == kSpeeds.size() ? " or " : ", ";
    speeds += kSpeeds[i].Caption;
  }
  speeds += kHelpSpeedsText;
  lines.push_back(std::move(speeds));
  return lines;
}
