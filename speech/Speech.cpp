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
  TSpeechProblem Problem = TSpeechProblem::NoProblem;
  TSpeechRate Rate = TSpeechRate::Normal;
  bool Checked = false;  // the voice check is behind (Ready and settled)
  // The mailbox: the latest text to speak (with its rate), a cancel asked for, the end
  // asked for.
  struct TReading {
    std::string Text;
    TSpeechRate Rate;
  };
  std::optional<TReading> ToSpeak;
  bool CancelAsked = false;
  bool StopAsked = false;
  bool Done = false;  // the thread has finished with the engine
  // Set by the thread once made, for StopCheck and Interrupt from the destructor.
  std::shared_ptr<TSpeechEngine> Engine;
};

namespace {

// Settles the speech on Unavailable: what waits is dropped. Called with the lock held.
void MakeUnavailable(TSpeech::TShared& shared, TSpeechProblem problem) {
  shared.State = TSpeechState::Unavailable;
  shared.Problem = problem;
  shared.ToSpeak.reset();
  shared.CancelAsked = false;
  shared.Changed.notify_all();
}

void Work(const std::shared_ptr<TSpeech::TShared>& shared) {
  std::shared_ptr<TSpeechEngine> engine = CreateSpeechEngine(shared->Options);
  {
    std::lock_guard lock(shared->Mutex);
    shared->Engine = engine;
  }
  TSpeechProblem problem = engine->Connect();
  std::unique_lock lock(shared->Mutex);
  if (!shared->StopAsked) {
    if (problem == TSpeechProblem::NoProblem) {
      shared->State = TSpeechState::Ready;
      shared->Changed.notify_all();
    } else {
      MakeUnavailable(*shared, problem);
    }
  }

  // The voice check comes first, before anything is handed to the service: while it
  // answers the voice list (seconds on a loaded machine) it takes no other command, so
  // a reading of ours playing meanwhile could not be cancelled, not even by the end.
  // Texts asked for meanwhile wait in the mailbox: were they spoken, a service without
  // a Japanese voice would be heard reading in a voice that cannot read them.
  if (problem == TSpeechProblem::NoProblem && !shared->StopAsked) {
    lock.unlock();
    const TSpeechProblem voice = engine->CheckVoice();
    lock.lock();
    if (!shared->StopAsked && voice != TSpeechProblem::NoProblem) {
      MakeUnavailable(*shared, voice);
      problem = voice;
    }
  }

  // The speech is settled once the check is behind and a text that waited for it has
  // been handed to the service.
  bool settle = true;
  bool spoke = false;  // whether anything was handed to the service
  while (problem == TSpeechProblem::NoProblem) {
    shared->Changed.wait(lock, [&] { return shared->StopAsked || shared->CancelAsked || shared->ToSpeak || settle; });
    if (shared->StopAsked) break;
    std::optional<TSpeech::TShared::TReading> reading = std::move(shared->ToSpeak);
    shared->ToSpeak.reset();
    const bool cancel = shared->CancelAsked;
    shared->CancelAsked = false;
    lock.unlock();
    if (reading) {
      engine->Speak(reading->Text, reading->Rate);
      spoke = true;
    } else if (cancel && spoke) {
      engine->Cancel();
    }
    lock.lock();
    if (settle) {
      settle = false;
      shared->Checked = true;
      shared->Changed.notify_all();
    }
  }
  const bool cancel = spoke && shared->State == TSpeechState::Ready;
  lock.unlock();
  if (cancel) engine->Cancel();
  engine->Close();
  lock.lock();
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
  // to cancel the reading and close the connection in order (a voice check under way
  // is given up first: the reading is cancelled on the connection, not on the check's).
  const bool opening = shared.State == TSpeechState::Opening;
  const std::shared_ptr<TSpeechEngine> engine = shared.Engine;
  if (!opening && engine) {
    lock.unlock();
    engine->StopCheck();
    lock.lock();
  }
  if (opening || !shared.Changed.wait_for(lock, kCloseGrace, [&] { return shared.Done; })) {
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

TSpeechProblem TSpeech::Problem() const {
  std::lock_guard lock(Shared->Mutex);
  return Shared->Problem;
}

std::string TSpeech::Reason() const { return std::string(SpeechProblemText(Problem())); }

void TSpeech::SetRate(TSpeechRate rate) {
  std::lock_guard lock(Shared->Mutex);
  Shared->Rate = rate;
}

TSpeechRate TSpeech::Rate() const {
  std::lock_guard lock(Shared->Mutex);
  return Shared->Rate;
}

void TSpeech::Speak(std::string_view text) {
  Open();
  std::lock_guard lock(Shared->Mutex);
  if (Shared->State == TSpeechState::Unavailable) return;
  Shared->ToSpeak = TShared::TReading{std::string(text), Shared->Rate};
  Shared->Changed.notify_all();
}

void TSpeech::Cancel() {
  std::lock_guard lock(Shared->Mutex);
  if (Shared->State == TSpeechState::Closed || Shared->State == TSpeechState::Unavailable) return;
  Shared->ToSpeak.reset();
  Shared->CancelAsked = true;
  Shared->Changed.notify_all();
}

bool TSpeech::WaitUntilSettled(std::chrono::milliseconds timeout) {
  std::unique_lock lock(Shared->Mutex);
  return Shared->Changed.wait_for(lock, timeout, [&] {
    return Shared->State == TSpeechState::Unavailable || (Shared->State == TSpeechState::Ready && Shared->Checked);
  });
}

std::string_view SpeechProblemText(TSpeechProblem problem) {
  switch (problem) {
    case TSpeechProblem::NoProblem:
      return "";
    case TSpeechProblem::NotInstalled:
      return "Speech service not installed";
    case TSpeechProblem::NotReachable:
      return "Speech service not reachable";
    case TSpeechProblem::NotStarted:
      return "Speech service could not be started";
    case TSpeechProblem::NotAvailable:
      return "Speech service not available";
    case TSpeechProblem::NoJapaneseVoice:
      return "No Japanese voice found";
  }
  return "";
}
