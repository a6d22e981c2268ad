/*
 * Runs a test program as a child process with its input and output on pipes, and finds, questions,
 * configures and stops the speech service of the current session. A run goes from the
 * constructor's fork through ReadLine and CloseInput to Wait, which collects the exit status; the
 * destructor finishes whatever of this was left undone. The service is not held as a child but
 * looked up anew on each call, through its pid file, its socket and /proc. The session is known
 * only from XDG_RUNTIME_DIR and XDG_CONFIG_HOME, so these must be set before the calls.
 */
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
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

// The session's speech-dispatcher folder under its runtime folder; "" outside a session.
std::string ServiceFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr ? std::string(runtime) + "/speech-dispatcher" : "";
}

}  // namespace

// A process that has exited but has not been collected by its parent still has its /proc entry, in
// state Z, and counts as ended too. Without that, waiting for it could run to the deadline.
bool ProcessEnded(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return true;
  char text[512] = {};
  const size_t got = std::fread(text, 1, sizeof(text) - 1, file);
  std::fclose(file);
  // The state follows the command, which is in parentheses and may hold blanks.
  const std::string stat(text, got);
  // The last parenthesis is searched for because the command may itself contain one. In "12 (a) b)
  // Z 1" the state is two characters after the last ')'.
  const size_t close = stat.rfind(')');
  return close == std::string::npos || stat.compare(close + 2, 1, "Z") == 0;
}

// The wrapper goes in front of the program, so {"strace", "-f"} and {"--guard"} run strace -f
// PROGRAM --guard. Pid is then the wrapper's process, and Wait gives the wrapper's exit status.
TSayProgram::TSayProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& wrapper) {
  const char* program = std::getenv("VANTUNUM_SPEECH_SAY");
  if (program == nullptr) return;
  std::vector<std::string> command = wrapper;
  command.emplace_back(program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  int input[2], output[2];
  // Close-on-exec drops the child's copies of all four pipe ends, while the two made by dup2 lack
  // the flag and survive. Otherwise the program would hold the writing end of its own input and
  // never see it end.
  if (pipe2(input, O_CLOEXEC) != 0) return;
  if (pipe2(output, O_CLOEXEC) != 0) return;
  Pid = fork();
  if (Pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    std::vector<char*> argv;
    // The pointers refer to the strings in command, which must stay unchanged until execvp; the
    // list has to end in a null pointer.
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and the buffered output copied from the parent, which would
    // otherwise run or be written twice. 127 is the shell's code for a command that was not found.
    _exit(127);
  }
  // The parent must give up the child's ends: while it held the writing end of the output,
  // ReadLine could never see the end of that stream.
  close(input[0]);
  close(output[1]);
  Input = input[1];
  Output = output[0];
}

// Closing the input first gives the program the chance to end by itself. After five seconds it is
// killed, and the blocking waitpid then collects it so that no zombie stays behind.
TSayProgram::~TSayProgram() {
  CloseInput();
  if (Pid > 0 && !Wait(std::chrono::seconds(5))) {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
  if (Output >= 0) close(Output);
}

// Bytes beyond the line stay in Pending: if one read brings "ready\nspoke\n", this call returns
// "ready" and the next returns "spoke" without reading. A timeout, the end of the output and an
// empty line all return "". A part of a line received before a timeout is kept for the next call.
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
    // A timeout or an interrupting signal leads back to the top, where the time left is worked out
    // again and ends the loop if it is used up.
    if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[512];
    const ssize_t got = read(Output, buffer, sizeof(buffer));
    if (got <= 0) return "";
    Pending.append(buffer, static_cast<size_t>(got));
  }
}

void TSayProgram::CloseInput() {
  if (Input >= 0) close(Input);
  // Makes a second call harmless: the destructor calls this again, and by then the number may
  // belong to another descriptor.
  Input = -1;
}

