// Speaking readings in the main window, heard at the null sink of a private sound
// session (tests/speech/sound-session) and driven by real key presses. Each suite needs
// its own kind of session; CMakeLists.txt runs each in the one it needs:
//   Speaking   speech-dispatcher with espeak-ng running: sound, its length, silence,
//              the listening drill
//   NoService  no service reachable: the items disabled with the reason, the drill as before
//   NoVoice    a service without a Japanese voice: the same, with its own reason
//   Program    the real program, speaking: Esc ends it at once with status 0
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "forms/fltk/FltkNative.h"
#include "reading/Reading.h"
#include "runtime/SysUtils.h"
#include "tests/speech/SinkRecorder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ProgramDriver.h"

namespace {

using namespace std::chrono_literals;

// How long sound may take to come after Enter: far beyond what a loaded machine takes
// (bench/speech measures it: tens of milliseconds with the service running); the wait
// ends at the first sound.
constexpr auto kSoundDeadline = 30s;
// Silence is no event to wait for, so it is shown by listening: the sink is watched for
// this long, far past the few milliseconds (32 at most) in which a running service is
// heard (bench/speech, warm), and the watch ends at the first sound.
constexpr auto kSilenceWatch = 1500ms;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class SpeakingWindow : public GuiTest::MainWindowFixture<> {
 protected:
  void Ctrl(KeySym key) { GuiTest::PressKeyAndHandle(key, false, true); }

  // Turns speaking on with Ctrl+T and waits until the speech has settled.
  void TurnSpeakingOn() {
    Ctrl(XK_t);
    ASSERT_TRUE(form_->SpeakMI->Checked);
    ASSERT_NE(form_->Speech(), nullptr) << "speaking on, yet no speech";
    ASSERT_TRUE(form_->Speech()->WaitUntilSettled(60s)) << "the speech did not settle";
  }

  // Puts the number text in the field (after a draw, if a reading is shown) and
  // presses Enter; returns when Enter was pressed, once the reading shows.
  TClock::time_point ReadNumber(const std::string& number) {
    if (!Reading().empty()) {
      GuiTest::PressKeyAndHandle(XK_Return);
      EXPECT_TRUE(GuiTest::WaitUntil([this] { return Reading().empty(); }));
    }
    form_->NumEB->SetText(number);
    const TClock::time_point pressed = TClock::now();
    GuiTest::PressKey(XK_Return);
    EXPECT_TRUE(GuiTest::WaitUntil([this] { return !Reading().empty(); })) << "no reading of " << number;
    return pressed;
  }

  // The sound heard from `after` until the sink is quiet again; nothing when none
  // came within the bound.
  std::optional<TSound> SoundAfter(TClock::time_point after) {
    std::optional<TClock::time_point> start;
    EXPECT_TRUE(GuiTest::WaitUntil([&] { return (start = sink_.WaitForSound(after, 0ms)).has_value(); },
                                   std::chrono::duration<double>(kSoundDeadline).count()))
        << "no sound within " << Ms(kSoundDeadline) << " ms";
    if (!start) return std::nullopt;
    std::optional<TClock::time_point> end;
    EXPECT_TRUE(GuiTest::WaitUntil([&] { return (end = sink_.WaitForQuiet(after, 0ms)).has_value(); }, 30))
        << "the sound did not end";
    if (!end) return std::nullopt;
    return sink_.SoundBetween(after, *end);
  }

  // Whether the sink stays quiet from `after` on, watched for kSilenceWatch with the
  // window working meanwhile.
  bool StaysQuiet(TClock::time_point after) {
    const bool heard = GuiTest::WaitUntil([&] { return sink_.SoundBetween(after, TClock::now()).has_value(); },
                                          std::chrono::duration<double>(kSilenceWatch).count());
    return !heard && !sink_.SoundBetween(after, TClock::now()).has_value();
  }

  // The menu as it shows now, opened with Shift+F10 and closed with Escape.
  std::vector<TShownMenuItem> MenuNow() {
    GuiTest::MenuWatcher watcher;
    GuiTest::PressKey(XK_F10, true, false);
    if (!GuiTest::WaitUntil([&] { return !watcher.Seen().empty() && OpenPopupMenu() == nullptr; })) return {};
    return watcher.Seen().back().Items;
  }

  TSinkRecorder sink_;
};

// The line of that caption, in the menu or any of its sub-menus.
const TShownMenuItem* FindItem(const std::vector<TShownMenuItem>& items, const std::string& caption) {
  for (const auto& item : items) {
    if (item.Caption == caption) return &item;
    if (const TShownMenuItem* found = FindItem(item.Items, caption)) return found;
  }
  return nullptr;
}

std::string Describe(const std::vector<TShownMenuItem>& items) {
  std::ostringstream out;
  for (const auto& item : items) {
    out << "[" << item.Caption << " | " << item.ShortCut << (item.Checked ? " checked" : "")
        << (item.Enabled ? "" : " disabled");
    if (!item.Items.empty()) out << " > " << Describe(item.Items);
    out << "] ";
  }
  return out.str();
}

using Speaking = SpeakingWindow;

TEST_F(Speaking, EnterBringsSoundWithinABoundLongerReadingsLongerSoundAndSayItAgainRepeats) {
  ASSERT_TRUE(sink_.Recording());
  TurnSpeakingOn();
  ASSERT_TRUE(form_->Speech()->Available()) << form_->Speech()->Reason();
  // Rows in order of length: each reading's sound is longer than the one before.
  const char* numbers[] = {"5", "12345", "99999"};
  double previous = 0;
  for (const char* number : numbers) {
    SCOPED_TRACE(number);
    const TClock::time_point pressed = ReadNumber(number);
    const std::optional<TSound> sound = SoundAfter(pressed);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GT(sound->LoudSeconds, previous) << "not longer than the shorter reading's " << previous << " s";
    previous = sound->LoudSeconds;
    // Say it again (Ctrl+G) speaks the same reading: about as long again (a loaded
    // machine stretches sound by its gaps, so within half to twice as long).
    const TClock::time_point again = TClock::now();
    Ctrl(XK_g);
    const std::optional<TSound> repeated = SoundAfter(again);
    ASSERT_TRUE(repeated.has_value()) << "Say it again was not heard";
    EXPECT_GT(repeated->LoudSeconds, sound->LoudSeconds / 2);
    EXPECT_LT(repeated->LoudSeconds, sound->LoudSeconds * 2 + 0.25);
  }
}

TEST_F(Speaking, SilentWhenOffAndWhenTurnedOffAgain) {
  ASSERT_TRUE(sink_.Recording());
  // Never turned on: the service is not even contacted.
  TClock::time_point pressed = ReadNumber("99999");
  EXPECT_EQ(form_->Speech(), nullptr);
  EXPECT_TRUE(StaysQuiet(pressed)) << "sound with speaking never turned on";
  // On, then off.
  TurnSpeakingOn();
  Ctrl(XK_t);
  EXPECT_FALSE(form_->SpeakMI->Checked);
  pressed = ReadNumber("99999");
  EXPECT_TRUE(StaysQuiet(pressed)) << "sound with speaking turned off";
  // Say it again says nothing while speaking is off.
  Ctrl(XK_g);
  EXPECT_TRUE(StaysQuiet(pressed)) << "Say it again spoke with speaking off";
}

TEST_F(Speaking, ListenOnlyHidesTheAskedReadingUntilTheAnswerIsChecked) {
  ASSERT_TRUE(sink_.Recording());
  // Not in the reading drill.
  TurnSpeakingOn();
  Ctrl(XK_l);
  EXPECT_FALSE(form_->ListenMI->Checked) << "Listen only took its key in the reading drill";
  Ctrl(XK_r);
  ASSERT_TRUE(form_->Session().Writing());
  ASSERT_FALSE(Reading().empty()) << "the asked reading is shown before Listen only";
  Ctrl(XK_l);
  ASSERT_TRUE(form_->ListenMI->Checked);
  EXPECT_EQ(Reading(), "") << "Listen only left the asked reading on show";

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (round > 0) {
      // The next number is asked: heard, not shown.
      const TClock::time_point asked = TClock::now();
      GuiTest::PressKeyAndHandle(XK_Return);
      ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->Session().Drill().Asking(); }));
      EXPECT_EQ(Reading(), "");
      EXPECT_TRUE(SoundAfter(asked).has_value()) << "the asked number was not heard";
    }
    const std::string answer = form_->Session().Drill().Asked();
    GuiTest::TypeText(answer);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return Field() == answer; }));
    EXPECT_EQ(Reading(), "") << "the reading showed before the answer was checked";
    GuiTest::PressKey(XK_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !Reading().empty(); })) << "no reading once checked";
    EXPECT_EQ(Reading(), reading::ReadNumberText(answer).text);
    EXPECT_EQ(form_->Session().Drill().RightCount(), round + 1);
  }
  // Off again: the next asked reading is shown.
  GuiTest::PressKeyAndHandle(XK_Return);
  Ctrl(XK_l);
  EXPECT_FALSE(form_->ListenMI->Checked);
  EXPECT_EQ(Reading(), reading::ReadNumberText(form_->Session().Drill().Asked()).text);
}

