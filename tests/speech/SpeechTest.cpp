// TSpeech against the real speech service in a private sound session (sound-session):
// what reaches the null sink is recorded and read sample by sample. Each suite needs
// its own kind of session; CMakeLists.txt runs each in the one it needs:
//   RunningService  speech-dispatcher with espeak-ng, already running
//   OnDemand        no service running: it is started when first needed
//   NoService       no service reachable and none to start
//   NoVoice         a service whose output module has no Japanese voice
//   StalledOutput   no service running, and a sound output that takes no more samples
//                   after its first buffer (a sound device that has stopped)
// (ProblemText needs none.) The tests check what happens, with deadlines a loaded
// machine meets that end at the first sign of success; how long it takes (a Speak
// call, the first sound, a cut, an end) is bench/speech's to measure and report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "speech/Speech.h"
#include "tests/speech/SayProgram.h"
#include "tests/speech/SinkRecorder.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

constexpr char kShort[] = "ご";                                                 // 5
constexpr char kMedium[] = "いちまんにせんさんびゃくよんじゅうご";              // 12345
constexpr char kLong[] = "きゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう";  // 99999
// Two readings in a row, some 5 s of speech: long enough that a cut shows.
const std::string kTwoLong = std::string(kLong) + " " + kLong;

// How long sound may take to come, a service to settle or a program to end: far
// beyond what a loaded machine takes (bench/speech: tens of milliseconds for sound
// from a running service, seconds for a start), and each wait ends when it comes.
constexpr auto kSoundDeadline = 30s;
constexpr auto kSettleDeadline = 60s;
constexpr auto kEndDeadline = 30s;
// Silence can only be shown by listening: the sink is watched this long, well past the
// time a running service takes to be heard, and the watch ends at the first sound.
constexpr auto kSilenceWatch = 1500ms;
// A reading counts as cut short when it was loud this much less than the whole
// reading: far more than the sound still let out after a cut (the service's cancel and
// the audio already handed to the sound server). Loud time, not the span of the sound:
// a loaded machine stretches sound by gaps.
constexpr double kCutShortBySeconds = 1.5;

// A TSpeech that has settled; fails the test if it does not in time.
std::unique_ptr<TSpeech> Settled(TSpeechOptions options = {}) {
  auto speech = std::make_unique<TSpeech>(std::move(options));
  speech->Open();
  EXPECT_TRUE(speech->WaitUntilSettled(kSettleDeadline)) << "the speech did not settle";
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

// The service after the program: how long it may take to be gone. Its idle timeout (5 s
// by default), the starter's grace (3 s) and the 2 s it gives SIGTERM, with room for a
// loaded machine; the wait ends when it has gone.
constexpr double kServiceEndSeconds = 60;

const auto kNap = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };

bool WaitUntilEnded(pid_t pid, double seconds = kServiceEndSeconds) {
  return WaitUntil([pid] { return ProcessEnded(pid); }, kNap, seconds);
}

// What a program that started the service leaves when it ends.
struct TLeft {
  pid_t Service = 0;
  std::vector<pid_t> Modules;
  pid_t Starter = 0;
};

// Hands the session's service a reading from `client`, as a client that speaks and
// leaves does (spd-say): nobody cancels it. Where the sound output has stalled, playing
// it waits forever (a reading the program itself hands over may be cancelled by the
// program's end before the service's audio is stuck, and then the service ends well).
void HandAReadingThatStays(TServiceClient& client) {
  ASSERT_TRUE(client.Connected()) << "no service to reach";
  EXPECT_EQ(client.Ask("SET SELF CLIENT_NAME vantunum:test:client", 10s).substr(0, 3), "208");
  EXPECT_EQ(client.Ask("SPEAK", 10s).substr(0, 3), "230");
  EXPECT_EQ(client.Ask(std::string(kShort) + "\r\n.", 10s).substr(0, 3), "225") << "the reading was not taken";
  EXPECT_TRUE(WaitUntil(SoundServerHasStream, kNap, kSoundDeadline.count())) << "nothing played";
}

