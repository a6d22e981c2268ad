// The starter of speech-dispatcher. Forked first thing in main(), while the process is
// still one thread and unguarded, it holds one end of a socket pair and waits. Asked
// "ID SOCKET-PATH", it runs "speech-dispatcher --spawn ..." (which returns once the
// server answers on that socket, the server itself having left as a daemon) and
// answers "ID STATUS". It ends when the program closes its end, or dies with it.
#include "speech/linux/ServiceStarter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "speech/Speech.h"

namespace {

constexpr char kDefaultServer[] = "/usr/bin/speech-dispatcher";
// Exit statuses of the child that runs the server, when exec fails.
constexpr int kNoServer = 127;
constexpr int kExecFailed = 126;

std::mutex StarterMutex;
int StarterFd = -1;        // the program's end of the socket pair
unsigned LastRequest = 0;  // requests are numbered, so a late answer is told apart
std::string Unread;        // answers received but not yet taken

// Runs the server for one socket path; returns its exit status.
int RunServer(const char* socketPath) {
  const pid_t child = fork();
  if (child < 0) return kExecFailed;
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    const char* server = std::getenv("SPEECHD_CMD");
    if (server == nullptr || *server == '\0') server = kDefaultServer;
    execl(server, server, "--spawn", "--communication-method", "unix_socket", "--socket-path", socketPath,
          static_cast<char*>(nullptr));
    _exit(errno == ENOENT ? kNoServer : kExecFailed);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return kExecFailed;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kExecFailed;
}

[[noreturn]] void ServeRequests(int fd) {
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof(buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) _exit(0);
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      const size_t blank = line.find(' ');
      if (blank == std::string::npos) continue;
      const int status = RunServer(line.c_str() + blank + 1);
      const std::string answer = line.substr(0, blank) + " " + std::to_string(status) + "\n";
      if (send(fd, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) _exit(0);
    }
  }
}

}  // namespace

void PrepareSpeechServiceStarter() {
  std::lock_guard lock(StarterMutex);
  if (StarterFd >= 0) return;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  const pid_t program = getpid();
  const pid_t starter = fork();
  if (starter < 0) {
    close(ends[0]);
    close(ends[1]);
    return;
  }
  if (starter == 0) {
    close(ends[0]);
    // It ends with the program, however the program ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != program) _exit(0);
    // A Ctrl+C meant for the program in a terminal ends it, and so this, through the
    // closed socket; the server started is not to be hit by it either.
    signal(SIGINT, SIG_IGN);
    ServeRequests(ends[1]);
  }
  close(ends[1]);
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
