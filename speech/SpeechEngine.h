// One speech service as the TSpeech's own thread sees it: blocking calls, made from
// that thread only, but for StopCheck and Interrupt.
#pragma once

#include <memory>
#include <string>

#include "speech/Speech.h"

class TSpeechEngine {
 public:
  virtual ~TSpeechEngine() = default;
  // Reaches the service (starting it when the options allow and none answers) and
  // makes it ready to speak Japanese. Returns NoProblem when it can speak, else why not.
  virtual TSpeechProblem Connect() = 0;
  // After Connect: whether the service has a Japanese voice (NoProblem), else why not.
  // Can take seconds (and hold the service meanwhile); made before the first reading.
  virtual TSpeechProblem CheckVoice() = 0;
  // Cancels what is being spoken and speaks `text` (UTF-8) at `rate`.
  virtual void Speak(const std::string& text, TSpeechRate rate) = 0;
  virtual void Cancel() = 0;
  // Lets the service go; the engine is not used again.
  virtual void Close() = 0;
  // From another thread, at any time: makes a CheckVoice under way, or made later,
  // return at once (not NoProblem), leaving the connection as it is, so that the end can
  // still cancel the reading in order.
  virtual void StopCheck() = 0;
  // From another thread, at any time: makes a call blocked in Connect, CheckVoice,
  // Speak, Cancel or Close return soon (it fails), for a prompt end.
  virtual void Interrupt() = 0;
};

// The platform's engine.
std::unique_ptr<TSpeechEngine> CreateSpeechEngine(const TSpeechOptions& options);
