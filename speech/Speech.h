// Speaks short Japanese texts through the platform's speech service, never blocking
// the caller: speech-dispatcher (its client library, libspeechd) on Linux, SAPI 5 on
// Windows.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

// Where a TSpeech stands. It starts Closed and contacts the service only when first
// asked to (Open or Speak). Once connected it is Ready; whether the service has a
// Japanese voice is then checked at once, before anything is spoken (the check can take
// seconds, during which the service takes no other command, a cancel neither), and when
// there is none the speech becomes Unavailable. Unavailable is final.
enum class TSpeechState {
  Closed,       // nothing asked yet: no thread, no connection, nothing loaded
  Opening,      // the service is being reached (and started, if need be) in the background
  Ready,        // connected: Speak is heard (once the voice check, perhaps under way, is behind)
  Unavailable,  // no speaking in this run; Problem() says why
};

// Why speaking is unavailable. SpeechProblemText gives the line a user sees.
enum class TSpeechProblem {
  NoProblem,        // speaking is not unavailable (not "None": X11 defines that)
  NotInstalled,     // no client library, or no service to start
  NotReachable,     // nothing answers where the service should be, and none is started
  NotStarted,       // no service answered, and starting one failed
  NotAvailable,     // the platform's speech system failed (Windows: COM or SAPI)
  NoJapaneseVoice,  // the service speaks, but has no voice whose language is Japanese
};

// The one short line saying why speaking is unavailable, fit for a disabled menu item:
// "Speech service not installed", "Speech service not reachable", "Speech service
// could not be started", "Speech service not available", "No Japanese voice found";
// empty for NoProblem.
std::string_view SpeechProblemText(TSpeechProblem problem);

// How fast readings are spoken. Slow speaks about two thirds of Normal's syllables
// per second, Fast about one and a half times as many; each platform maps the three
// to its service's own rate in one table (speech/linux, speech/windows).
enum class TSpeechRate { Slow, Normal, Fast };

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

// Speech of one program. Every member returns at once (microseconds), but for
// WaitUntilSettled: the service is reached, started and spoken to from a thread of the
// TSpeech's own, so a slow or hung service never holds the caller. Members are called
// from one thread (the UI's).
//
// Language: Japanese. On Linux the connection asks for language "ja", and the voice
// check asks whether the output module it gets offers a voice whose language is
// Japanese; on Windows the connection chooses an installed SAPI voice whose language
// is Japanese (0x411), so there the check is part of it and costs nothing after.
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
  // Why speaking is unavailable; NoProblem unless State() is Unavailable.
  TSpeechProblem Problem() const;
  // SpeechProblemText(Problem()).
  std::string Reason() const;

  // The speed of the readings spoken from the next Speak on (what is being spoken
  // goes on as it was). Any time, in any state, before Open too; Normal at first.
  void SetRate(TSpeechRate rate);
  TSpeechRate Rate() const;

  // Speaks `text` (UTF-8; for a Japanese voice, hiragana reads right where romaji
  // does not) at the rate set, first cancelling what this TSpeech is still speaking.
  // Opens the service when Closed. Until the connection is made and the voice checked
  // the text waits (a later Speak or Cancel replaces or drops it, and so does the end),
  // and is spoken then; it is dropped if the check finds no Japanese voice, so no
  // reading is heard in a wrong voice. When Unavailable it does nothing.
  void Speak(std::string_view text);
  // Stops what is being spoken, and drops a text still waiting; harmless at any time.
  void Cancel();

  // Blocks until the speech has settled, at most `timeout`: Unavailable, or Ready with
  // the voice checked; true when it has. Does not open the speech. For tests and tools: a UI looks at
  // State() when it shows what depends on it.
  bool WaitUntilSettled(std::chrono::milliseconds timeout);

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