// Runs the small speaking program as the real one runs (its starter, then the
// file-write guard) in a session where no service runs: it starts the service, speaks
// `text` and ends; `beforeItEnds` is called once it has spoken. Returns what it left.
TLeft RunStartingTheService(const std::string& text, const std::function<void()>& beforeItEnds) {
  TLeft left;
  EXPECT_EQ(SpeechServiceOfSession(), 0) << "a service runs already";
  TSayProgram say({"--starter", "--guard", text});
  std::string line = say.ReadLine(kSettleDeadline);
  if (line == "unguarded") line = say.ReadLine(kSettleDeadline);  // a sanitizer build has no guard
  EXPECT_EQ(line, "ready");
  EXPECT_EQ(say.ReadLine(kSettleDeadline), "spoke");
  left.Service = SpeechServiceOfSession();
  left.Modules = SpeechModulesOfSession();
  const std::vector<pid_t> children = ChildrenOf(say.ProcessId());
  EXPECT_EQ(children.size(), 1u) << "the program's one child is its starter";
  if (!children.empty()) left.Starter = children[0];
  beforeItEnds();
  say.CloseInput();
  EXPECT_EQ(say.Wait(kEndDeadline), 0);
  return left;
}

// The program starts the service, speaks and ends while its reading is played; the
// service, its output modules and the starter are all gone after it. A service whose
// sound output works ends by itself at its idle timeout ("terminated correctly" in its
// log). Where the output has stopped taking samples, a reading another client handed
// it (and left) is never over: the service begins to end ("Terminating...") and hangs
// there, waiting for it, until the starter ends it.
void ExpectTheServiceEndsAfterTheProgram(bool outputStalled) {
  SetSpeechServiceTimeout(std::nullopt);  // the service's own default
  const size_t logged = SpeechServiceLog().size();
  TSinkRecorder sink;
  const TClock::time_point asked = TClock::now();
  const TLeft left = RunStartingTheService(kTwoLong, [&] {
    if (outputStalled) {
      TServiceClient client;
      HandAReadingThatStays(client);
    } else {
      EXPECT_TRUE(sink.WaitForSound(asked, kSoundDeadline)) << "no sound";
    }
  });
  ASSERT_GT(left.Service, 0) << "the program started no service";
  ASSERT_FALSE(left.Modules.empty()) << "the service has no output module";
  EXPECT_TRUE(WaitUntilEnded(left.Service)) << "the service outlived the program";
  for (const pid_t module : left.Modules) EXPECT_TRUE(WaitUntilEnded(module)) << "output module " << module;
  EXPECT_TRUE(WaitUntilEnded(left.Starter)) << "the starter stayed after the service";
  const std::string log = SpeechServiceLog().substr(logged);
  EXPECT_NE(log.find("Terminating..."), std::string::npos) << "it did not begin to end at its timeout:\n" << log;
  EXPECT_EQ(log.find("terminated correctly") != std::string::npos, !outputStalled) << log;
  StopSpeechServiceOfSession();
}

// Speaks `text` and returns the sound it made at the sink, start to end.
std::optional<TSound> SoundOf(TSpeech& speech, TSinkRecorder& sink, const std::string& text) {
  const TClock::time_point asked = TClock::now();
  speech.Speak(text);
  if (!sink.WaitForSound(asked, kSoundDeadline)) return std::nullopt;
  const std::optional<TClock::time_point> end = sink.WaitForQuiet(asked, kSoundDeadline);
  if (!end) return std::nullopt;
  return sink.SoundBetween(asked, *end);
}

