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
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/NoFileWrites.h"
#include "tests/support/ProgramDriver.h"

namespace {

namespace fs = std::filesystem;
using namespace ProgramDriver;

// Calls that change the file system by path, whatever their arguments.
const std::set<std::string> kChangingCalls = {
    "creat",     "mkdir",     "mkdirat",   "mknod",     "mknodat",     "rename",      "renameat",  "renameat2",
    "unlink",    "unlinkat",  "rmdir",     "link",      "linkat",      "symlink",     "symlinkat", "truncate",
    "chmod",     "fchmodat",  "fchmodat2", "chown",     "lchown",      "fchownat",    "utime",     "utimes",
    "utimensat", "futimesat", "setxattr",  "lsetxattr", "removexattr", "lremovexattr"};

struct Call {
  std::string Pid;
  std::string Name;
  std::string Args;
  std::string Result;
  std::string Line;
};

// Splits "name(args) = result" (args may hold parentheses and quoted text).
bool SplitCall(std::string_view text, Call& call) {
  const size_t open = text.find('(');
  const size_t close = text.rfind(") = ");
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
  call.Name = text.substr(0, open);
  call.Args = text.substr(open + 1, close - open - 1);
  call.Result = text.substr(close + 4);
  return true;
}

// The calls in an strace -f log, with calls that another process interrupted
// ("name(args <unfinished ...>" ... "<... name resumed>rest) = result") joined again.
std::vector<Call> ReadTrace(const fs::path& log) {
  constexpr std::string_view kUnfinished = " <unfinished ...>";
  constexpr std::string_view kResumedStart = "<... ";
  constexpr std::string_view kResumedEnd = " resumed>";
  std::vector<Call> calls;
  std::map<std::string, std::string> pending;  // pid -> "name(args" so far
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string pid = line.substr(0, blank);
    std::string_view text(line);
    text.remove_prefix(line.find_first_not_of(' ', blank));
    Call call;
    call.Pid = pid;
    call.Line = line;
    if (text.ends_with(kUnfinished)) {
      text.remove_suffix(kUnfinished.size());
      pending[pid] = std::string(text);
      continue;
    }
    if (text.starts_with(kResumedStart)) {
      const size_t end = text.find(kResumedEnd);
      if (end == std::string_view::npos) continue;
      const std::string joined = pending[pid] + std::string(text.substr(end + kResumedEnd.size()));
      pending.erase(pid);
      if (SplitCall(joined, call)) calls.push_back(call);
      continue;
    }
    if (SplitCall(text, call)) calls.push_back(call);
  }
  return calls;
}

// Whether the flag (O_CREAT ...) stands among the call's arguments as a whole word.
bool HasFlag(std::string_view args, std::string_view flag) {
  const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = args.find(flag); at != std::string_view::npos; at = args.find(flag, at + 1)) {
    const size_t end = at + flag.size();
    if ((at == 0 || !wordChar(args[at - 1])) && (end == args.size() || !wordChar(args[end]))) return true;
  }
  return false;
}

// Whether the call writes: an open for writing, creating, truncating or appending,
// or a call that changes the file system.
bool Writes(const Call& call) {
  if (call.Name == "open" || call.Name == "openat" || call.Name == "openat2") {
    for (const char* flag : {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE"}) {
      if (HasFlag(call.Args, flag)) return true;
    }
    return false;
  }
  return kChangingCalls.contains(call.Name);
}

bool Succeeded(const Call& call) { return !call.Result.starts_with("-1") && !call.Result.starts_with("?"); }

// The quoted paths among a call's arguments (as strace writes them, escapes kept).
std::vector<std::string> Paths(const Call& call) {
  std::vector<std::string> paths;
  const std::string& args = call.Args;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != '"') continue;
    std::string path;
    for (++i; i < args.size() && args[i] != '"'; ++i) {
      if (args[i] == '\\' && i + 1 < args.size()) path += args[i++];
      path += args[i];
    }
    paths.push_back(path);
  }
  return paths;
}

