// The shape of the tables of times, dates and counters: the forms a unit (時, 分, 月, 日) or a counter (本, 人, ...)
// takes after the last word of the count before it. Internal to reading/: users include reading/NumberReading.h.
//
// A count is read place by place with the number reading's words (reading/ScriptWords.h); only
// its last word, the word of its lowest place that is not zero, meets the unit, and that is
// where the sound changes happen: 1 ichi + hon is ip-pon, and so is the ichi of 21 (ni-juu
// ip-pon), while 100 hyaku + hon is hyap-pon and 1000 sen + hon is sen-bon. So a table gives, in
// each script, the last word together with the unit for each way a count can end, and the
// counts that have a word of their own (ひとり, はたち, ついたち), which no rule makes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace reading_units {

// One word as a table lists it: its standard form, then up to two forms commonly accepted
// beside it (empty when there are fewer): {"shichi-ji", "nana-ji"}.
struct Word {
  std::string_view standard;
  std::string_view accepted = {};
  std::string_view alsoAccepted = {};

  // The number of forms, the standard one included.
  constexpr std::size_t FormCount() const { return 1 + (accepted.empty() ? 0 : 1) + (alsoAccepted.empty() ? 0 : 1); }
  // Form 0 is the standard one; 1 and 2 the accepted ones.
  constexpr std::string_view Form(std::size_t index) const {
    return index == 0 ? standard : index == 1 ? accepted : alsoAccepted;
  }
};

// How the unit changes a hundreds or thousands word that ends a count: the ending `from` is
// taken off that word and `to` put in its place. hyaku + hon: {"ku", "p-pon"} gives hyap-pon;
// sen + hon: {"", "-bon"} gives sen-bon. Every hundreds (or thousands) word of the script must
// end in `from`; the reader checks that when it is compiled.
struct Ending {
  std::string_view from;
  Word to;
};

// The unit with the count's last word, in one script, for each way a count can end.
struct UnitWords {
  std::array<Word, 9> units;  // ends in the units digit 1 to 9: that digit's word with the unit ("ip-pon")
  Word ten;                   // ends in the tens place: the word of ten with the unit ("jup-pon"); a
                              // multiplier stays before it as in the number reading ("ni-jup-pon")
  Ending hundred;             // ends in the hundreds place (100, 2300, ...)
  Ending thousand;            // ends in the thousands place (1000, 3000, ...)
};

// A count read as a word of its own in every script, whatever the rules above would give.
struct WholeCount {
  int count;
  Word romaji;
  Word hiragana;
  Word kanji;
};

// The families of sound changes a counter belongs to, for a list of counters by family; a counter
// can be in more than one (本 is AfterN and SmallTsu). reading/CounterTable.h says which is which.
enum class Family : unsigned {
  None = 0,
  // The count's words as they are: ろくまい, はちまい, ひゃくまい.
  NoChange = 1U << 0,
  // A small tsu doubles the counter's first sound: いっさつ, ろっぽん, ひゃっこ.
  SmallTsu = 1U << 1,
  // The first sound voiced or made p after ん: さんぼん, さんがい, さんぱく, せんぼん.
  AfterN = 1U << 2,
  // The native counts: ひとつ, ひとり, ふつか, ひとはこ.
  Native = 1U << 3,
  // Words no rule makes: はたち, よにん, くじかん.
  Special = 1U << 4,
};

constexpr Family operator|(Family a, Family b) {
  return static_cast<Family>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A unit or counter: its words in romaji and hiragana, the kanji written after the count's
// kanji (no sound change is written in kanji, so no table is needed there), and its counts
// with words of their own. A counter also says how it is read alone, what it counts and its
// families; the units of times and dates leave those empty.
struct Unit {
  std::string_view text;  // as typed after the count ("本"); empty for the units of times and dates
  int most;               // the highest count read
  UnitWords romaji;
  UnitWords hiragana;
  Word kanji;
  std::span<const WholeCount> whole;
  std::string_view kana = {};    // the counter read alone, in hiragana ("ほん")
  std::string_view counts = {};  // what it counts, in a few English words
  Family families = Family::None;
};

}  // namespace reading_units
