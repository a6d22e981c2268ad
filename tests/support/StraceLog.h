// Reading an `strace -f` log: the one reader of the tests that trace a program to see
// what it does to the file system, and the rule of what counts as a write.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace StraceLog {

// One system call: "PID name(args) = result", its log line kept for messages.
struct TCall {
  int Pid = 0;
  std::string Name, Args, Result, Line;
};

namespace detail {

// Splits "name(args) = result" (args may hold parentheses and quoted text).
inline bool SplitCall(std::string_view text, TCall& call) {
  const size_t open = text.find('(');
  const size_t close = text.rfind(") = ");
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
  call.Name = text.substr(0, open);
  call.Args = text.substr(open + 1, close - open - 1);
  call.Result = text.substr(close + 4);
  return true;
}

}  // namespace detail

// The calls of the log in order, with calls another process interrupted
// ("name(args <unfinished ...>" ... "<... name resumed>rest) = result") joined again.
inline std::vector<TCall> ReadTrace(const std::filesystem::path& log) {
  constexpr std::string_view kUnfinished = " <unfinished ...>";
  constexpr std::string_view kResumedStart = "<... ";
  constexpr std::string_view kResumedEnd = " resumed>";
  std::vector<TCall> calls;
  std::map<int, std::string> pending;  // pid -> "name(args" so far
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    TCall call;
    call.Pid = std::atoi(line.c_str());
    call.Line = line;
    std::string_view text(line);
    text.remove_prefix(std::min(line.size(), line.find_first_not_of(' ', blank)));
    if (text.ends_with(kUnfinished)) {
      text.remove_suffix(kUnfinished.size());
      pending[call.Pid] = std::string(text);
      continue;
    }
    if (text.starts_with(kResumedStart)) {
      const size_t end = text.find(kResumedEnd);
      if (end == std::string_view::npos) continue;
      const std::string joined = pending[call.Pid] + std::string(text.substr(end + kResumedEnd.size()));
      pending.erase(call.Pid);
      if (detail::SplitCall(joined, call)) calls.push_back(call);
      continue;
    }
    if (detail::SplitCall(text, call)) calls.push_back(call);
  }
  return calls;
}

inline bool Succeeded(const TCall& call) { return !call.Result.starts_with("-1") && !call.Result.starts_with("?"); }

// Whether the flag (O_CREAT ...) stands among the arguments as a whole word, so that
// O_RDWR is not found inside another flag's name.
inline bool HasFlag(std::string_view args, std::string_view flag) {
  const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = args.find(flag); at != std::string_view::npos; at = args.find(flag, at + 1)) {
    const size_t end = at + flag.size();
    if ((at == 0 || !wordChar(args[at - 1])) && (end == args.size() || !wordChar(args[end]))) return true;
  }
  return false;
}

// Whether the call writes to the file system, succeeding or not: an open for writing,
// creating, truncating or appending, or a call that creates, renames, removes or
// changes a file by its path.
inline bool Writes(const TCall& call) {
  if (call.Name == "open" || call.Name == "openat" || call.Name == "openat2") {
    for (const char* flag : {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE"}) {
      if (HasFlag(call.Args, flag)) return true;
    }
    return false;
  }
  static const std::set<std::string, std::less<>> kChangingCalls = {
      "creat",     "mkdir",     "mkdirat",   "mknod",     "mknodat",     "rename",      "renameat",  "renameat2",
      "unlink",    "unlinkat",  "rmdir",     "link",      "linkat",      "symlink",     "symlinkat", "truncate",
      "chmod",     "fchmodat",  "fchmodat2", "chown",     "lchown",      "fchownat",    "utime",     "utimes",
      "utimensat", "futimesat", "setxattr",  "lsetxattr", "removexattr", "lremovexattr"};
  return kChangingCalls.contains(call.Name);
}

// The quoted paths among a call's arguments, as strace writes them (escapes kept).
inline std::vector<std::string> Paths(const TCall& call) {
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

// The processes of a program and all they started: each that executed a file whose
// name ends in `program` (as "…/speech-dispatcher"), and every process started after
// that by one of them. Needs a trace of %process calls.
inline std::set<int> ProcessesOf(const std::vector<TCall>& calls, std::string_view program) {
  const std::string quotedEnd = std::string(program) + "\"";
  std::set<int> pids;
  for (const TCall& call : calls) {
    if (call.Name == "execve" && Succeeded(call) && call.Args.find(quotedEnd) != std::string::npos) {
      pids.insert(call.Pid);
    }
    const bool starts = call.Name == "clone" || call.Name == "clone3" || call.Name == "fork" || call.Name == "vfork";
    if (starts && pids.contains(call.Pid) && Succeeded(call)) pids.insert(std::atoi(call.Result.c_str()));
  }
  return pids;
}

}  // namespace StraceLog
