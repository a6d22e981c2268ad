// Speech through speech-dispatcher, the Linux desktop's speech service, by its client
// library libspeechd, loaded on first use so that a program that never speaks neither
// loads it (nor GLib behind it) nor needs it installed.
//
// Every call here runs on the TSpeech's own thread, in the library's single-threaded
// mode: each command waits for the server's reply (1 to 30 ms, up to 100 ms while the
// server is busy cancelling, seconds while it answers a voice list), which is why the
// UI thread never makes one.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "speech/SpeechEngine.h"
#include "speech/linux/ServiceStarter.h"

// The library's declarations; its functions are looked up at run time (dlsym).
#include <libspeechd.h>

namespace {

constexpr char kDefaultClientLibrary[] = "libspeechd.so.2";

// The service's rate (-100 to 100) for each speed. espeak-ng's module maps the range
// onto words per minute through EspeakMinRate, EspeakNormalRate and EspeakMaxRate (80,
// 170 and 449 by default): -65 gives 0.67 times Normal's syllables per second, 40 gives
// 1.55 times (the loud time of the longest reading at the sink, bench/speech).
int ServiceRate(TSpeechRate rate) {
  switch (rate) {
    case TSpeechRate::Slow:
      return -65;
    case TSpeechRate::Normal:
      return 0;
    case TSpeechRate::Fast:
      return 40;
  }
  return 0;
}

// Whether a voice's language (as the service lists it: "ja", "ja-JP", "ja_JP") is
// Japanese.
bool IsJapanese(std::string_view language) {
  return language.starts_with("ja") && (language.size() == 2 || language[2] == '-' || language[2] == '_');
}

// The functions of the client library used here.
struct TClientLibrary {
  decltype(&spd_get_default_address) GetDefaultAddress = nullptr;
  decltype(&SPDConnectionAddress__free) FreeAddress = nullptr;
  decltype(&spd_open2) Open2 = nullptr;
  decltype(&spd_close) Close = nullptr;
  decltype(&spd_set_language) SetLanguage = nullptr;
  decltype(&spd_say) Say = nullptr;
  decltype(&spd_cancel) Cancel = nullptr;
  decltype(&spd_set_voice_rate) SetVoiceRate = nullptr;
  decltype(&spd_list_synthesis_voices) ListSynthesisVoices = nullptr;
  decltype(&free_spd_voices) FreeVoices = nullptr;

  // Loads the library; false when it or one of the functions is missing.
  bool Load(void* handle) {
    const auto find = [handle](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      return function != nullptr;
    };
    return find(GetDefaultAddress, "spd_get_default_address") && find(FreeAddress, "SPDConnectionAddress__free") &&
           find(Open2, "spd_open2") && find(Close, "spd_close") && find(SetLanguage, "spd_set_language") &&
           find(Say, "spd_say") && find(Cancel, "spd_cancel") && find(SetVoiceRate, "spd_set_voice_rate") &&
           find(ListSynthesisVoices, "spd_list_synthesis_voices") && find(FreeVoices, "free_spd_voices");
  }
};

class TSpeechDispatcherEngine final : public TSpeechEngine {
 public:
  // Made on the TSpeech's own thread, which makes every call to the library.
  explicit TSpeechDispatcherEngine(TSpeechOptions options) : Options(std::move(options)) {
    if (pipe2(StopPipe, O_CLOEXEC) != 0) StopPipe[0] = StopPipe[1] = -1;
    // The library writes to its socket with write(): once the service has gone (ended
    // or restarted), that raises SIGPIPE, which would end the whole program. Blocked
    // on this thread alone, the signal stays pending here and the write fails (EPIPE).
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  }

  ~TSpeechDispatcherEngine() override {
    Close();
    if (Address != nullptr) Spd.FreeAddress(Address);
    for (const int fd : StopPipe) {
      if (fd >= 0) close(fd);
    }
    // The library stays loaded: GLib, behind it, is not made to be unloaded.
  }

  TSpeechProblem Connect() override {
    const std::string name = Options.ClientLibrary.empty() ? kDefaultClientLibrary : Options.ClientLibrary;
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr || !Spd.Load(handle)) return TSpeechProblem::NotInstalled;

    char* error = nullptr;
    Address = Spd.GetDefaultAddress(&error);
    free(error);
    if (Address == nullptr) return TSpeechProblem::NotReachable;
    return Connect(*Address);
  }