// Speaking unavailable: the three items disabled, the reason on a disabled line of
// its own, nothing heard, and the drill reads and draws as before.
void ExpectUnavailable(const TVantuNumsForm& form, const std::string& reason,
                       const std::vector<TShownMenuItem>& menu) {
  ASSERT_NE(form.Speech(), nullptr);
  EXPECT_EQ(form.Speech()->State(), TSpeechState::Unavailable);
  EXPECT_EQ(form.Speech()->Reason(), reason);
  SCOPED_TRACE(Describe(menu));
  for (const char* caption : {"Speak readings", "Say it again", "Listen only"}) {
    const TShownMenuItem* item = FindItem(menu, caption);
    ASSERT_NE(item, nullptr) << caption;
    EXPECT_FALSE(item->Enabled) << caption;
    EXPECT_FALSE(item->Checked) << caption;
  }
  const TShownMenuItem* line = FindItem(menu, reason);
  ASSERT_NE(line, nullptr) << "no line saying why";
  EXPECT_FALSE(line->Enabled);
}

class Unavailable : public SpeakingWindow {
 protected:
  void Check(const std::string& reason) {
    ASSERT_TRUE(sink_.Recording());
    TurnSpeakingOn();
    const std::vector<TShownMenuItem> menu = MenuNow();
    ExpectUnavailable(*form_, reason, menu);
    // Ctrl+T no longer does anything; the drill reads and draws.
    Ctrl(XK_t);
    EXPECT_FALSE(form_->SpeakMI->Checked);
    const TClock::time_point pressed = ReadNumber("12345");
    EXPECT_EQ(Reading(), reading::ReadNumberText("12345").text);
    GuiTest::PressKeyAndHandle(XK_Return);
    EXPECT_TRUE(GuiTest::WaitUntil([this] { return Reading().empty() && !Field().empty(); })) << "no draw";
    EXPECT_TRUE(StaysQuiet(pressed));
    // The reading is drawn in red as before.
    ReadNumber("77");
    EXPECT_TRUE(GuiTest::WaitUntil([this] {
      return GuiTest::CountRedPixels(GuiTest::WindowOf(*form_), form_->ResultLbl->Left(), form_->ResultLbl->Top(),
                                     form_->ResultLbl->Width(), form_->ResultLbl->Height()) > 20;
    })) << "the reading was not drawn";
  }
};

