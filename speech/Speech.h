// Speaks short Japanese texts through the platform's speech service, never blocking
// the caller: speech-dispatcher (its client library, libspeechd) on Linux, SAPI 5 on
// Windows.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

// Where a TSpeech stands. It starts Closed and contacts the service only when first
// asked to (Open or Speak); it then settles on Ready or Unavailable and stays there.
enum class TSpeechState {
  Closed,       // nothing asked yet: no thread, no connection, nothing loaded
  Opening,      // the service is being reached (and started, if need be) in the background
  Ready,        // a Japanese voice is there: Speak is heard
  Unavailable,  // no speaking in this run; Reason() says why in one short line
};

// How a TSpeech reaches its service. The defaults are what the program uses; tests
// and the benchmark change them to point at a service of their own or at none.
struct TSpeechOptions {
  // Linux: start speech-dispatcher when none answers (through the starter prepared by
  // PrepareSpeechServiceStarter when there is one, else by the client library itself).
  // When false, an absent service makes the speech Unavailable.
  bool StartService = true;
  // Linux: the client library loaded on first use; empty for the system's libspeechd.
  std::string ClientLibrary;
};

// Speech of one program. Every member returns at once (microseconds): the service is
// reached, started and spoken to from a thread of the TSpeech's own, so a slow or
// hung service never holds the caller. Members are called from one thread (the UI's).
//
// Language: Japanese. On Linux the connection asks for language "ja" and is Ready
// only when the output module it gets offers a voice whose language is Japanese; on
// Windows it chooses an installed SAPI voice whose language is Japanese (0x411).
class TSpeech {
 public:
  TSpeech();
  explicit TSpeech(TSpeechOptions options);
  // Cancels what is being spoken and lets the service go; returns promptly (within
  // about 100 ms) even while the service is being started or does not answer, so a
  // program may end at once while it speaks. (The service would otherwise finish the
  // reading after the program has gone: a program that ends by exit() with a TSpeech
  // never destroyed gets the same from an exit handler.)
  ~TSpeech();
  TSpeech(const TSpeech&) = delete;
  TSpeech& operator=(const TSpeech&) = delete;

  // Starts reaching the service in the background, once; later calls do nothing.
  void Open();

  TSpeechState State() const;
  // True when State() is Ready.
  bool Available() const;
  // Why speaking is unavailable, one short line fit for a disabled menu item ("No
  // Japanese voice found", "Speech service not reachable", ...); empty unless
  // State() is Unavailable.
  std::string Reason() const;

  // Speaks `text` (UTF-8; for a Japanese voice, hiragana reads right where romaji
  // does not), first cancelling what this TSpeech is still speaking. Opens the
  // service when Closed. While Opening the text waits and is spoken once Ready (a
  // later Speak or Cancel replaces or drops it). When Unavailable it does nothing.
  void Speak(std::string_view text);
  // Stops what is being spoken, and drops a text still waiting; harmless at any time.
  void Cancel();

  // Blocks until State() is Ready or Unavailable, at most `timeout`; true when it is.
  // For tests and tools: a UI looks at State() when it shows what depends on it.
  bool WaitUntilSettled(std::chrono::milliseconds timeout) const;

  struct TShared;

 private:
  std::shared_ptr<TShared> Shared;
};

// Linux: starts, as the first thing in main() and before the file-write guard
// (ForbidFileWrites) is installed, the small process through which a TSpeech later
// starts speech-dispatcher when speaking is turned on and no service answers. The
// guard holds every child of the guarded process, and the service it would start
// could not write its socket, its logs or even redirect its output; started through
// this process, which the guard does not hold, the service runs as a system service
// should, outside the program. The process (launched on the program's memory, not a
// copy of it) sleeps until the first request, becomes a shell then, and ends with the
// program. Elsewhere, and when called again, it does nothing.
void PrepareSpeechServiceStarter();
