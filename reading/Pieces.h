// A reading taken apart into the words where a sound change or a word of its own was applied, for telling a learner
// which change they missed ("ひゃく becomes びゃく after さん: さんびゃく"). The rules are those the reading itself
// used (reading/Words.h and its tables), never a second list. Internal to reading/ and its tests: the rest of the
// program has what it needs of the pieces through reading/Reading.h (SoundChanges, MissedSoundChanges).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reading/Reading.h"
#include "reading/Words.h"

namespace reading {

// A form of a word that is not right but near it, and the rule it misses (without its example), in both scripts:
// 300本 さんびゃくほん, "びゃく becomes びゃっ before ぽん, and ほん becomes ぽん".
struct NearMiss {
  std::string hiragana;
  std::string romaji;
  std::string rule;
  std::string ruleRomaji;
};

// One word of a reading (with what follows it, when that changed too: いっぽん, よじ, いっせんまん).
struct ReadingPiece {
  std::size_t hiraganaAt;  // where it stands in ReadingPieces::hiragana, in bytes
  std::size_t hiraganaSize;
  std::size_t romajiAt;  // and in ReadingPieces::romaji
  std::size_t romajiSize;
  std::string hiragana;                       // its standard form: さんびゃく
  std::string romaji;                         // san-byaku
  std::vector<std::string> acceptedHiragana;  // its other accepted forms, in the reading's order
  std::vector<std::string> acceptedRomaji;
  // Forms as right that the reading does not show (a number's しち beside なな, せんまん beside いっせんまん): right
  // to the judge of a said reading, not among ReadNumberText's accepted readings.
  std::vector<std::string> alsoRightHiragana = {};
  std::vector<std::string> alsoRightRomaji = {};
  std::string undoneHiragana;     // the form with the change undone: さんひゃく
  std::string undoneRomaji;       // san-hyaku
  Change change;                  // the kind of rule; NoChange for a word listed only for its accepted forms
  std::string description;        // for the learner: "ひゃく becomes びゃく after さん: さんびゃく"
  std::string descriptionRomaji;  // the same in romaji: "hyaku becomes byaku after san: san-byaku"
  std::string_view source;        // where the form comes from, as the tables cite it ("" for the rules of counting)
  std::vector<NearMiss> nearMisses = {};  // besides the undone form
};

struct ReadingPieces {
  ReadingOutcome::Kind kind;
  std::string hiragana;  // the standard reading, as ReadNumberText gives it in each script
  std::string romaji;
  std::vector<ReadingPiece> pieces;  // in the order they stand
};

// Reads `text` of `topic` into its pieces. A refusal has the refusal's kind, empty readings and no pieces.
[[nodiscard]] ReadingPieces ReadPieces(std::string_view text, Topic topic);

// What a kind of rule is, in a few words for the learner ("voicing after ん").
[[nodiscard]] std::string_view DescribeChange(Change change);

}  // namespace reading
