// Thousands of random key presses (digits, letters, Enter, Backspace, Tab) against
// the real program, each message box closed as it opens. The program must stay
// alive and answer, its memory must not grow once warmed up, and what it shows must
// agree with a model of the drill kept by the driver: a reading is on screen only
// after an Enter that read.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/ProgramDriver.h"

namespace {

using namespace ProgramDriver;
using Clock = std::chrono::steady_clock;

// Seeded, so a failing run can be repeated: VANTUNUM_LOAD_SEED=N.
unsigned Seed() {
  const char* seed = std::getenv("VANTUNUM_LOAD_SEED");
  return seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20240611u;
}

constexpr int kPresses = 5000;
// Presses before the memory baseline is taken: by then every path (readings of
// every length, both boxes, draws) has run many times and the toolkit's caches
// (glyphs, the box's fonts) are filled.
constexpr int kWarmUpPresses = 600;
constexpr int kMemorySampleEvery = 100;
// The growth allowed after warm-up. The resident size moves by a few pages as the
// allocator reuses memory (4 to 16 KiB over a whole run here); a program that
// leaked 200 bytes on each key its number field handles went past 256 KiB before
// the run's end.
constexpr long kGrowthKiB = 256;
// The whole run's bound: some ten times the slowest run seen here (9 to 25 s).
constexpr double kRunSeconds = 240;
constexpr double kStepSeconds = kWaitSeconds;

// AddressSanitizer holds freed memory back in quarantine (up to 256 MiB), so the
// resident size grows by design there; leaks in that build are LeakSanitizer's to find.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSizeMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentSizeMeaningful = false;
#else
constexpr bool kResidentSizeMeaningful = true;
#endif
#else
constexpr bool kResidentSizeMeaningful = true;
#endif

enum class Outcome { Reading, NotANumber, TooLarge };

// What Enter on the field's text should give, for text of digits only (all that
// typing can put in the field): nothing is not a number; a value over 99999,
// however many digits, is too large.
Outcome Expected(const std::string& digits) {
  if (digits.empty()) return Outcome::NotANumber;
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return Outcome::Reading;
  const std::string value = digits.substr(first);
  return value.size() > 5 || std::stol(value) > 99999 ? Outcome::TooLarge : Outcome::Reading;
}

const char* Name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Reading:
      return "a reading";
    case Outcome::NotANumber:
      return "the not-a-number box";
    case Outcome::TooLarge:
      return "the too-large box";
  }
  return "";
}

class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program_.WaitForMainWindow()) << "no focused main window"; }

  int BoxWidth(Window box) {
    int width = 0, height = 0;
    x_.Size(box, width, height);
    return width;
  }

  // Presses Enter in the "not read" state and waits for what it gives; a box is
  // closed (with Enter or Esc, as the dice say). Returns what was seen.
  std::optional<Outcome> EnterToRead(bool closeWithEsc) {
    x_.PressKey(XK_Return);
    Window box = 0;
    const bool seen = WaitUntil(
        [&] {
          box = screen_.Box();
          return (box != 0 && x_.Focus() == box) || screen_.RedInReading() > 0;
        },
        kStepSeconds);
    if (!seen) return std::nullopt;
    if (box == 0) return Outcome::Reading;
    const int width = BoxWidth(box);
    if (!screen_.CloseBox(box, closeWithEsc ? XK_Escape : XK_Return, kStepSeconds)) return std::nullopt;
    // The two messages differ in length, so their boxes differ in width.
    if (width == notANumberWidth_) return Outcome::NotANumber;
    if (width == tooLargeWidth_) return Outcome::TooLarge;
    ADD_FAILURE() << "a box " << width << " pixels wide, neither message's";
    return std::nullopt;
  }

  // A box of a known kind, to learn its width.
  int LearnBoxWidth() {
    x_.PressKey(XK_Return);
    const Window box = screen_.WaitForBox(kStepSeconds);
    if (box == 0) return -1;
    const int width = BoxWidth(box);
    return screen_.CloseBox(box, XK_Return, kStepSeconds) ? width : -1;
  }

  RunningProgram program_;
  XDisplay& x_ = program_.X;
  DrillScreen& screen_ = program_.Screen;
  int notANumberWidth_ = -1, tooLargeWidth_ = -1;
};

