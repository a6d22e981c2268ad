// The real program, run under strace through start, readings, both refusals and Esc,
// writes nothing anywhere: no file opened for writing, nothing created, renamed,
// removed or changed, by its own code or by any library it loads.
//
// With speaking on, one thing beside it writes: the speech service. It is a system
// service, not the program: started on demand through the starter the program forks
// before its file-write guard (so the guard does not hold it), it runs outside the
// program and keeps its own run-time files (socket, pid file, logs) under
// $XDG_RUNTIME_DIR/speech-dispatcher. That test allows exactly that: the processes
// that ran speech-dispatcher, and those they started, may write in that folder and to
// /dev/null; the program, its starter and every library they load write nothing.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/NoFileWrites.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/StraceLog.h"

namespace {

namespace fs = std::filesystem;
using namespace ProgramDriver;

using StraceLog::Paths;
using StraceLog::ReadTrace;
using StraceLog::Succeeded;
using StraceLog::TCall;
using StraceLog::Writes;

// The one exception: the cache the system's font library (fontconfig) keeps for
// itself under the user's cache folder, and that folder made to hold it.
bool IsFontconfigCache(const TCall& call, const fs::path& home) {
  const std::string cacheDir = (home / ".cache").string();
  const std::string fontconfigCache = (home / ".cache/fontconfig").string();
  const std::vector<std::string> paths = Paths(call);
  if (paths.empty()) return false;
  for (const std::string& path : paths) {
    const bool inCache = path == fontconfigCache || path.starts_with(fontconfigCache + "/");
    const bool makesCacheDir = call.Name.starts_with("mkdir") && path == cacheDir;
    if (!inCache && !makesCacheDir) return false;
  }
  return true;
}

class WritesNothingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vantunum-writes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    home_ = dir_ / "home";
    fs::create_directory(home_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path dir_, home_;
};

TEST_F(WritesNothingTest, StartReadingsRefusalsAndEscWriteNothing) {
  if (!kForbidsFileWrites) GTEST_SKIP() << "a sanitizer build, which goes without the file-write guard";
  const fs::path log = dir_ / "trace";
  // A fresh home, with the user folders a library might write to inside it.
  const std::string home = home_.string();
  RunningProgram program({"strace", "-f", "-qq", "-o", log.string(), "-e", "trace=%file"},
                         {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_CACHE_HOME=" + home + "/.cache",
                          "XDG_DATA_HOME=" + home + "/.local/share", "XDG_STATE_HOME=" + home + "/.local/state"});
  XDisplay& x = program.X;
  DrillScreen& screen = program.Screen;
  ASSERT_TRUE(program.WaitForMainWindow()) << "no focused main window";

  // A reading of the number drawn at start (0 to 9999), then a draw.
  x.PressKey(XK_Return);
  ASSERT_TRUE(WaitUntil([&] { return screen.RedInReading() > 0; })) << "no reading shown";
  x.PressKey(XK_Return);
  ASSERT_TRUE(WaitUntil([&] { return screen.RedInReading() == 0; })) << "reading not cleared";

  // Not a number: the emptied field.
  for (int i = 0; i < 6; ++i) x.PressKey(XK_BackSpace);
  x.PressKey(XK_Return);
  Window box = screen.WaitForBox(kWaitSeconds);
  ASSERT_NE(box, 0u) << "no box for an empty field";
  ASSERT_TRUE(screen.CloseBox(box, XK_Return, kWaitSeconds));

  // Too large, the box closed with Esc (which leaves the window open).
  for (const char c : std::string("100000")) x.Type(c);
  x.PressKey(XK_Return);
  box = screen.WaitForBox(kWaitSeconds);
  ASSERT_NE(box, 0u) << "no box for 100000";
  ASSERT_TRUE(screen.CloseBox(box, XK_Escape, kWaitSeconds));

  // A typed number read, then Esc ends the program.
  for (int i = 0; i < 6; ++i) x.PressKey(XK_BackSpace);
  x.Type('1');
  x.Type('2');
  x.PressKey(XK_Return);
  ASSERT_TRUE(WaitUntil([&] { return screen.RedInReading() > 0; })) << "no reading of 12";
  x.PressKey(XK_Escape);
  const std::optional<int> status = program.Process.WaitForExit(30);
  ASSERT_TRUE(status.has_value()) << "the program did not end on Esc";
  ASSERT_EQ(*status, 0);

  const std::vector<TCall> calls = ReadTrace(log);
  // The trace saw the program at work: it read its fonts.
  const bool readFonts = std::any_of(calls.begin(), calls.end(), [](const TCall& call) {
    return call.Args.find("tahoma.ttf") != std::string::npos || call.Args.find("/fonts/") != std::string::npos;
  });
  EXPECT_TRUE(readFonts) << "the trace holds no font file: did strace follow the program? " << calls.size() << " calls";

  std::string writes;
  for (const TCall& call : calls) {
    if (Writes(call) && Succeeded(call) && !IsFontconfigCache(call, home_)) writes += call.Line + "\n";
  }
  EXPECT_EQ(writes, "") << "calls that wrote to the file system";

  // Nothing left behind in the home folder either, but fontconfig's cache.
  std::string left;
  for (const auto& entry : fs::recursive_directory_iterator(home_)) {
    const fs::path relative = fs::relative(entry.path(), home_);
    if (relative == ".cache" || relative.string().starts_with(".cache/fontconfig")) continue;
    left += relative.string() + "\n";
  }
  EXPECT_EQ(left, "") << "files left in the home folder";
}

// Speaking on, in a sound session with no service running (run by
// vantunum_writes_nothing_speaking_test): the program starts the service on demand,
// speaks a reading and ends on Esc while speaking.
TEST_F(WritesNothingTest, SpeakingWritesNothingButTheServiceItsRunTimeFiles) {
  if (!kForbidsFileWrites) GTEST_SKIP() << "a sanitizer build, which goes without the file-write guard";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* session = std::getenv("SOUND_SESSION_DIR");
  if (runtime == nullptr || session == nullptr) GTEST_SKIP() << "needs a sound session (tests/speech/sound-session)";
  const std::string serviceFolder = std::string(runtime) + "/speech-dispatcher";
  const fs::path log = dir_ / "trace";
  // The session's own home (its speech configuration is there); fontconfig's cache
  // is the one thing the program may leave in it, as above.
  const fs::path home = std::getenv("HOME");
  RunningProgram program({"strace", "--seccomp-bpf", "-f", "-qq", "-o", log.string(), "-e", "trace=%file,%process"});
  XDisplay& x = program.X;
  DrillScreen& screen = program.Screen;
  ASSERT_TRUE(program.WaitForMainWindow()) << "no focused main window";
  x.PressKey(XK_t, false, true);
  for (int i = 0; i < 6; ++i) x.PressKey(XK_BackSpace);
  for (const char c : std::string("99999")) x.Type(c);
  x.PressKey(XK_Return);
  ASSERT_TRUE(ProgramDriver::WaitUntil([&] { return screen.RedInReading() > 0; })) << "no reading shown";
  // Spoken: the service was started and wrote its pid file.
  const fs::path pidFile = serviceFolder + "/pid/speech-dispatcher.pid";
  ASSERT_TRUE(ProgramDriver::WaitUntil([&] { return fs::exists(pidFile); }, 60)) << "the service was not started";
  x.PressKey(XK_Escape);
  const std::optional<int> status = program.Process.WaitForExit(60);
  ASSERT_TRUE(status.has_value()) << "the program (or the service it started) did not end";
  ASSERT_EQ(*status, 0);
  // strace follows the service too, and ends only when it has: once the program's
  // last client is gone the service ends by itself, so the trace is whole here.

  const std::vector<TCall> calls = ReadTrace(log);
  // The speech service: each process that ran speech-dispatcher, and every process
  // they started (its daemon, its output modules).
  const std::set<int> service = StraceLog::ProcessesOf(calls, "speech-dispatcher");
  EXPECT_FALSE(service.empty()) << "speech-dispatcher did not run under the trace";
  std::string programWrites, strayServiceWrites;
  for (const TCall& call : calls) {
    if (!Writes(call) || !Succeeded(call)) continue;
    if (!service.contains(call.Pid)) {
      if (!IsFontconfigCache(call, home)) programWrites += call.Line + "\n";
      continue;
    }
    const std::vector<std::string> paths = Paths(call);
    for (const std::string& path : paths) {
      const bool own = path == serviceFolder || path.starts_with(serviceFolder + "/");
      if (path != "/dev/null" && !own) strayServiceWrites += call.Line + "\n";
    }
  }
  EXPECT_EQ(programWrites, "") << "the program, its starter or a library they load wrote";
  EXPECT_EQ(strayServiceWrites, "") << "the service wrote outside its run-time folder";
}

}  // namespace
