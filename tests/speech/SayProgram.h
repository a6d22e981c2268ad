// Drives vantunum_speech_say (SpeechSay.cpp), the small speaking program, from a test:
// its output read line by line, its input closed to end it, its exit awaited.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class TSayProgram {
 public:
  // Starts the program (VANTUNUM_SPEECH_SAY names it) with these arguments, through
  // `wrapper` (such as strace and its options) when one is given.
  explicit TSayProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& wrapper = {});
  ~TSayProgram();
  TSayProgram(const TSayProgram&) = delete;
  TSayProgram& operator=(const TSayProgram&) = delete;

  // The next line it prints, without its line end; "" when none comes in time.
  std::string ReadLine(std::chrono::milliseconds timeout);
  // Ends its input, which asks it to end.
  void CloseInput();
  // Its exit status once it has ended; nothing if it has not within `timeout`.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  // Its process id while it runs.
  pid_t ProcessId() const { return Pid; }

 private:
  pid_t Pid = -1;
  int Input = -1;
  int Output = -1;
  std::string Pending;
};

// Ends the session's speech service (started by a test or on demand) and waits until
// it has gone, so the next test finds none running: SIGTERM, then SIGKILL for a service
// that does not end on it (one whose sound output hangs).
void StopSpeechServiceOfSession();

// The session's speech service, as its pid file names it; 0 when there is none.
pid_t SpeechServiceOfSession();

// The output modules of the session's speech service (their configuration is the
// session's).
std::vector<pid_t> SpeechModulesOfSession();

// Whether a process has ended (a zombie, which nobody may reap, counts as ended).
bool ProcessEnded(pid_t pid);

// Sets the idle timeout in the session's speechd.conf (Timeout), or takes it out (the
// service's default) when `seconds` is empty; read by the next service started.
void SetSpeechServiceTimeout(std::optional<int> seconds);

// What the session's speech service has logged so far (speech-dispatcher.log).
std::string SpeechServiceLog();

// Whether a stream plays to the session's sound server (a reading handed to it).
bool SoundServerHasStream();

// A client of the session's speech service, connected while it lives.
class TServiceClient {
 public:
  TServiceClient();
  ~TServiceClient();
  TServiceClient(const TServiceClient&) = delete;
  TServiceClient& operator=(const TServiceClient&) = delete;
  bool Connected() const { return Fd >= 0; }
  // Sends `command` (one line) and reads the reply's last line ("CODE text"); "" when
  // none comes within `timeout`.
  std::string Ask(const std::string& command, std::chrono::milliseconds timeout);

 private:
  int Fd = -1;
};

// Waits until the session's running speech service answers a command (it answers
// none while it is busy with another client's voice list), at most `timeout`; false
// when it did not, or none runs.
bool WaitUntilSpeechServiceAnswers(std::chrono::milliseconds timeout);
