// The drill's other axes, one table each: the scripts of the readings, the drills and the
// speeds of speaking. The context menu's items, the session's choices and what the window
// shows of them come from these rows.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "drill/Texts.h"
#include "reading/Reading.h"
#include "speech/Speech.h"

struct TScriptRow {
  reading::Script Id;
  // The context menu's item: its name (for tools that inspect the menu), caption and
  // shortcut (with Ctrl); the help box's text of it, after the shortcut.
  std::string_view MenuName;
  std::string_view Caption;
  char ShortCut;
  std::string_view HelpText;
  // Whether readings in it are drawn in the Japanese font.
  bool Japanese;
  // The script the say-it drill shows the expected reading in (kanji would repeat the number).
  reading::Script Said;
};

inline constexpr std::array<TScriptRow, 3> kScripts = {{
    {reading::Script::Romaji, "RomajiMI", "Romaji", '1', "Romaji", false, reading::Script::Romaji},
    {reading::Script::Hiragana, "HiraganaMI", "Hiragana", '2', "Hiragana", true, reading::Script::Hiragana},
    {reading::Script::Kanji, "KanjiMI", "Kanji", '3', "Kanji", true, reading::Script::Hiragana},
}};

enum class TDrillMode { Read, Write, Say };

struct TDrillRow {
  TDrillMode Id;
  std::string_view MenuName;
  std::string_view Caption;
  char ShortCut;  // Ctrl+R, shared by reading and writing, switches between them
  std::string_view HelpText;
  // The captions over the field and the reading, and the window's hint, while the drill
  // runs; empty for the window's own.
  std::string_view FieldCaption;
  std::string_view ReadingCaption;
  std::string_view Hint;
  // The field as the window defines it (its place, width and font), as the reading drill has it.
  bool FieldAsDesigned;
  // The answer is a reading typed in letters or kana: the field takes text, stands wide and fits its
  // font to the answer, and the verdict wraps on the help line.
  bool TypesReading;
};

inline constexpr std::array<TDrillRow, 3> kDrills = {{
    {TDrillMode::Read, "ReadMI", "Read the number", 'R', "Read the number: say it, Enter shows its reading", {}, {},
     {}, true, false},
    {TDrillMode::Write, "WriteMI", "Write the number", 'R', "Write the number: a reading is shown, type its number",
     kWriteFieldCaption, kWriteReadingCaption, kWriteHint, false, false},
    {TDrillMode::Say, "SayMI", "Say the number", 'Y',
     "Say the number: a number is shown, type its reading in romaji or kana", kSayFieldCaption, kSayReadingCaption,
     kSayHint, false, true},
}};

struct TSpeedRow {
  TSpeechRate Id;
  std::string_view MenuName;
  std::string_view Caption;
};

inline constexpr std::array<TSpeedRow, 3> kSpeeds = {{
    {TSpeechRate::Slow, "SlowMI", "Slow"},
    {TSpeechRate::Normal, "NormalMI", "Normal"},
    {TSpeechRate::Fast, "FastMI", "Fast"},
}};

// What the drill starts with.
inline constexpr reading::Script kStartScript = reading::Script::Romaji;
inline constexpr TDrillMode kStartMode = TDrillMode::Read;
inline constexpr TSpeechRate kStartRate = TSpeechRate::Normal;

// The row of each, by what it stands for.
template <class Row, size_t N, class Id>
constexpr const Row& RowOf(const std::array<Row, N>& table, Id id) {
  for (const Row& row : table) {
    if (row.Id == id) return row;
  }
  return table.front();
}
constexpr const TScriptRow& ScriptRow(reading::Script script) { return RowOf(kScripts, script); }
constexpr const TDrillRow& DrillRow(TDrillMode mode) { return RowOf(kDrills, mode); }
