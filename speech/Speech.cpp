// The part of TSpeech both platforms share: a thread of its own that reaches the
// service and speaks, fed by the caller through a mailbox it never waits on.
#include "speech/Speech.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "speech/SpeechEngine.h"

namespace {

// How long the destructor lets a healthy service take to cancel and close the
// connection before it interrupts the thread, and how long it then waits for it.
constexpr std::chrono::milliseconds kCloseGrace{60};
constexpr std::chrono::milliseconds kInterruptGrace{40};

}  // namespace

struct TSpeech::TShared {
  explicit TShared(TSpeechOptions options) : Options(std::move(options)) {}

  const TSpeechOptions Options;
  mutable std::mutex Mutex;
  mutable std::condition_variable Changed;
  TSpeechState State = TSpeechState::Closed;
  std::string Reason;
  // The mailbox: the latest text to speak, a cancel asked for, the end asked for.
  std::optional<std::string> ToSpeak;
  bool CancelAsked = false;
  bool StopAsked = false;
  bool Done = false;  // the thread has finished with the engine
  // Set by the thread once made, for Interrupt from the destructor.
  std::shared_ptr<TSpeechEngine> Engine;
};

namespace {

void Work(const std::shared_ptr<TSpeech::TShared>& shared) {
  std::shared_ptr<TSpeechEngine> engine = CreateSpeechEngine(shared->Options);
  {
    std::lock_guard lock(shared->Mutex);
    shared->Engine = engine;
  }
  std::string reason = engine ? engine->Open() : "Speech not supported here";
  {
    std::unique_lock lock(shared->Mutex);
    if (!shared->StopAsked) {
      shared->State = reason.empty() ? TSpeechState::Ready : TSpeechState::Unavailable;
      shared->Reason = reason;
      if (!reason.empty()) shared->ToSpeak.reset();
    }
    shared->Changed.notify_all();
  }

  if (reason.empty()) {
    std::unique_lock lock(shared->Mutex);
    for (;;) {
      shared->Changed.wait(lock, [&] { return shared->StopAsked || shared->CancelAsked || shared->ToSpeak; });
      if (shared->StopAsked) break;
      std::optional<std::string> text = std::move(shared->ToSpeak);
      shared->ToSpeak.reset();
      shared->CancelAsked = false;
      lock.unlock();
      if (text) {
        engine->Speak(*text);
      } else {
        engine->Cancel();
      }
      lock.lock();
    }
    lock.unlock();
    engine->Cancel();
  }
  if (engine) engine->Close();
  std::lock_guard lock(shared->Mutex);
  shared->Done = true;
  shared->Changed.notify_all();
}

// Asks the thread to end (cancelling what is spoken) and waits for it a little.
void Stop(TSpeech::TShared& shared) {
  std::unique_lock lock(shared.Mutex);
  if (shared.State == TSpeechState::Closed || shared.Done) return;
  shared.StopAsked = true;
  shared.Changed.notify_all();
  // A service still being reached is interrupted at once; a ready one gets a moment
  // to cancel the reading and close the connection in order.
  const bool opening = shared.State == TSpeechState::Opening;
  if (opening || !shared.Changed.wait_for(lock, kCloseGrace, [&] { return shared.Done; })) {
    std::shared_ptr<TSpeechEngine> engine = shared.Engine;
    lock.unlock();
    if (engine) engine->Interrupt();
    lock.lock();
    shared.Changed.wait_for(lock, kInterruptGrace, [&] { return shared.Done; });
  }
  // The thread was detached when started: it holds its own reference to the shared
  // state, so one that is still stuck in the service finishes harmlessly on its own
  // (or ends with the process).
}

// The speeches that have a thread, so that a program ending by exit() without ending
// them does not leave the service reading on after it: the service finishes what a
// client has asked for even once that client has gone.
struct TLiveSpeeches {
  std::mutex Mutex;
  std::vector<std::weak_ptr<TSpeech::TShared>> Speeches;
};

TLiveSpeeches& LiveSpeeches() {
  // Never destroyed: it is used from an exit handler, after static destruction began.
  static TLiveSpeeches* live = new TLiveSpeeches;
  return *live;
}

void StopLiveSpeeches() {
  std::vector<std::weak_ptr<TSpeech::TShared>> speeches;
  {
    std::lock_guard lock(LiveSpeeches().Mutex);
    speeches.swap(LiveSpeeches().Speeches);
  }
  for (const std::weak_ptr<TSpeech::TShared>& speech : speeches) {
    if (const std::shared_ptr<TSpeech::TShared> shared = speech.lock()) Stop(*shared);
  }
}

void AddLiveSpeech(const std::shared_ptr<TSpeech::TShared>& shared) {
  static const bool registered = std::atexit(StopLiveSpeeches) == 0;
  (void)registered;
  std::lock_guard lock(LiveSpeeches().Mutex);
  std::erase_if(LiveSpeeches().Speeches, [](const auto& speech) { return speech.expired(); });
  LiveSpeeches().Speeches.push_back(shared);
}

}  // namespace

TSpeech::TSpeech() : TSpeech(TSpeechOptions{}) {}

TSpeech::TSpeech(TSpeechOptions options) : Shared(std::make_shared<TShared>(std::move(options))) {}

TSpeech::~TSpeech() { Stop(*Shared); }

void TSpeech::Open() {
  {
    std::lock_guard lock(Shared->Mutex);
    if (Shared->State != TSpeechState::Closed) return;
    Shared->State = TSpeechState::Opening;
    std::thread(Work, Shared).detach();
  }
  AddLiveSpeech(Shared);
}

TSpeechState TSpeech::State() const {
  std::lock_guard lock(Shared->Mutex);
  return Shared->State;
}

bool TSpeech::Available() const { return State() == TSpeechState::Ready; }

std::string TSpeech::Reason() const {
  std::lock_guard lock(Shared->Mutex);
  return Shared->Reason;
}

void TSpeech::Speak(std::string_view text) {
  Open();
  std::lock_guard lock(Shared->Mutex);
  if (Shared->State == TSpeechState::Unavailable) return;
  Shared->ToSpeak = std::string(text);
  Shared->Changed.notify_all();
}

void TSpeech::Cancel() {
  std::lock_guard lock(Shared->Mutex);
  if (Shared->State == TSpeechState::Closed || Shared->State == TSpeechState::Unavailable) return;
  Shared->ToSpeak.reset();
  Shared->CancelAsked = true;
  Shared->Changed.notify_all();
}

bool TSpeech::WaitUntilSettled(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(Shared->Mutex);
  return Shared->Changed.wait_for(lock, timeout, [&] {
    return Shared->State == TSpeechState::Ready || Shared->State == TSpeechState::Unavailable;
  });
}