// Returns the exit code, or 128 plus the signal number as shells do, so a program ended by SIGKILL
// (9) gives 137. Without a child, or when the time runs out, there is no value.
std::optional<int> TSayProgram::Wait(std::chrono::milliseconds timeout) {
  if (Pid <= 0) return std::nullopt;
  const TClock::time_point deadline = TClock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(Pid, &status, WNOHANG);
    if (done == Pid) {
      // Once collected, the process number may be given to another process, so it is forgotten
      // here and the destructor cannot kill a stranger.
      Pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (done < 0 || TClock::now() >= deadline) return std::nullopt;
    // A child's end cannot be polled for without a signal handler; look again soon.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Asks with SIGTERM first and turns to SIGKILL only if the service is still there after ten
// seconds. The end is watched through /proc because waitpid works only for a process's own
// children.
void StopSpeechServiceOfSession() {
  const pid_t pid = SpeechServiceOfSession();
  if (pid <= 0) return;
  for (const int signal : {SIGTERM, SIGKILL}) {
    kill(pid, signal);
    const TClock::time_point deadline = TClock::now() + std::chrono::seconds(10);
    while (!ProcessEnded(pid) && TClock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ProcessEnded(pid)) break;
  }
  // Its modules end once it has gone: they read their commands from it.
  for (const pid_t module : SpeechModulesOfSession()) {
    // The modules get no signal, only time to end, and each has its own ten seconds.
    const TClock::time_point deadline = TClock::now() + std::chrono::seconds(10);
    while (!ProcessEnded(module) && TClock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Returns 0 when there is no pid file or when it names a process that has ended, as a leftover
// file may. Zero and negative numbers are turned away because kill would take them as process
// groups.
pid_t SpeechServiceOfSession() {
  std::ifstream file(ServiceFolder() + "/pid/speech-dispatcher.pid");
  pid_t pid = 0;
  if (!(file >> pid) || pid <= 0 || ProcessEnded(pid)) return 0;
  return pid;
}

// A module is recognised by two arguments together: a program path containing "/sd_" and a
// configuration file in this session's folder. The second keeps out the modules of a service in
// another session.
std::vector<pid_t> SpeechModulesOfSession() {
  std::vector<pid_t> modules;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config == nullptr) return modules;
  const std::string sessionModules = std::string(config) + "/speech-dispatcher/modules/";
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // The command line's arguments, each ended by a NUL: the module's program, then its
    // configuration file.
    std::ifstream file(entry.path() / "cmdline");
    std::string program, configuration;
    // Kernel threads have an empty command line, and a process may end between the listing and
    // this read; both are skipped here.
    if (!std::getline(file, program, '\0') || !std::getline(file, configuration, '\0')) continue;
    if (program.find("/sd_") != std::string::npos && configuration.starts_with(sessionModules)) {
      modules.push_back(std::stoi(name));
    }
  }
  return modules;
}

// Replaces the setting instead of adding to it: lines beginning with "Timeout " are dropped and at
// most one new line is appended. Without a value the setting is just removed.
void SetSpeechServiceTimeout(std::optional<int> seconds) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config == nullptr) return;
  const std::string path = std::string(config) + "/speech-dispatcher/speechd.conf";
  std::string kept;
  {
    // The inner block closes the file before it is opened again for writing, which empties it.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with("Timeout ")) kept += line + "\n";
    }
  }
  if (seconds) kept += "Timeout " + std::to_string(*seconds) + "\n";
  std::ofstream(path) << kept;
}

std::string SpeechServiceLog() {
  std::ifstream file(ServiceFolder() + "/log/speech-dispatcher.log");
  std::string log;
  for (std::string line; std::getline(file, line);) log += line + "\n";
  return log;
}

bool SoundServerHasStream() {
  FILE* list = popen("pactl list short sink-inputs 2>/dev/null", "r");
  if (list == nullptr) return false;
  char line[256];
  // pactl prints one line per playing stream, so a first line is enough. With its errors
  // discarded, a failing pactl reads as no stream.
  const bool any = std::fgets(line, sizeof(line), list) != nullptr;
  pclose(list);
  return any;
}

TServiceClient::TServiceClient() {
  const std::string path = ServiceFolder() + "/speechd.sock";
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  // The address holds a fixed-size array, and >= leaves room for the NUL that strcpy writes after
  // the path.
  if (path.size() >= sizeof(where.sun_path)) return;
  std::strcpy(where.sun_path, path.c_str());
  Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Fd >= 0 && connect(Fd, reinterpret_cast<const sockaddr*>(&where), sizeof(where)) != 0) {
    close(Fd);
    Fd = -1;
  }
}

TServiceClient::~TServiceClient() {
  if (Fd >= 0) close(Fd);
}

// Sends one command and returns the last line of its reply without the line end. A failed
// connection, a failed send, a timeout or a closed connection gives "".
std::string TServiceClient::Ask(const std::string& command, std::chrono::milliseconds timeout) {
  if (Fd < 0) return "";
  const std::string line = command + "\r\n";
  // MSG_NOSIGNAL turns writing to a closed connection into an error; the default SIGPIPE would end
  // the whole test process.
  if (send(Fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) return "";
  // Replies are lines "CODE-text" and a last "CODE text".
  const TClock::time_point deadline = TClock::now() + timeout;
  std::string reply;
  for (;;) {
    // Looks only at complete lines. For "250-a\r\n250 b\r\n" the first has '-' at index 3 and is
    // passed over, and the second has a blank there and is returned.
    for (size_t start = 0, end; (end = reply.find("\r\n", start)) != std::string::npos; start = end + 2) {
      if (end - start >= 4 && reply[start + 3] == ' ') return reply.substr(start, end - start);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
    pollfd wait{Fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) return "";
    char buffer[512];
    const ssize_t got = recv(Fd, buffer, sizeof(buffer), 0);
    if (got <= 0) return "";
    reply.append(buffer, static_cast<size_t>(got));
  }
}

// Any reply at all counts as an answer, whatever its code. The connection is made once, when the
// client is constructed, and the timeout covers the wait for the reply.
bool WaitUntilSpeechServiceAnswers(std::chrono::milliseconds timeout) {
  TServiceClient client;
  return !client.Ask("QUIT", timeout).empty();
}
