// TSpeech against the real speech service in a private sound session (sound-session):
// what reaches the null sink is recorded and read sample by sample. Each suite needs
// its own kind of session; CMakeLists.txt runs each in the one it needs:
//   RunningService  speech-dispatcher with espeak-ng, already running
//   OnDemand        no service running: it is started when first needed
//   NoService       no service reachable and none to start
//   NoVoice         a service whose output module has no Japanese voice
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "speech/Speech.h"
#include "tests/speech/SinkRecorder.h"
#include "tests/speech/SayProgram.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

constexpr char kShort[] = "ご";                                                  // 5
constexpr char kMedium[] = "いちまんにせんさんびゃくよんじゅうご";                        // 12345
constexpr char kLong[] = "きゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう";               // 99999
// Two readings in a row, some 5 s of speech: long enough that a cut shows.
const std::string kTwoLong = std::string(kLong) + " " + kLong;
// Sound still heard after a reading is cut: the service's cancel, and the audio the
// output module has already handed to the sound server (espeak-ng's goes out in
// chunks), some 100 to 500 ms on a loaded machine.
constexpr double kMostToStopMs = 700;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A TSpeech that has settled; fails the test if it does not within `timeout`.
std::unique_ptr<TSpeech> Settled(TSpeechOptions options = {}, std::chrono::milliseconds timeout = 30s) {
  auto speech = std::make_unique<TSpeech>(std::move(options));
  speech->Open();
  EXPECT_TRUE(speech->WaitUntilSettled(timeout)) << "the speech did not settle";
  return speech;
}

// The state letter of a process (/proc/PID/stat: R, S, Z ...), or '-' once it is gone.
char ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return '-';
  const size_t name = line.rfind(')');
  return name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '-';
}

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const size_t end = line.rfind(')');
    if (end == std::string::npos || end + 4 >= line.size()) continue;
    if (std::atoi(line.c_str() + end + 4) == parent) children.push_back(std::stoi(name));
  }
  return children;
}

// Speaks `text` and returns the sound it made at the sink, start to end.
std::optional<TSound> SoundOf(TSpeech& speech, TSinkRecorder& sink, const char* text) {
  const TClock::time_point asked = TClock::now();
  speech.Speak(text);
  if (!sink.WaitForSound(asked, 5s)) return std::nullopt;
  const std::optional<TClock::time_point> end = sink.WaitForQuiet(asked, 20s);
  if (!end) return std::nullopt;
  return sink.SoundBetween(asked, *end);
}

TEST(RunningService, SpeakReturnsAtOnceAndSoundReachesTheSinkWithinABound) {
  TSinkRecorder sink;
  ASSERT_TRUE(sink.Recording());
  std::unique_ptr<TSpeech> speech = Settled();
  ASSERT_TRUE(speech->Available()) << speech->Reason();
  EXPECT_EQ(speech->State(), TSpeechState::Ready);
  EXPECT_EQ(speech->Reason(), "");

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const TClock::time_point asked = TClock::now();
    speech->Speak(kMedium);
    const TClock::duration call = TClock::now() - asked;
    EXPECT_LT(Ms(call), 5) << "Speak held its caller";
    const std::optional<TClock::time_point> heard = sink.WaitForSound(asked, 5s);
    ASSERT_TRUE(heard) << "no sound at the sink";
    // The benchmark measures this against its goal (300 ms); here a loaded machine
    // gets room, but not seconds.
    EXPECT_LT(Ms(*heard - asked), 1500) << "sound came late";
    ASSERT_TRUE(sink.WaitForQuiet(asked, 20s));
  }
}

TEST(RunningService, ALongerReadingGivesLongerSound) {
  TSinkRecorder sink;
  std::unique_ptr<TSpeech> speech = Settled();
  ASSERT_TRUE(speech->Available()) << speech->Reason();
  double previous = 0;
  double shortest = 0;
  for (const char* text : {kShort, kMedium, kLong}) {
    const std::optional<TSound> sound = SoundOf(*speech, sink, text);
    ASSERT_TRUE(sound) << "no sound for " << text;
    EXPECT_GT(sound->Seconds(), previous) << text << " is not longer than the reading before it";
    if (shortest == 0) shortest = sound->Seconds();
    previous = sound->Seconds();
  }
  EXPECT_GT(previous, 3 * shortest) << "the longest reading is not much longer than the shortest";
}

