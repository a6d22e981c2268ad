// Steps run one after another from inside whatever message loop is running: a modal
// box runs a loop of its own, and so does Run, so the test body cannot act while
// they run. On each tick the current step is called until it returns true. Past the
// deadline the steps stop and onStall is called (to close the box, to end Run), so
// that a failing test cannot hang in a loop that never ends.
#pragma once

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

class Steps {
 public:
  using Step = std::function<bool()>;
  // The ticks' interval: how soon a step sees what the loop did since the last.
  static constexpr double kTickSeconds = 0.02;

  Steps(std::vector<Step> steps, std::function<void()> onStall, double deadlineSeconds = 15.0)
      : steps_(std::move(steps)),
        onStall_(std::move(onStall)),
        deadline_(std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(deadlineSeconds))) {
    StartTicks();
  }
  ~Steps() { StopTicks(); }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;

  bool Done() const { return next_ == steps_.size() && stalledAt_ < 0; }
  // The step that was running when the deadline passed, or -1.
  int StalledAt() const { return stalledAt_; }

  // What each tick does; the backend's timer calls it.
  void Tick() {
    if (next_ == steps_.size()) return;
    if (std::chrono::steady_clock::now() > deadline_) {
      stalledAt_ = static_cast<int>(next_);
      next_ = steps_.size();
      onStall_();
      return;
    }
    if (steps_[next_]()) ++next_;
  }

 private:
  // The ticks come from a timer of the toolkit's message loop, so each backend's
  // test support defines these two (tests/support/GuiTest.cpp, tests/win32).
  void StartTicks();
  void StopTicks();

  std::vector<Step> steps_;
  std::function<void()> onStall_;
  std::chrono::steady_clock::time_point deadline_;
  size_t next_ = 0;
  int stalledAt_ = -1;
  void* timer_ = nullptr;  // the backend's handle of the timer
};
