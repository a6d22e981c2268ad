// The speech service and the file-write guard, traced with strace -f: a program
// guarded as the real one is (starter forked, then ForbidFileWrites) starts
// speech-dispatcher on demand and speaks. The program and its starter write nothing;
// the service runs outside the guard (none of its calls refused) and writes only its
// own run-time files (socket folder, pid file, logs under $XDG_RUNTIME_DIR/
// speech-dispatcher) and /dev/null. Without the starter the guard holds the service
// the client library would start, which cannot even redirect its output, and speech
// is unavailable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/NoFileWrites.h"
#include "tests/speech/SayProgram.h"
#include "tests/speech/SinkRecorder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct TCall {
  int Pid = 0;
  std::string Name, Args, Result, Line;
};

// The calls of an strace -f log ("PID name(args) = result"), with calls another
// process interrupted ("<unfinished ...>" ... "<... name resumed>") joined again.
std::vector<TCall> ReadTrace(const fs::path& log) {
  std::vector<TCall> calls;
  std::map<int, std::string> pending;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    TCall call;
    call.Line = line;
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    call.Pid = std::atoi(line.c_str());
    std::string text = line.substr(line.find_first_not_of(' ', blank));
    constexpr std::string_view kUnfinished = " <unfinished ...>";
    if (text.ends_with(kUnfinished)) {
      pending[call.Pid] = text.substr(0, text.size() - kUnfinished.size());
      continue;
    }
    if (text.starts_with("<... ")) {
      const size_t resumed = text.find(" resumed>");
      if (resumed == std::string::npos) continue;
      text = pending[call.Pid] + text.substr(resumed + 9);
      pending.erase(call.Pid);
    }
    const size_t open = text.find('(');
    const size_t close = text.rfind(") = ");
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    call.Name = text.substr(0, open);
    call.Args = text.substr(open + 1, close - open - 1);
    call.Result = text.substr(close + 4);
    calls.push_back(call);
  }
  return calls;
}

bool Succeeded(const TCall& call) { return !call.Result.starts_with("-1") && !call.Result.starts_with("?"); }

// Whether the call writes: an open to write, create, truncate or append, or a call
// that changes the file system (as the guard and the program's writes-nothing test
// count them).
bool Writes(const TCall& call) {
  if (call.Name == "open" || call.Name == "openat" || call.Name == "openat2" || call.Name == "creat") {
    for (const char* flag : {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE"}) {
      if (call.Args.find(flag) != std::string::npos) return true;
    }
    return call.Name == "creat";
  }
  static const std::set<std::string> kChanging = {
      "mkdir",  "mkdirat",  "mknod",    "mknodat",   "rename",   "renameat",  "renameat2", "unlink",
      "unlinkat", "rmdir",  "link",     "linkat",    "symlink",  "symlinkat", "truncate",  "chmod",
      "fchmodat", "chown",  "lchown",   "fchownat",  "utime",    "utimes",    "utimensat", "futimesat",
      "setxattr", "lsetxattr", "removexattr", "lremovexattr"};
  return kChanging.contains(call.Name);
}

// The first quoted path among a call's arguments.
std::string FirstPath(const TCall& call) {
  const size_t open = call.Args.find('"');
  if (open == std::string::npos) return "";
  const size_t close = call.Args.find('"', open + 1);
  return call.Args.substr(open + 1, close - open - 1);
}

// The processes that are the speech service: each that ran speech-dispatcher, and
// every process they started (its daemon, its output modules).
std::set<int> ServicePids(const std::vector<TCall>& calls) {
  std::set<int> service;
  for (const TCall& call : calls) {
    if (call.Name == "execve" && Succeeded(call) && call.Args.find("speech-dispatcher\"") != std::string::npos) {
      service.insert(call.Pid);
    }
    const bool starts = call.Name == "clone" || call.Name == "clone3" || call.Name == "fork" || call.Name == "vfork";
    if (starts && service.contains(call.Pid) && Succeeded(call)) service.insert(std::atoi(call.Result.c_str()));
  }
  return service;
}

TEST(Guard, TheServiceStartedOnDemandRunsOutsideTheGuardAndTheProgramWritesNothing) {
  if (!kForbidsFileWrites) GTEST_SKIP() << "a sanitizer build, which goes without the file-write guard";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* session = std::getenv("SOUND_SESSION_DIR");
  ASSERT_TRUE(runtime != nullptr && session != nullptr) << "run in a sound session";
  const std::string serviceFolder = std::string(runtime) + "/speech-dispatcher";

  const struct {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* State;
    bool ServiceRuns;
  } cases[] = {
      {"starter, then guard", {"--starter", "--guard"}, "ready", true},
      {"guard alone: the client library starts the service", {"--guard"}, "unavailable: Speech service could not be started",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSinkRecorder sink;
    const fs::path log = fs::path(session) / "trace";
    std::vector<std::string> arguments = c.Arguments;
    arguments.emplace_back("いちまんにせんさんびゃくよんじゅうご");
    const TClock::time_point asked = TClock::now();
    {
      TSayProgram say(arguments, {"strace", "--seccomp-bpf", "-f", "-qq", "-e", "trace=%file,%process", "-o", log.string()});
      ASSERT_EQ(say.ReadLine(60s), c.State);
      ASSERT_EQ(say.ReadLine(10s), "spoke");
      EXPECT_EQ(sink.WaitForSound(asked, 15s).has_value(), c.ServiceRuns) << "sound, or the lack of it";
      say.CloseInput();
      ASSERT_EQ(say.ReadLine(10s), "bye");
      // strace follows the service too, and ends when it does.
      StopSpeechServiceOfSession();
      ASSERT_EQ(say.Wait(30s), 0);
    }

    const std::vector<TCall> calls = ReadTrace(log);
    ASSERT_FALSE(calls.empty());
    const std::set<int> service = ServicePids(calls);
    EXPECT_EQ(!service.empty(), c.ServiceRuns) << "whether speech-dispatcher ran";
    std::string programWrites, strayServiceWrites, refusedService;
    int serviceWrites = 0;
    for (const TCall& call : calls) {
      if (!Writes(call)) continue;
      if (!service.contains(call.Pid)) {
        if (Succeeded(call)) programWrites += call.Line + "\n";
        continue;
      }
      if (!Succeeded(call)) {
        if (call.Result.find("EACCES") != std::string::npos) refusedService += call.Line + "\n";
        continue;
      }
      ++serviceWrites;
      const std::string path = FirstPath(call);
      const bool own = path == serviceFolder || path.starts_with(serviceFolder + "/");
      if (path != "/dev/null" && !own) strayServiceWrites += call.Line + "\n";
    }
    EXPECT_EQ(programWrites, "") << "the program or its starter wrote";
    EXPECT_EQ(refusedService, "") << "the guard held the service";
    EXPECT_EQ(strayServiceWrites, "") << "the service wrote outside its run-time folder";
    if (c.ServiceRuns) {
      EXPECT_GT(serviceWrites, 0) << "the service wrote not even its pid file";
    }
    fs::remove(log);
  }
}

}  // namespace
