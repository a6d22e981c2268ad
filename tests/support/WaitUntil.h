// Waiting for a condition, not for a time: the one loop every suite waits in. What
// to do between two looks depends on who brings the condition about: the tests' own
// message loop (run it a little) or another process (sleep a little).
#pragma once

#include <chrono>
#include <functional>

// Long enough for anything a loaded machine does: reached only when the condition
// never comes.
inline constexpr double kWaitSeconds = 10.0;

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