TEST_F(LoadTest, ThousandsOfRandomKeysLeaveItAliveConsistentAndNoLarger) {
  const unsigned seed = Seed();
  RecordProperty("Seed", std::to_string(seed));
  std::mt19937 random(seed);
  const auto chance = [&random](int percent) { return static_cast<int>(random() % 100) < percent; };

  // The field emptied, then both boxes seen once, to learn their widths.
  for (int i = 0; i < 6; ++i) x_.PressKey(XK_BackSpace);
  notANumberWidth_ = LearnBoxWidth();
  for (const char c : std::string("100000")) x_.Type(c);
  tooLargeWidth_ = LearnBoxWidth();
  ASSERT_GT(notANumberWidth_, 0);
  ASSERT_GT(tooLargeWidth_, 0);
  ASSERT_NE(notANumberWidth_, tooLargeWidth_);

  // The model: the field's text when known (a draw puts an unknown number there),
  // which control has the focus, and whether a reading is shown.
  std::optional<std::string> field = "100000";
  bool onField = true;
  bool read = false;
  int readings = 0, refusals = 0, draws = 0;
  std::vector<Memory> samples;
  long baselineKiB = -1;

  const auto start = Clock::now();
  for (int press = 1; press <= kPresses; ++press) {
    ASSERT_TRUE(program_.Process.Running()) << "the program ended at press " << press;
    ASSERT_LT(std::chrono::duration<double>(Clock::now() - start).count(), kRunSeconds)
        << "too slow: only " << press << " presses in the time";
    const int dice = static_cast<int>(random() % 100);
    if (dice < 28) {  // a digit
      const char digit = static_cast<char>('0' + random() % 10);
      x_.Type(digit);
      if (onField && field) *field += digit;
    } else if (dice < 38) {  // a letter: filtered out
      x_.Type(static_cast<char>((chance(50) ? 'a' : 'A') + random() % 26));
    } else if (dice < 70) {  // Backspace, a little more often than digits so the field stays short
      x_.PressKey(XK_BackSpace);
      if (onField && field && !field->empty()) field->pop_back();
    } else if (dice < 75) {  // Tab: to the list and back
      x_.PressKey(XK_Tab);
      onField = !onField;
    } else if (read) {  // Enter with a reading shown: a draw
      x_.PressKey(XK_Return);
      ASSERT_TRUE(WaitUntil([&] { return screen_.RedInReading() == 0; }, kStepSeconds))
          << "press " << press << ": Enter after a reading did not clear it";
      ASSERT_EQ(screen_.Box(), 0u) << "press " << press << ": a box for a draw";
      field.reset();
      read = false;
      ++draws;
    } else {  // Enter to read
      const std::optional<Outcome> outcome = EnterToRead(chance(50));
      ASSERT_TRUE(outcome.has_value()) << "press " << press << ": Enter gave neither a reading nor a box";
      if (field) {
        ASSERT_EQ(Name(*outcome), Name(Expected(*field))) << "press " << press << ", field '" << *field << "'";
      }
      if (*outcome == Outcome::Reading) {
        read = true;
        ++readings;
      } else {
        // A box closed: the focus is back in the field, emptied after not a number.
        onField = true;
        if (*outcome == Outcome::NotANumber) field = "";
        ++refusals;
      }
    }

    if (press % kMemorySampleEvery == 0) {
      // A sample point: the keys sent so far handled, what is shown must be the model's.
      x_.Sync();
      const int red = screen_.RedInReading();
      if (read) {
        ASSERT_GT(red, 0) << "press " << press << ": the reading is gone";
      } else {
        ASSERT_EQ(red, 0) << "press " << press << ": a reading shown with none read";
      }
      const Memory memory = MemoryOf(program_.Process.Pid());
      ASSERT_GT(memory.RssKiB, 0);
      samples.push_back(memory);
      if (press == kWarmUpPresses) baselineKiB = memory.RssKiB;
      if (baselineKiB > 0 && kResidentSizeMeaningful) {
        EXPECT_LE(memory.RssKiB, baselineKiB + kGrowthKiB)
            << "press " << press << ": resident " << memory.RssKiB << " KiB, " << baselineKiB << " KiB after warm-up";
      }
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  // Still answering: a typed 7 is read, the next Enter draws, Esc ends the program.
  if (read) {
    x_.PressKey(XK_Return);
    ASSERT_TRUE(WaitUntil([&] { return screen_.RedInReading() == 0; }, kStepSeconds));
  }
  if (!onField) x_.PressKey(XK_Tab);
  x_.PressKey(XK_a, false, true);
  x_.PressKey(XK_Delete);
  x_.Type('7');
  const std::optional<Outcome> last = EnterToRead(false);
  ASSERT_TRUE(last.has_value());
  EXPECT_STREQ(Name(*last), Name(Outcome::Reading));
  x_.PressKey(XK_Return);
  EXPECT_TRUE(WaitUntil([&] { return screen_.RedInReading() == 0; }, kStepSeconds));
  x_.PressKey(XK_Escape);
  const std::optional<int> status = program_.Process.WaitForExit(kStepSeconds);
  ASSERT_TRUE(status.has_value()) << "the program did not end on Esc";
  EXPECT_EQ(*status, 0);

  std::string memory;
  for (size_t i = 0; i < samples.size(); ++i) {
    memory += std::to_string((i + 1) * kMemorySampleEvery) + ":" + std::to_string(samples[i].RssKiB) + " ";
  }
  std::printf("seed %u: %d presses in %.1f s; %d readings, %d refusals, %d draws\n", seed, kPresses, seconds, readings,
              refusals, draws);
  std::printf("VmRSS KiB by press: %s\nVmHWM at the end: %ld KiB\n", memory.c_str(), samples.back().PeakKiB);
  // The mix reached every path many times.
  EXPECT_GE(readings, 30);
  EXPECT_GE(refusals, 30);
  EXPECT_GE(draws, 30);
}

}  // namespace