// With the service running the starter is never asked: it stays the program's own
// process, asleep (it has not become the shell that starts the service), and ends
// with the program.
TEST(RunningService, AStarterNeverAskedSleepsAndEndsWithTheProgram) {
  TSayProgram say({"--starter", "--guard", kShort});
  std::string line = say.ReadLine(30s);
  if (line == "unguarded") line = say.ReadLine(30s);  // a sanitizer build has no guard
  ASSERT_EQ(line, "ready");
  ASSERT_EQ(say.ReadLine(10s), "spoke");
  const std::vector<pid_t> children = ChildrenOf(say.ProcessId());
  ASSERT_EQ(children.size(), 1u) << "the program's one child is its starter";
  const pid_t starter = children[0];
  const auto nap = [] { std::this_thread::sleep_for(10ms); };
  EXPECT_TRUE(WaitUntil([&] { return ProcessState(starter) == 'S'; }, nap)) << "the starter is not asleep";
  const std::string proc = "/proc/";
  EXPECT_EQ(std::filesystem::read_symlink(proc + std::to_string(starter) + "/exe"),
            std::filesystem::read_symlink(proc + std::to_string(say.ProcessId()) + "/exe"))
      << "the starter runs another program before it was asked";
  say.CloseInput();
  ASSERT_EQ(say.Wait(5s), 0);
  // Once the program has gone the starter has ended: a zombie until its new parent
  // reaps it, or gone.
  EXPECT_TRUE(WaitUntil([&] { return ProcessState(starter) == 'Z' || ProcessState(starter) == '-'; }, nap))
      << "the starter outlived the program";
}

// What is being spoken ends when asked: by Cancel, by a new Speak, by the end of the
// TSpeech (the program ending while it speaks).
TEST(RunningService, CancelNewSpeakAndTheEndCutTheReadingShort) {
  TSinkRecorder sink;
  std::unique_ptr<TSpeech> speech = Settled();
  ASSERT_TRUE(speech->Available()) << speech->Reason();
  const std::optional<TSound> whole = SoundOf(*speech, sink, kTwoLong.c_str());
  ASSERT_TRUE(whole);
  const std::optional<TSound> shortOne = SoundOf(*speech, sink, kShort);
  ASSERT_TRUE(shortOne);

  enum class TCut { Cancel, Speak, End };
  const struct {
    TCut Cut;
    const char* Name;
    double MostAfterCutMs;  // sound allowed after the cut (a loaded machine is slow to cut)
  } cases[] = {
      {TCut::Cancel, "Cancel", kMostToStopMs},
      {TCut::Speak, "Speak of the short reading", kMostToStopMs + shortOne->Seconds() * 1000},
      {TCut::End, "the TSpeech ended", kMostToStopMs},
  };
  // Each allowance is far below what was left of the long reading.
  ASSERT_GT(whole->Seconds(), 3.5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point asked = TClock::now();
    speech->Speak(kTwoLong);
    const std::optional<TClock::time_point> heard = sink.WaitForSound(asked, 5s);
    ASSERT_TRUE(heard);
    // Well into the reading, still far from its end.
    ASSERT_TRUE(sink.WaitForSound(*heard + 500ms, 5s));
    const TClock::time_point cut = TClock::now();
    switch (c.Cut) {
      case TCut::Cancel: speech->Cancel(); break;
      case TCut::Speak: speech->Speak(kShort); break;
      case TCut::End:
        speech.reset();
        EXPECT_LT(Ms(TClock::now() - cut), 150) << "the end of the TSpeech held its caller";
        break;
    }
    const std::optional<TClock::time_point> end = sink.WaitForQuiet(cut, 20s);
    ASSERT_TRUE(end);
    EXPECT_LT(Ms(*end - cut), c.MostAfterCutMs) << "sound went on after the cut";
    EXPECT_LT(Ms(*end - *heard), whole->Seconds() * 1000 - 1500) << "the reading was not cut short";
  }
}

// A user restarts the service to change the voice; the program goes on and is heard
// again, from the restarted service (here started by the next reading).
TEST(RunningService, SpeechComesBackWhenTheServiceHasGone) {
  TSinkRecorder sink;
  std::unique_ptr<TSpeech> speech = Settled();
  ASSERT_TRUE(speech->Available()) << speech->Reason();
  ASSERT_TRUE(SoundOf(*speech, sink, kShort));
  StopSpeechServiceOfSession();
  // The reading after that finds the connection broken (which once ended the whole
  // process with SIGPIPE): it reconnects, starting the service, and is heard.
  const TClock::time_point asked = TClock::now();
  speech->Speak(kMedium);
  EXPECT_TRUE(sink.WaitForSound(asked, 20s)) << "no sound after the service came back";
  EXPECT_TRUE(speech->Available());
}

// How long a program may take to end. A sanitizer build's program first has its whole
// heap searched for leaks (some 400 ms here).
#if defined(__SANITIZE_ADDRESS__)
constexpr double kMostToEndMs = 1500;
#else
constexpr double kMostToEndMs = 300;
#endif