// The one exception: the cache the system's font library (fontconfig) keeps for
// itself under the user's cache folder, and that folder made to hold it.
bool IsFontconfigCache(const Call& call, const fs::path& home) {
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
  Child program({"strace", "-f", "-qq", "-o", log.string(), "-e", "trace=%file", ProgramPath()},
                {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_CACHE_HOME=" + home + "/.cache",
                 "XDG_DATA_HOME=" + home + "/.local/share", "XDG_STATE_HOME=" + home + "/.local/state"});
  XDisplay x;
  DrillScreen screen(x);
  ASSERT_TRUE(screen.WaitForMainWindow(30)) << "no focused main window";

  // A reading of the number drawn at start (0 to 9999), then a draw.
  x.PressKey(XK_Return);
  ASSERT_TRUE(WaitUntil([&] { return screen.RedInReading() > 0; }, 10)) << "no reading shown";
  x.PressKey(XK_Return);
  ASSERT_TRUE(WaitUntil([&] { return screen.RedInReading() == 0; }, 10)) << "reading not cleared";

  // Not a number: the emptied field.
  for (int i = 0; i < 6; ++i) x.PressKey(XK_BackSpace);
  x.PressKey(XK_Return);
  Window box = screen.WaitForBox(10);
  ASSERT_NE(box, 0u) << "no box for an empty field";
  ASSERT_TRUE(screen.CloseBox(box, XK_Return, 10));

  // Too large, the box closed with Esc (which leaves the window open).
  for (const char c : std::string("100000")) x.Type(c);
  x.PressKey(XK_Return);
  box = screen.WaitForBox(10);
  ASSERT_NE(box, 0u) << "no box for 100000";
  ASSERT_TRUE(screen.CloseBox(box, XK_Escape, 10));

  // A typed number read, then Esc ends the program.
  for (int i = 0; i < 6; ++i) x.PressKey(XK_BackSpace);
  x.Type('1');
  x.Type('2');
  x.PressKey(XK_Return);
  ASSERT_TRUE(WaitUntil([&] { return screen.RedInReading() > 0; }, 10)) << "no reading of 12";
  x.PressKey(XK_Escape);
  const std::optional<int> status = program.WaitForExit(30);
  ASSERT_TRUE(status.has_value()) << "the program did not end on Esc";
  ASSERT_EQ(*status, 0);

  const std::vector<Call> calls = ReadTrace(log);
  // The trace saw the program at work: it read its fonts.
  const bool readFonts = std::any_of(calls.begin(), calls.end(), [](const Call& call) {
    return call.Args.find("tahoma.ttf") != std::string::npos || call.Args.find("/fonts/") != std::string::npos;
  });
  EXPECT_TRUE(readFonts) << "the trace holds no font file: did strace follow the program? " << calls.size() << " calls";

  std::string writes;
  for (const Call& call : calls) {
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

// The processes that are the speech service: each that ran speech-dispatcher, and
// every process they started (its daemon, its output modules).
std::set<std::string> ServicePids(const std::vector<Call>& calls) {
  std::set<std::string> service;
  for (const Call& call : calls) {
    if (call.Name == "execve" && Succeeded(call) && call.Args.find("speech-dispatcher\"") != std::string::npos) {
      service.insert(call.Pid);
    }
    const bool starts = call.Name == "clone" || call.Name == "clone3" || call.Name == "fork" || call.Name == "vfork";
    if (starts && service.contains(call.Pid) && Succeeded(call)) service.insert(call.Result.substr(0, call.Result.find(' ')));
  }
  return service;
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
  Child program({"strace", "--seccomp-bpf", "-f", "-qq", "-o", log.string(), "-e", "trace=%file,%process", ProgramPath()});
  XDisplay x;
  DrillScreen screen(x);
  ASSERT_TRUE(screen.WaitForMainWindow(30)) << "no focused main window";
  x.PressKey(XK_t, false, true);
  for (int i = 0; i < 6; ++i) x.PressKey(XK_BackSpace);
  for (const char c : std::string("99999")) x.Type(c);
  x.PressKey(XK_Return);
  ASSERT_TRUE(ProgramDriver::WaitUntil([&] { return screen.RedInReading() > 0; }, 10)) << "no reading shown";
  // Spoken: the service was started and wrote its pid file.
  const fs::path pidFile = serviceFolder + "/pid/speech-dispatcher.pid";
  ASSERT_TRUE(ProgramDriver::WaitUntil([&] { return fs::exists(pidFile); }, 60)) << "the service was not started";
  x.PressKey(XK_Escape);
  const std::optional<int> status = program.WaitForExit(60);
  ASSERT_TRUE(status.has_value()) << "the program (or the service it started) did not end";
  ASSERT_EQ(*status, 0);
  // strace follows the service too, and ends only when it has: once the program's
  // last client is gone the service ends by itself, so the trace is whole here.

  const std::vector<Call> calls = ReadTrace(log);
  const std::set<std::string> service = ServicePids(calls);
  EXPECT_FALSE(service.empty()) << "speech-dispatcher did not run under the trace";
  std::string programWrites, strayServiceWrites;
  for (const Call& call : calls) {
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
