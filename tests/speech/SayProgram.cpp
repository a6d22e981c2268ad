#include "tests/speech/SayProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

// Whether a process has ended (a zombie, which nobody may reap, counts as ended).
bool Ended(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return true;
  char text[512] = {};
  const size_t got = std::fread(text, 1, sizeof(text) - 1, file);
  std::fclose(file);
  // The state follows the command, which is in parentheses and may hold blanks.
  const std::string stat(text, got);
  const size_t close = stat.rfind(')');
  return close == std::string::npos || stat.compare(close + 2, 1, "Z") == 0;
}

}  // namespace

TSayProgram::TSayProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& wrapper) {
  const char* program = std::getenv("VANTUNUM_SPEECH_SAY");
  if (program == nullptr) return;
  std::vector<std::string> command = wrapper;
  command.emplace_back(program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0) return;
  if (pipe2(output, O_CLOEXEC) != 0) return;
  Pid = fork();
  if (Pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  Input = input[1];
  Output = output[0];
}

TSayProgram::~TSayProgram() {
  CloseInput();
  if (Pid > 0 && !Wait(std::chrono::seconds(5))) {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
  if (Output >= 0) close(Output);
}

std::string TSayProgram::ReadLine(std::chrono::milliseconds timeout) {
  const TClock::time_point deadline = TClock::now() + timeout;
  for (;;) {
    const size_t end = Pending.find('\n');
    if (end != std::string::npos) {
      std::string line = Pending.substr(0, end);
      Pending.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
    if (Output < 0 || left.count() <= 0) return "";
    pollfd wait{Output, POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[512];
    const ssize_t got = read(Output, buffer, sizeof(buffer));
    if (got <= 0) return "";
    Pending.append(buffer, static_cast<size_t>(got));
  }
}

void TSayProgram::CloseInput() {
  if (Input >= 0) close(Input);
  Input = -1;
}

std::optional<int> TSayProgram::Wait(std::chrono::milliseconds timeout) {
  if (Pid <= 0) return std::nullopt;
  const TClock::time_point deadline = TClock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(Pid, &status, WNOHANG);
    if (done == Pid) {
      Pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (done < 0 || TClock::now() >= deadline) return std::nullopt;
    // A child's end cannot be polled for without a signal handler; look again soon.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void StopSpeechServiceOfSession() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr) return;
  std::ifstream file(std::string(runtime) + "/speech-dispatcher/pid/speech-dispatcher.pid");
  pid_t pid = 0;
  if (!(file >> pid) || pid <= 0) return;
  kill(pid, SIGTERM);
  const TClock::time_point deadline = TClock::now() + std::chrono::seconds(10);
  while (!Ended(pid) && TClock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool WaitUntilSpeechServiceAnswers(std::chrono::milliseconds timeout) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr) return false;
  const std::string path = std::string(runtime) + "/speech-dispatcher/speechd.sock";
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  if (path.size() >= sizeof(where.sun_path)) return false;
  std::strcpy(where.sun_path, path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool answered = false;
  constexpr char kAsk[] = "QUIT\r\n";
  if (connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof(where)) == 0 &&
      send(fd, kAsk, sizeof(kAsk) - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof(kAsk) - 1)) {
    pollfd wait{fd, POLLIN, 0};
    char reply[256];
    answered = poll(&wait, 1, static_cast<int>(timeout.count())) > 0 && recv(fd, reply, sizeof(reply), 0) > 0;
  }
  close(fd);
  return answered;
}