  TSpeechProblem CheckVoice() override {
    if (Address == nullptr || Connection == nullptr) return TSpeechProblem::NotReachable;
    return CheckJapanese(*Address);
  }

  void Speak(const std::string& text, TSpeechRate rate) override {
    // A connection lost before (below) is sought again with each reading.
    if (Connection == nullptr &&
        (Address == nullptr || Interrupted || Connect(*Address) != TSpeechProblem::NoProblem)) {
      return;
    }
    Spd.Cancel(Connection);
    if (SayAt(text, rate) || Interrupted) return;
    // The service has gone (a user restarts it to change the voice): reach it again,
    // starting it if need be, and speak there.
    Close();
    ForgetBrokenPipe();
    if (Connect(*Address) == TSpeechProblem::NoProblem) SayAt(text, rate);
  }

  void Cancel() override {
    if (Connection != nullptr) Spd.Cancel(Connection);
  }

  void Close() override {
    if (Connection == nullptr) return;
    SPDConnection* connection = Connection;
    {
      std::lock_guard lock(FdMutex);
      Connection = nullptr;
    }
    Spd.Close(connection);
  }

  void StopCheck() override {
    CheckStopped = true;
    std::lock_guard lock(FdMutex);
    if (ListingSocket >= 0) shutdown(ListingSocket, SHUT_RDWR);
  }

  void Interrupt() override {
    Interrupted = true;
    if (StopPipe[1] >= 0) {
      [[maybe_unused]] const ssize_t written = write(StopPipe[1], "x", 1);
    }
    // A command waiting for the server's reply fails once its socket is shut.
    std::lock_guard lock(FdMutex);
    if (Connection != nullptr) shutdown(Connection->socket, SHUT_RDWR);
    if (ListingSocket >= 0) shutdown(ListingSocket, SHUT_RDWR);
  }