// The program ends while it speaks: at once, with status 0, and its reading with it,
// whether its speech is destroyed or it leaves by exit() without.
TEST(RunningService, AProgramSpeakingEndsAtOnceWithStatusZero) {
  TSinkRecorder sink;
  const struct {
    const char* Name;
    std::vector<std::string> Arguments;
  } cases[] = {
      {"the speech destroyed", {kTwoLong}},
      {"exit() with the speech alive", {"--exit", kTwoLong}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point started = TClock::now();
    TSayProgram say(c.Arguments);
    ASSERT_EQ(say.ReadLine(30s), "ready");
    ASSERT_EQ(say.ReadLine(5s), "spoke");
    const std::optional<TClock::time_point> heard = sink.WaitForSound(started, 5s);
    ASSERT_TRUE(heard) << "the program's reading made no sound";
    ASSERT_TRUE(sink.WaitForSound(*heard + 300ms, 5s));
    const TClock::time_point asked = TClock::now();
    say.CloseInput();
    const std::optional<int> status = say.Wait(5s);
    const TClock::time_point ended = TClock::now();
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_EQ(*status, 0);
    EXPECT_LT(Ms(ended - asked), kMostToEndMs) << "the program took long to end";
    const std::optional<TClock::time_point> end = sink.WaitForQuiet(asked, 20s);
    ASSERT_TRUE(end);
    EXPECT_LT(Ms(*end - asked), kMostToStopMs) << "its reading went on after it ended";
  }
}

// No service is started in the session; the first TSpeech starts it, through the
// starter when the program has one, else through the client library.
TEST(OnDemand, TheServiceIsStartedAndSpeaks) {
  TSinkRecorder sink;
  const struct {
    const char* Name;
    std::vector<std::string> Arguments;
  } cases[] = {
      {"through the starter, under the file-write guard", {"--starter", "--guard", kMedium}},
      {"by the client library, unguarded", {kMedium}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point asked = TClock::now();
    TSayProgram say(c.Arguments);
    std::string line = say.ReadLine(30s);
    if (line == "unguarded") line = say.ReadLine(30s);  // a sanitizer build has no guard
    ASSERT_EQ(line, "ready");
    EXPECT_TRUE(sink.WaitForSound(asked, 10s)) << "no sound";
    say.CloseInput();
    ASSERT_EQ(say.Wait(5s), 0);
    // The next case starts it again.
    StopSpeechServiceOfSession();
  }
}

TEST(NoService, SpeechIsUnavailableWithItsReasonAndSpeakIsHarmless) {
  TSinkRecorder sink;
  const struct {
    const char* Name;
    TSpeechOptions Options;
    const char* Reason;
  } cases[] = {
      {"nothing answers, nothing started", {.StartService = false, .ClientLibrary = ""}, "Speech service not reachable"},
      {"the client library cannot start the service", {}, "Speech service could not be started"},
      {"no client library", {.StartService = true, .ClientLibrary = "libspeechd-nowhere.so.2"}, "Speech service not installed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point asked = TClock::now();
    auto speech = std::make_unique<TSpeech>(c.Options);
    EXPECT_EQ(speech->State(), TSpeechState::Closed);
    speech->Speak(kMedium);
    ASSERT_TRUE(speech->WaitUntilSettled(10s));
    EXPECT_EQ(speech->State(), TSpeechState::Unavailable);
    EXPECT_FALSE(speech->Available());
    EXPECT_EQ(speech->Reason(), c.Reason);
    speech->Speak(kMedium);
    speech->Cancel();
    const TClock::time_point end = TClock::now();
    speech.reset();
    EXPECT_LT(Ms(TClock::now() - end), 50);
    EXPECT_FALSE(sink.WaitForSound(asked, 1s)) << "sound with no service";
  }
}

TEST(NoService, TheStarterFindsNoServiceToStart) {
  TSayProgram say({"--starter", "--guard", kMedium});
  std::string line = say.ReadLine(30s);
  if (line == "unguarded") line = say.ReadLine(30s);
  EXPECT_EQ(line, "unavailable: Speech service not installed");
  say.CloseInput();
  EXPECT_EQ(say.Wait(5s), 0);
}

TEST(NoVoice, SpeechIsUnavailableWithoutAJapaneseVoice) {
  TSinkRecorder sink;
  const TClock::time_point asked = TClock::now();
  std::unique_ptr<TSpeech> speech = Settled();
  EXPECT_FALSE(speech->Available());
  EXPECT_EQ(speech->Reason(), "No Japanese voice found");
  speech->Speak(kMedium);
  EXPECT_FALSE(sink.WaitForSound(asked, 1s)) << "sound without a voice";
}

}  // namespace