TEST(ProblemText, EachProblemHasItsLineAndNoProblemNone) {
  const struct {
    TSpeechProblem Problem;
    const char* Text;
  } cases[] = {
      {TSpeechProblem::NoProblem, ""},
      {TSpeechProblem::NotInstalled, "Speech service not installed"},
      {TSpeechProblem::NotReachable, "Speech service not reachable"},
      {TSpeechProblem::NotStarted, "Speech service could not be started"},
      {TSpeechProblem::NotAvailable, "Speech service not available"},
      {TSpeechProblem::NoJapaneseVoice, "No Japanese voice found"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpeechProblemText(c.Problem), c.Text) << "problem " << static_cast<int>(c.Problem);
  }
  // A speech never opened has no problem, and so no reason.
  TSpeech speech;
  EXPECT_EQ(speech.Problem(), TSpeechProblem::NoProblem);
  EXPECT_EQ(speech.Reason(), "");
}

// The first reading of a new speech, spoken as soon as the connection is made, and
// every reading after it are heard; the speech settles Ready.
TEST(RunningService, TheFirstReadingAndEachAfterItAreHeard) {
  TSinkRecorder sink;
  ASSERT_TRUE(sink.Recording());
  TSpeech speech;
  EXPECT_EQ(speech.State(), TSpeechState::Closed);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const TClock::time_point asked = TClock::now();
    speech.Speak(kMedium);
    ASSERT_TRUE(sink.WaitForSound(asked, kSoundDeadline)) << "no sound at the sink";
    ASSERT_TRUE(sink.WaitForQuiet(asked, kSoundDeadline)) << "the sound did not end";
    ASSERT_TRUE(speech.WaitUntilSettled(kSettleDeadline)) << "the speech did not settle";
    EXPECT_EQ(speech.State(), TSpeechState::Ready);
    EXPECT_EQ(speech.Problem(), TSpeechProblem::NoProblem);
    EXPECT_EQ(speech.Reason(), "");
  }
}

// Where the first reading stands against the voice check, read from what the program
// sends the service (strace): the voice list asked for first, then the reading, even
// one asked for before the connection was made.
TEST(RunningService, TheVoiceCheckComesBeforeTheFirstReading) {
  const char* session = std::getenv("SOUND_SESSION_DIR");
  ASSERT_NE(session, nullptr) << "run in a sound session";
  const std::filesystem::path log = std::filesystem::path(session) / "sends";
  {
    // A sanitizer build's leak check cannot run under a tracer; it is turned off in the
    // traced program alone (the options given last win).
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string untraced = "ASAN_OPTIONS=" + std::string(options != nullptr ? options : "") + ":detect_leaks=0";
    TSayProgram say({"--at-once", kMedium}, {"strace", "-f", "-qq", "-s", "256", "-e", "trace=write,sendto,sendmsg",
                                             "-E", untraced, "-o", log.string()});
    ASSERT_EQ(say.ReadLine(kSettleDeadline), "spoke");
    ASSERT_EQ(say.ReadLine(kSettleDeadline), "ready");
    say.CloseInput();
    ASSERT_EQ(say.Wait(kEndDeadline), 0);
  }
  std::ifstream trace(log);
  int line = 0, reading = 0, check = 0;
  for (std::string text; std::getline(trace, text);) {
    ++line;
    // The client library sends the command in lower case.
    if (reading == 0 && text.find("\"speak\\r\\n\"") != std::string::npos) reading = line;
    if (check == 0 && text.find("LIST SYNTHESIS_VOICES") != std::string::npos) check = line;
  }
  ASSERT_NE(reading, 0) << "no reading sent";
  ASSERT_NE(check, 0) << "no voice check sent";
  EXPECT_LT(check, reading) << "the first reading went before the voice check";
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
    EXPECT_GT(sound->LoudSeconds, previous) << text << " is not longer than the reading before it";
    if (shortest == 0) shortest = sound->LoudSeconds;
    previous = sound->LoudSeconds;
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

// The same reading at each rate, from the next Speak on; the rate is set before the
// speech is opened, and later while it is Ready. Slow is meant to last about 1.5 times
// Normal, Fast about 0.65 times. What is compared is the loud part of the sound: the
// voice's own samples, which depend on the rate asked for and not on how busy the
// machine is (a loaded machine adds gaps between them, never loud time), so the ratio is
// the rates' behaviour, not a performance figure; the margins (1.2 against 1.5 and 1.55)
// only say "clearly". The durations themselves are measured by bench/speech (rates).
TEST(RunningService, SlowLastsLongerThanNormalAndFastShorter) {
  TSinkRecorder sink;
  ASSERT_TRUE(sink.Recording());
  TSpeech speech;
  EXPECT_EQ(speech.Rate(), TSpeechRate::Normal) << "not Normal at first";
  const struct {
    TSpeechRate Rate;
    const char* Name;
  } rates[] = {{TSpeechRate::Slow, "Slow"}, {TSpeechRate::Normal, "Normal"}, {TSpeechRate::Fast, "Fast"}};
  double seconds[3] = {};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(rates[i].Name);
    speech.SetRate(rates[i].Rate);
    EXPECT_EQ(speech.Rate(), rates[i].Rate);
    const std::optional<TSound> sound = SoundOf(speech, sink, kLong);
    ASSERT_TRUE(sound) << "no sound";
    seconds[i] = sound->LoudSeconds;
    ASSERT_TRUE(speech.WaitUntilSettled(kSettleDeadline));
    ASSERT_TRUE(speech.Available()) << speech.Reason();
  }
  EXPECT_GT(seconds[0], seconds[1] * 1.2) << "Slow " << seconds[0] << " s against Normal " << seconds[1] << " s";
  EXPECT_LT(seconds[2] * 1.2, seconds[1]) << "Fast " << seconds[2] << " s against Normal " << seconds[1] << " s";
}

