// The starter of speech-dispatcher. Launched first thing in main(), while the process
// is still unguarded, it holds one end of a socket pair and waits. Asked
// "ID SOCKET-PATH", it runs "speech-dispatcher --spawn ..." (which returns once the
// server answers on that socket, the server itself having left as a daemon) and
// answers "ID STATUS". It ends when the program's end of the pair closes, however
// the program ends; when it started the service, not before that service has ended
// too (the watch, below).
//
// It costs the program's start-up next to nothing: the process is launched on the
// program's own memory (not a copy of it) and waits there, asleep, for the first
// request; only then does it become the shell that serves the requests (the loop
// below). Most runs never speak, or find the service running, and never pay for
// more than the launch.
#include "speech/linux/ServiceStarter.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "speech/Speech.h"

extern char** environ;

namespace {

// The shell's exit status for a command it cannot find (126: found, but it cannot run).
constexpr int kNoServer = 127;

// The starter's loop, its input and output the socket. SIGINT is ignored, by it and by
// the server it starts: a Ctrl+C meant for the program in a terminal ends the program,
// and so this, through the closed socket. Its errors, and the server's input and
// output, go to /dev/null (opened for reading only, so nothing here opens a file to
// write). The server is executed by a subshell, a plain fork of the shell (dash runs a
// simple command through vfork, which splits the command's execve in a trace of the
// program). The program SPEECHD_CMD names, if any, is run in place of the system's
// server, by its path, as the client library does. An answer the program no longer
// reads fails (SIGPIPE ignored for the echo alone: the server keeps the default).
//
// After the program, the watch. The service started here ends by itself once it has
// had no client for its idle timeout (Timeout in the speechd.conf it reads, 5 seconds
// by default, 0 for never), unless its sound output hangs: its audio thread then waits
// forever for the sound server to take samples, its end waits for that thread, and
// SIGTERM takes the same way to the same wait. So the starter stays while the service
// it started runs (that process, told apart by its start time from any later one, never
// a service found running), and ends it, SIGTERM and then SIGKILL, once the service has
// had no client (no connection on its socket, read from /proc/net/unix, which asks the
// service nothing) for its timeout and a grace of 3 seconds, on the clock (a loaded
// machine slows the looks, not the clock): by then it should have ended by itself, and
// nobody is using it. Its output modules end with it. SIGHUP is
// ignored meanwhile: the terminal the program ran in may close. The service is known by
// the pid its daemon writes to the pid file a moment after --spawn has returned (looked
// for during 5 seconds at most; the process that wrote it first has gone by then).
constexpr char kStarterLoop[] = R"sh(trap '' INT
exec 2</dev/null
server=${SPEECHD_CMD:-/usr/bin/speech-dispatcher}
case $server in */*) ;; *) server=./$server ;; esac
runtime=${XDG_RUNTIME_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}}/speech-dispatcher
config=${XDG_CONFIG_HOME:-$HOME/.config}/speech-dispatcher/speechd.conf
[ -f "$config" ] || config=/etc/speech-dispatcher/speechd.conf
pid= started= socket= timeout=5 grace=3
since_of() {
  read -r stat <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  set -- $stat
  [ "$1" != Z ] && since=${20}
}
runs() { since_of "$pid" && [ "$since" = "$started" ]; }
# The time since boot in hundredths of a second (the machine's load does not stretch it
# as it would a count of looks).
now() {
  read -r now _ </proc/uptime
  now=${now%.*}${now#*.}
}
has_clients() {
  socket=$socket awk 'NR > 1 && $6 != "01" {
    path = $0; for (i = 0; i < 7; ++i) sub(/^[ \t]*[^ \t]+/, "", path); sub(/^[ \t]+/, "", path)
    if (path == ENVIRON["socket"]) found = 1 } END { exit !found }' /proc/net/unix
}
while IFS= read -r request; do
  (exec "$server" --spawn --communication-method unix_socket --socket-path "${request#* }" <&2 >&2)
  status=$?
  trap '' PIPE
  echo "${request%% *} $status"
  answered=$?
  trap - PIPE
  if [ $status = 0 ]; then
    socket=${request#* } pid= tries=0
    while [ $tries -lt 100 ]; do
      read -r pid <"$runtime/pid/speech-dispatcher.pid" && since_of "$pid" && started=$since && break
      pid= tries=$((tries + 1))
      sleep 0.05
    done
    timeout=5
    while read -r key value _; do
      case $key in [Tt][Ii][Mm][Ee][Oo][Uu][Tt]) case $value in ''|*[!0-9]*) ;; *) timeout=$value ;; esac ;; esac
    done <"$config"
    # Leading zeros would make it octal to the shell's arithmetic.
    timeout=${timeout#"${timeout%%[!0]*}"} timeout=${timeout:-0}
  fi
  [ $answered = 0 ] || break
done
[ -n "$pid" ] && [ "$timeout" -gt 0 ] || exit 0
trap '' HUP
now
quiet_since=$now
while runs; do
  now
  has_clients
  case $? in 1) ;; *) quiet_since=$now ;; esac
  if [ $((now - quiet_since)) -gt $(((timeout + grace) * 100)) ]; then
    kill -TERM "$pid"
    term_at=$now
    while runs; do
      now
      [ $((now - term_at)) -lt 200 ] || { kill -KILL "$pid"; exit 0; }
      sleep 0.25
    done
    exit 0
  fi
  sleep 0.25
done)sh";

constexpr char kShell[] = "/bin/sh";
char* const kShellArguments[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(kStarterLoop),
                                 const_cast<char*>("vantunum-speech-starter"), nullptr};

std::mutex StarterMutex;
int StarterFd = -1;        // the program's end of the socket pair
unsigned LastRequest = 0;  // requests are numbered, so a late answer is told apart
std::string Unread;        // answers received but not yet taken

// What the launched process reads until it executes the shell. It shares the
// program's memory until then, while the program goes on: all of it is set before the
// launch and left as it is after. The environment's list is a copy, the one of the
// program's start (a fork's), since the program may change its own later (the strings
// themselves are never freed).
struct TLaunch {
  int ProgramEnd = -1, StarterEnd = -1;
  std::vector<char*> Environment;
};
TLaunch Launch;
char FirstByte;  // where the launched process peeks at the first request
// Its stack until then, used by nothing else.
alignas(64) std::byte LaunchStack[64 * 1024];

// The launched process, up to the shell: raw system calls on its own stack, touching
// none of the program's state (no library's, no sanitizer's). It sleeps in recvfrom
// until the first request comes or the program ends (and then ends too); the calls
// after it cannot fail but for the shell's execution, whose file was checked
// beforehand. Should one fail, it sets errno, the one thing it writes in the program.
int LaunchShell(void*) {
  // The program's end, inherited, would keep the pair open after the program is gone.
  syscall(SYS_close, Launch.ProgramEnd);
  if (syscall(SYS_recvfrom, Launch.StarterEnd, &FirstByte, 1, MSG_PEEK, nullptr, nullptr) == 1 &&
      syscall(SYS_dup3, Launch.StarterEnd, STDIN_FILENO, 0) >= 0 &&
      syscall(SYS_dup3, Launch.StarterEnd, STDOUT_FILENO, 0) >= 0) {
    syscall(SYS_execve, kShell, kShellArguments, Launch.Environment.data());
  }
  syscall(SYS_exit, 0);
  return 0;
}

}  // namespace

void PrepareSpeechServiceStarter() {
  std::lock_guard lock(StarterMutex);
  if (StarterFd >= 0) return;
  if (access(kShell, X_OK) != 0) return;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  // The starter's end becomes the shell's input and output; it must be neither yet (a
  // program started with them closed).
  if (ends[1] <= STDOUT_FILENO) {
    const int moved = fcntl(ends[1], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(ends[1]);
    ends[1] = moved;
    if (moved < 0) {
      close(ends[0]);
      return;
    }
  }
  Launch.ProgramEnd = ends[0];
  Launch.StarterEnd = ends[1];
  Launch.Environment.clear();
  for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable) {
    Launch.Environment.push_back(*variable);
  }
  Launch.Environment.push_back(nullptr);
  // A process of its own (its own file table and signal handlers, outside the guard
  // the program installs next) on the program's memory. A fork would cost the program
  // a copy of its page tables and then a fault and a page copy for each page it writes
  // while the starter shares them; posix_spawn would have it wait until the shell is
  // executed (on a busy machine the new process can wait long for a processor), and
  // the shell's own start would compete with the program's: all of it on the way to
  // the first frame. valgrind refuses such a process: there is no starter under it.
  const int starter = clone(LaunchShell, LaunchStack + sizeof LaunchStack, CLONE_VM | SIGCHLD, nullptr);
  close(ends[1]);
  if (starter < 0) {
    close(ends[0]);
    return;
  }
  StarterFd = ends[0];
}

bool SpeechServiceStarterReady() {
  std::lock_guard lock(StarterMutex);
  return StarterFd >= 0;
}

TStartOutcome StartSpeechService(const char* socketPath, int stopFd) {
  std::lock_guard lock(StarterMutex);
  if (StarterFd < 0 || std::strchr(socketPath, '\n') != nullptr) return TStartOutcome::Failed;
  const std::string id = std::to_string(++LastRequest);
  const std::string request = id + " " + socketPath + "\n";
  if (send(StarterFd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
    return TStartOutcome::Failed;
  }
  for (;;) {
    // Answers to earlier requests whose caller was interrupted are passed over.
    for (size_t end; (end = Unread.find('\n')) != std::string::npos;) {
      const std::string line = Unread.substr(0, end);
      Unread.erase(0, end + 1);
      const size_t blank = line.find(' ');
      if (blank == std::string::npos || line.substr(0, blank) != id) continue;
      const int status = std::atoi(line.c_str() + blank + 1);
      if (status == 0) return TStartOutcome::Started;
      return status == kNoServer ? TStartOutcome::NotInstalled : TStartOutcome::Failed;
    }
    pollfd waits[2] = {{StarterFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    if (poll(waits, stopFd >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      return TStartOutcome::Failed;
    }
    if (stopFd >= 0 && (waits[1].revents & POLLIN) != 0) return TStartOutcome::Interrupted;
    char buffer[256];
    const ssize_t got = recv(StarterFd, buffer, sizeof(buffer), 0);
    if (got <= 0) return TStartOutcome::Failed;
    Unread.append(buffer, static_cast<size_t>(got));
  }
}