 private:
  // Takes a SIGPIPE left pending on this thread by a write to a service that had gone.
  static void ForgetBrokenPipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    const timespec now{0, 0};
    while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
    }
  }

  // Says `text` at `rate` on the connection, setting the rate first when the
  // connection has another; false when the service did not take it.
  bool SayAt(const std::string& text, TSpeechRate rate) {
    const int serviceRate = ServiceRate(rate);
    if (ConnectionRate != serviceRate) {
      if (Spd.SetVoiceRate(Connection, serviceRate) != 0) return false;
      ConnectionRate = serviceRate;
    }
    return Spd.Say(Connection, SPD_TEXT, text.c_str()) >= 0;
  }

  // Opens the connection, starting the service when none answers and the options
  // allow it.
  TSpeechProblem Connect(const SPDConnectionAddress& address) {
    char* error = nullptr;
    SPDConnection* connection = Spd.Open2("vantunum", "speech", nullptr, SPD_MODE_SINGLE, &address, 0, &error);
    free(error);
    error = nullptr;
    if (connection == nullptr && Options.StartService && !Interrupted) {
      if (SpeechServiceStarterReady()) {
        // Started from outside the file-write guard, then reached as usual.
        if (address.method != SPD_METHOD_UNIX_SOCKET || address.unix_socket_name == nullptr) {
          return TSpeechProblem::NotReachable;
        }
        const TStartOutcome outcome = StartSpeechService(address.unix_socket_name, StopPipe[0]);
        if (outcome == TStartOutcome::NotInstalled) return TSpeechProblem::NotInstalled;
        if (outcome == TStartOutcome::Interrupted) return TSpeechProblem::NotReachable;
        // A refusal may also mean another client started it meanwhile: try it anyway.
        connection = Spd.Open2("vantunum", "speech", nullptr, SPD_MODE_SINGLE, &address, 0, &error);
        if (connection == nullptr && outcome == TStartOutcome::Failed) {
          free(error);
          return TSpeechProblem::NotStarted;
        }
      } else {
        // The library starts it, as a child of this process.
        connection = Spd.Open2("vantunum", "speech", nullptr, SPD_MODE_SINGLE, &address, 1, &error);
        const bool refused = connection == nullptr && error != nullptr && std::strstr(error, "Autospawn failed");
        free(error);
        if (refused) return TSpeechProblem::NotStarted;
        error = nullptr;
      }
      free(error);
    }
    if (connection == nullptr) return TSpeechProblem::NotReachable;
    {
      std::lock_guard lock(FdMutex);
      Connection = connection;
    }
    ConnectionRate.reset();  // the service's default, as far as this side knows
    if (Interrupted) return TSpeechProblem::NotReachable;
    if (Spd.SetLanguage(Connection, "ja") != 0) return TSpeechProblem::NoJapaneseVoice;
    return TSpeechProblem::NoProblem;
  }

  // Whether the output module the service chose for Japanese has a Japanese voice.
  TSpeechProblem CheckJapanese(const SPDConnectionAddress& address) {
    std::optional<bool> found;
    if (address.method == SPD_METHOD_UNIX_SOCKET && address.unix_socket_name != nullptr && !CheckStopped) {
      found = ListJapaneseBySocket(address.unix_socket_name);
    }
    if (!found && !Interrupted && !CheckStopped) {
      // The library's own listing, the same answer read more slowly.
      found = false;
      SPDVoice** voices = Spd.ListSynthesisVoices(Connection);
      for (SPDVoice** voice = voices; voice != nullptr && *voice != nullptr; ++voice) {
        if ((*voice)->language != nullptr && IsJapanese((*voice)->language)) found = true;
      }
      if (voices != nullptr) Spd.FreeVoices(voices);
    }
    if (Interrupted || CheckStopped || !found) return TSpeechProblem::NotReachable;
    return *found ? TSpeechProblem::NoProblem : TSpeechProblem::NoJapaneseVoice;
  }

  // The voice list, asked for on a connection of its own and read here: the client
  // library takes seconds over the thousands of voices espeak-ng lists (every
  // language in each of its variants), reading them one by one. Nothing when the
  // service does not answer as expected.
  std::optional<bool> ListJapaneseBySocket(const char* path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    {
      std::lock_guard lock(FdMutex);
      ListingSocket = fd;
      // Stopped or interrupted between the caller's look and now: the listing fails.
      if (CheckStopped || Interrupted) shutdown(fd, SHUT_RDWR);
    }
    std::optional<bool> found = ListJapanese(fd, path);
    {
      std::lock_guard lock(FdMutex);
      ListingSocket = -1;
    }
    close(fd);
    return found;
  }

  std::optional<bool> ListJapanese(int fd, const char* path) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof(where.sun_path)) return std::nullopt;
    std::strcpy(where.sun_path, path);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof(where)) != 0) return std::nullopt;
    // The module the service takes for a Japanese text is the one asked about.
    constexpr std::string_view kAsk =
        "SET SELF CLIENT_NAME vantunum:vantunum:voices\r\n"
        "SET SELF LANGUAGE ja\r\n"
        "LIST SYNTHESIS_VOICES\r\n"
        "QUIT\r\n";
    if (send(fd, kAsk.data(), kAsk.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kAsk.size())) return std::nullopt;
    // Replies are lines "CODE-text" and a last "CODE text"; voices are
    // "249-name\tlanguage\tvariant", their list ends with "249 OK VOICE LIST SENT".
    std::string pending;
    char buffer[1 << 16];
    bool found = false;
    for (;;) {
      const ssize_t got = recv(fd, buffer, sizeof(buffer), 0);
      if (got <= 0) return std::nullopt;
      pending.append(buffer, static_cast<size_t>(got));
      size_t start = 0;
      for (size_t end; (end = pending.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string_view line(pending.data() + start, end - start);
        if (line.size() < 4) continue;
        if (line.starts_with("249-")) {
          const size_t tab = line.find('\t');
          if (tab == std::string_view::npos) continue;
          std::string_view language = line.substr(tab + 1);
          language = language.substr(0, language.find('\t'));
          if (IsJapanese(language)) found = true;
        } else if (line.starts_with("249 ")) {
          return found;
        } else if (line[3] == ' ' && line[0] != '2') {
          return std::nullopt;  // an error reply
        }
      }
      pending.erase(0, start);
    }
  }

  const TSpeechOptions Options;
  TClientLibrary Spd;
  SPDConnectionAddress* Address = nullptr;  // where the service is, from the library
  SPDConnection* Connection = nullptr;
  int ListingSocket = -1;
  std::mutex FdMutex;  // Connection and ListingSocket against Interrupt
  int StopPipe[2] = {-1, -1};
  std::optional<int> ConnectionRate;  // the rate last set on Connection
  std::atomic<bool> Interrupted = false;
  std::atomic<bool> CheckStopped = false;
};

}  // namespace

std::unique_ptr<TSpeechEngine> CreateSpeechEngine(const TSpeechOptions& options) {
  return std::make_unique<TSpeechDispatcherEngine>(options);
}