using NoService = Unavailable;
TEST_F(NoService, ItemsDisabledWithTheReasonAndTheDrillAsBefore) { Check("Speech service could not be started"); }

using NoVoice = Unavailable;
TEST_F(NoVoice, ItemsDisabledWithTheReasonAndTheDrillAsBefore) { Check("No Japanese voice found"); }

// The real program, speaking a long reading: Esc ends it at once, with status 0.
//
// The long reading is the second one. The speech checks its voice after the first reading
// of a run, and while the service lists its voices it takes no request, a cancel
// included: Esc in that span would let the reading play out whole. A reading asked for
// during the check waits for it, so once the second reading is heard the check is over,
// however loaded the machine (an Esc sent at the first sound of the first reading was
// cut short only when it beat the check, which a busy machine often did not).
TEST(Program, EscWhileSpeakingEndsTheProgramAtOnceWithStatusZero) {
  TSinkRecorder sink;
  ASSERT_TRUE(sink.Recording());
  ProgramDriver::RunningProgram running;
  ProgramDriver::Child& program = running.Process;
  ProgramDriver::XDisplay& x = running.X;
  ASSERT_TRUE(running.WaitForMainWindow());
  x.PressKey(XK_t, false, true);
  // Types the number in place of what the field holds (a draw of up to four digits)
  // and asks for its reading.
  const auto read = [&x](const std::string& number) {
    for (int i = 0; i < 6; ++i) x.PressKey(XK_BackSpace);
    for (char c : number) x.Type(c);
    x.Sync();
    const TClock::time_point pressed = TClock::now();
    x.PressKey(XK_Return);
    x.Sync();
    return pressed;
  };
  const TClock::time_point first = read("1");
  ASSERT_TRUE(ProgramDriver::WaitUntil([&] { return running.Screen.RedInReading() > 0; })) << "no reading shown";
  ASSERT_TRUE(sink.WaitForSound(first, 30s).has_value()) << "the program did not speak";
  ASSERT_TRUE(sink.WaitForQuiet(first, 30s).has_value()) << "the first reading did not end";
  x.PressKey(XK_Return);  // the next number drawn
  x.Sync();
  const TClock::time_point pressed = read("99999");
  const std::optional<TClock::time_point> heard = sink.WaitForSound(pressed, 30s);
  ASSERT_TRUE(heard.has_value()) << "the program did not speak the second reading";
  x.PressKey(XK_Escape);
  x.Sync();
  const TClock::time_point esc = TClock::now();
  // However loaded the machine: bench/speech measures how soon (window-esc-end).
  const std::optional<int> status = program.WaitForExit(30);
  ASSERT_TRUE(status.has_value()) << "still running after Esc";
  EXPECT_EQ(*status, 0);
  const std::optional<TClock::time_point> quiet = sink.WaitForQuiet(esc, 30s);
  ASSERT_TRUE(quiet.has_value());
  // It was cut short: loud far less than the whole reading is (2.1 s of its 2.3 s; loud
  // time, which the gaps of a loaded machine do not stretch; bench/speech measures how
  // soon after Esc it ends: window-esc-quiet). Whether the recorder still heard it after
  // Esc is left alone: a starved recorder may hear nothing in the instant before it ends.
  const std::optional<TSound> sound = sink.SoundBetween(*heard, *quiet);
  ASSERT_TRUE(sound.has_value());
  EXPECT_LT(sound->LoudSeconds, 1.4) << "speech went on after the program ended";
}

}  // namespace
