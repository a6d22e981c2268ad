// Waiting for a condition, not for a time: the one loop every suite waits in. What
// to do between two looks depends on who brings the condition about: the tests' own
// message loop (run it a little) or another process (sleep a little).
#pragma once

#include <chrono>
#include <functional>

// Long enough for anything a loaded machine does (two processes hogging both cores,
// strace in between, the window manager slow to follow): reached only when the
// condition never comes, since every wait ends as soon as it holds.
inline constexpr double kWaitSeconds = 20.0;

// Looks at done() until it holds or timeoutSeconds have passed, calling between()
// after each look that failed; returns done().
inline bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& between,
                      double timeoutSeconds = kWaitSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return done();
    between();
  }
  return true;
}
