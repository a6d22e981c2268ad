// One speech service as the TSpeech's own thread sees it: blocking calls, made from
// that thread only, but for Interrupt.
#pragma once

#include <memory>
#include <string>

#include "speech/Speech.h"

class TSpeechEngine {
 public:
  virtual ~TSpeechEngine() = default;
  // Reaches the service (starting it when the options allow and none answers) and
  // checks for a Japanese voice. Returns "" when ready to speak, else the reason
  // speaking is unavailable, one short line.
  virtual std::string Open() = 0;
  // Cancels what is being spoken and speaks `text` (UTF-8).
  virtual void Speak(const std::string& text) = 0;
  virtual void Cancel() = 0;
  // Lets the service go; the engine is not used again.
  virtual void Close() = 0;
  // From another thread, at any time: makes a call blocked in Open, Speak, Cancel or
  // Close return soon (it fails), for a prompt end.
  virtual void Interrupt() = 0;
};

// The platform's engine.
std::unique_ptr<TSpeechEngine> CreateSpeechEngine(const TSpeechOptions& options);
