// The help box's lines: the window's keys, then a row for each drill, script and topic
// from their tables, then speaking.
#include <string>
#include <vector>

#include "drill/Choices.h"
#include "drill/Texts.h"
#include "drill/Topics.h"

namespace {

std::string Row(char shortCut, std::string_view text) {
  return "Ctrl+" + std::string(1, shortCut) + "\t" + std::string(text);
}

}  // namespace

std::vector<std::string> HelpLines() {
  std::vector<std::string> lines(std::begin(kHelpWindowLines), std::end(kHelpWindowLines));
  lines.emplace_back();
  lines.emplace_back(kHelpDrillsHeading);
  for (const TDrillRow& drill : kDrills) lines.push_back(Row(drill.ShortCut, drill.HelpText));
  lines.emplace_back();
  lines.emplace_back(kHelpScriptsHeading);
  for (const TScriptRow& script : kScripts) lines.push_back(Row(script.ShortCut, script.HelpText));
  lines.emplace_back();
  lines.emplace_back(kHelpTopicsHeading);
  for (const TTopicRow& topic : kTopics) lines.push_back(Row(topic.ShortCut, topic.HelpText));
  lines.emplace_back();
  lines.insert(lines.end(), std::begin(kHelpSpeakingLines), std::end(kHelpSpeakingLines));
  // "Slow, Normal or Fast: how fast ..."
  std::string speeds = std::string(kHelpSpeedsKey) + "\t";
  for (size_t i = 0; i < kSpeeds.size(); ++i) {
    speeds += std::string(i == 0 ? "" : i + 1 == kSpeeds.size() ? " or " : ", ") + std::string(kSpeeds[i].Caption);
  }
  lines.push_back(speeds + std::string(kHelpSpeedsText));
  return lines;
}