// What is being spoken ends when asked: by Cancel, by a new Speak, by the end of the
// TSpeech (the program ending while it speaks).
TEST(RunningService, CancelNewSpeakAndTheEndCutTheReadingShort) {
  TSinkRecorder sink;
  std::unique_ptr<TSpeech> speech = Settled();
  ASSERT_TRUE(speech->Available()) << speech->Reason();
  const std::optional<TSound> whole = SoundOf(*speech, sink, kTwoLong);
  ASSERT_TRUE(whole);
  const std::optional<TSound> shortOne = SoundOf(*speech, sink, kShort);
  ASSERT_TRUE(shortOne);

  enum class TCut { Cancel, Speak, End };
  const struct {
    TCut Cut;
    const char* Name;
    double ThenHeard;  // loud seconds meant to follow the cut
  } cases[] = {
      {TCut::Cancel, "Cancel", 0},
      {TCut::Speak, "Speak of the short reading", shortOne->LoudSeconds},
      {TCut::End, "the TSpeech ended", 0},
  };
  // Sound well into the reading, and the margin, leave a second at least.
  ASSERT_GT(whole->LoudSeconds, 0.5 + kCutShortBySeconds + 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point asked = TClock::now();
    speech->Speak(kTwoLong);
    const std::optional<TClock::time_point> heard = sink.WaitForSound(asked, kSoundDeadline);
    ASSERT_TRUE(heard);
    // Well into the reading, still far from its end: half a second of it said.
    ASSERT_TRUE(sink.WaitForLoud(*heard, 0.5, kSoundDeadline));
    switch (c.Cut) {
      case TCut::Cancel:
        speech->Cancel();
        break;
      case TCut::Speak:
        speech->Speak(kShort);
        break;
      case TCut::End:
        speech.reset();
        break;
    }
    const TClock::time_point cut = TClock::now();
    const std::optional<TClock::time_point> end = sink.WaitForQuiet(cut, kSoundDeadline);
    ASSERT_TRUE(end) << "the sound did not end";
    const std::optional<TSound> sound = sink.SoundBetween(*heard, *end);
    ASSERT_TRUE(sound);
    EXPECT_LT(sound->LoudSeconds, whole->LoudSeconds - kCutShortBySeconds + c.ThenHeard)
        << "the reading was not cut short";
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
  EXPECT_TRUE(sink.WaitForSound(asked, kSoundDeadline)) << "no sound after the service came back";
  EXPECT_TRUE(speech->Available());
}

// The program ends while it speaks, with status 0 and its reading with it: whether its
// speech is destroyed or it leaves by exit() without, and also when its reading was
// asked at once, before the connection and the voice check (the service busy answering
// the voice list takes no cancel meanwhile: the reading waits for the check). Ended
// while the reading still waits, during the connection or the check, it is heard not
// at all.
TEST(RunningService, AProgramSpeakingEndsWithStatusZeroAndItsReadingWithIt) {
  TSinkRecorder sink;
  ASSERT_TRUE(sink.Recording());
  std::optional<TSound> whole;
  {
    std::unique_ptr<TSpeech> speech = Settled();
    ASSERT_TRUE(speech->Available()) << speech->Reason();
    whole = SoundOf(*speech, sink, kTwoLong);
    ASSERT_TRUE(whole);
  }
  const struct {
    const char* Name;
    std::vector<std::string> Arguments;
    std::vector<std::string> Lines;  // what it says before it has spoken
    double SaidSeconds;              // how much of the reading is said (loud) when it is ended
  } cases[] = {
      {"the speech destroyed", {kTwoLong}, {"ready", "spoke"}, 0.3},
      {"exit() with the speech alive", {"--exit", kTwoLong}, {"ready", "spoke"}, 0.3},
      {"asked before the voice check", {"--at-once", kTwoLong}, {"spoke"}, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point started = TClock::now();
    TSayProgram say(c.Arguments);
    for (const std::string& line : c.Lines) ASSERT_EQ(say.ReadLine(kSettleDeadline), line);
    const std::optional<TClock::time_point> heard = sink.WaitForSound(started, kSoundDeadline);
    ASSERT_TRUE(heard) << "the program's reading made no sound";
    ASSERT_TRUE(sink.WaitForLoud(*heard, c.SaidSeconds, kSoundDeadline));
    say.CloseInput();
    const std::optional<int> status = say.Wait(kEndDeadline);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_EQ(*status, 0);
    const std::optional<TClock::time_point> end = sink.WaitForQuiet(*heard, kSoundDeadline);
    ASSERT_TRUE(end);
    const std::optional<TSound> sound = sink.SoundBetween(*heard, *end);
    ASSERT_TRUE(sound);
    EXPECT_LT(sound->LoudSeconds, whole->LoudSeconds - kCutShortBySeconds) << "its reading went on after it ended";
  }
  {
    SCOPED_TRACE("ended while its reading waits for the voice check");
    const TClock::time_point started = TClock::now();
    TSayProgram say({"--at-once", kTwoLong});
    ASSERT_EQ(say.ReadLine(kSettleDeadline), "spoke");
    say.CloseInput();
    const std::optional<int> status = say.Wait(kEndDeadline);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_EQ(*status, 0);
    EXPECT_FALSE(sink.WaitForSound(started, kSilenceWatch)) << "its reading was heard after it ended";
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
    std::string line = say.ReadLine(kSettleDeadline);
    if (line == "unguarded") line = say.ReadLine(kSettleDeadline);  // a sanitizer build has no guard
    ASSERT_EQ(line, "ready");
    EXPECT_TRUE(sink.WaitForSound(asked, kSoundDeadline)) << "no sound";
    say.CloseInput();
    ASSERT_EQ(say.Wait(kEndDeadline), 0);
    // The next case starts it again.
    StopSpeechServiceOfSession();
  }
}

TEST(OnDemand, TheServiceTheProgramStartedEndsByItselfAfterIt) { ExpectTheServiceEndsAfterTheProgram(false); }

// The sound output has stopped: the service's end waits forever for its audio (so does
// its SIGTERM's), and the starter the program leaves behind ends it.
TEST(StalledOutput, TheServiceTheProgramStartedIsEndedAfterIt) { ExpectTheServiceEndsAfterTheProgram(true); }

// Not the program's to end: a service another client started (found running), and one
// configured never to end by itself (Timeout 0). The program ends, its starter with it,
// and the service runs on.
TEST(StalledOutput, AServiceTheProgramMustNotEndRunsOn) {
  const struct {
    const char* Name;
    bool StartedByAnother;
    std::optional<int> Timeout;
  } cases[] = {
      {"started by another client", true, std::nullopt},
      {"never ends by itself (Timeout 0)", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetSpeechServiceTimeout(c.Timeout);
    if (c.StartedByAnother) {
      const std::string start = "speech-dispatcher --spawn --communication-method unix_socket --socket-path \"" +
                                std::string(std::getenv("XDG_RUNTIME_DIR")) +
                                "/speech-dispatcher/speechd.sock\" </dev/null >/dev/null 2>&1";
      ASSERT_EQ(std::system(start.c_str()), 0) << "the other client could not start the service";
      // Its daemon names itself in the pid file a moment after --spawn has returned.
      ASSERT_TRUE(WaitUntil([] { return SpeechServiceOfSession() != 0; }, kNap, kSettleDeadline.count()));
    }
    const pid_t service = SpeechServiceOfSession();
    ASSERT_EQ(service != 0, c.StartedByAnother);
    pid_t starter = 0;
    {
      TSayProgram say({"--starter", "--guard", kLong});
      std::string line = say.ReadLine(kSettleDeadline);
      if (line == "unguarded") line = say.ReadLine(kSettleDeadline);
      ASSERT_EQ(line, "ready");
      ASSERT_EQ(say.ReadLine(kSettleDeadline), "spoke");
      const std::vector<pid_t> children = ChildrenOf(say.ProcessId());
      ASSERT_EQ(children.size(), 1u);
      starter = children[0];
      say.CloseInput();
      ASSERT_EQ(say.Wait(kEndDeadline), 0);
    }
    const pid_t running = SpeechServiceOfSession();
    ASSERT_GT(running, 0);
    if (c.StartedByAnother) {
      EXPECT_EQ(running, service) << "the service found running was replaced";
    }
    // Once the starter has gone nothing of the program's is left to end the service.
    ASSERT_TRUE(WaitUntilEnded(starter)) << "the starter stayed";
    EXPECT_FALSE(ProcessEnded(running)) << "the service was ended";
    StopSpeechServiceOfSession();
  }
  SetSpeechServiceTimeout(std::nullopt);
}

// The program started the service and ends while another client uses it: the service
// runs on, serving that client, however long it stays; once the client leaves, the
// service, which cannot end by itself (the client's reading is stuck in the stalled
// output), is ended. Being left alone can only be shown by
// waiting: the client stays well past the time the starter takes to end a service
// without clients (its timeout, 1 s here, the grace of 3 s and 2 s for SIGTERM).
TEST(StalledOutput, AServiceAnotherClientUsesRunsOnUntilItLeaves) {
  constexpr double kClientStaysSeconds = 1 + 3 + 2 + 3;
  SetSpeechServiceTimeout(1);
  const size_t logged = SpeechServiceLog().size();
  std::unique_ptr<TServiceClient> client;
  const TLeft left = RunStartingTheService(kShort, [&] {
    client = std::make_unique<TServiceClient>();
    HandAReadingThatStays(*client);
  });
  ASSERT_GT(left.Service, 0);
  ASSERT_TRUE(client);
  EXPECT_FALSE(WaitUntilEnded(left.Service, kClientStaysSeconds)) << "the service ended under its client";
  EXPECT_EQ(client->Ask("GET OUTPUT_MODULE", 10s).substr(0, 3), "251") << "the service no longer serves its client";
  client.reset();
  EXPECT_TRUE(WaitUntilEnded(left.Service)) << "the service outlived its last client";
  for (const pid_t module : left.Modules) EXPECT_TRUE(WaitUntilEnded(module)) << "output module " << module;
  EXPECT_TRUE(WaitUntilEnded(left.Starter)) << "the starter stayed after the service";
  const std::string log = SpeechServiceLog().substr(logged);
  EXPECT_NE(log.find("Terminating..."), std::string::npos) << log;
  EXPECT_EQ(log.find("terminated correctly"), std::string::npos) << "it could end by itself:\n" << log;
  StopSpeechServiceOfSession();
  SetSpeechServiceTimeout(std::nullopt);
}

TEST(NoService, SpeechIsUnavailableWithItsReasonAndSpeakIsHarmless) {
  TSinkRecorder sink;
  ASSERT_TRUE(sink.Recording());
  const struct {
    const char* Name;
    TSpeechOptions Options;
    TSpeechProblem Problem;
  } cases[] = {
      {"nothing answers, nothing started", {.StartService = false, .ClientLibrary = ""}, TSpeechProblem::NotReachable},
      {"the client library cannot start the service", {}, TSpeechProblem::NotStarted},
      {"no client library",
       {.StartService = true, .ClientLibrary = "libspeechd-nowhere.so.2"},
       TSpeechProblem::NotInstalled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point asked = TClock::now();
    auto speech = std::make_unique<TSpeech>(c.Options);
    EXPECT_EQ(speech->State(), TSpeechState::Closed);
    speech->Speak(kMedium);
    ASSERT_TRUE(speech->WaitUntilSettled(kSettleDeadline));
    EXPECT_EQ(speech->State(), TSpeechState::Unavailable);
    EXPECT_FALSE(speech->Available());
    EXPECT_EQ(speech->Problem(), c.Problem);
    EXPECT_EQ(speech->Reason(), SpeechProblemText(c.Problem));
    speech->SetRate(TSpeechRate::Fast);
    speech->Speak(kMedium);
    speech->Cancel();
    speech.reset();
    EXPECT_FALSE(sink.WaitForSound(asked, kSilenceWatch)) << "sound with no service";
  }
}

TEST(NoService, TheStarterFindsNoServiceToStart) {
  TSayProgram say({"--starter", "--guard", kMedium});
  std::string line = say.ReadLine(kSettleDeadline);
  if (line == "unguarded") line = say.ReadLine(kSettleDeadline);
  EXPECT_EQ(line, "unavailable: " + std::string(SpeechProblemText(TSpeechProblem::NotInstalled)));
  say.CloseInput();
  EXPECT_EQ(say.Wait(kEndDeadline), 0);
}

// A service without a Japanese voice: the speech connects and is Ready, and the voice
// check makes it Unavailable. A reading asked for at once waits for the check and is
// dropped (the dummy module would play a message of its own in its place): nothing is
// heard, whatever is asked.
TEST(NoVoice, SpeechIsUnavailableWithoutAJapaneseVoiceAndNothingIsHeard) {
  TSinkRecorder sink;
  ASSERT_TRUE(sink.Recording());
  const struct {
    const char* Name;
    bool SpeakAtOnce;
  } cases[] = {{"settled first", false}, {"a reading asked for at once", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TClock::time_point started = TClock::now();
    TSpeech speech;
    if (c.SpeakAtOnce) {
      speech.Speak(kLong);
      // Another asked for during the check waits for it, and is dropped.
      speech.Speak(kMedium);
    } else {
      speech.Open();
    }
    ASSERT_TRUE(speech.WaitUntilSettled(kSettleDeadline));
    EXPECT_EQ(speech.State(), TSpeechState::Unavailable);
    EXPECT_EQ(speech.Problem(), TSpeechProblem::NoJapaneseVoice);
    EXPECT_EQ(speech.Reason(), "No Japanese voice found");
    speech.Speak(kMedium);
    EXPECT_FALSE(sink.WaitForSound(started, kSilenceWatch)) << "a reading heard in the wrong voice";
    EXPECT_TRUE(sink.Recording()) << "the sink was not listened to all along";
  }
}

}  // namespace
