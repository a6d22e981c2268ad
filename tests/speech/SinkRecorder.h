// Records the sound session's null sink (its monitor, through parec) while a test
// runs, and tells when sound was heard at the sink, read from the samples themselves.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using TClock = std::chrono::steady_clock;

// A stretch of sound: the times its first and its last loud frame reached the sink,
// and how much of it was loud. A loaded machine stretches a reading by the gaps it
// leaves between the pieces the service hands to the sound server; the loud part
// stays what the voice said.
struct TSound {
  TClock::time_point Start;
  TClock::time_point End;
  double LoudSeconds = 0;
  double Seconds() const { return std::chrono::duration<double>(End - Start).count(); }
};

class TSinkRecorder {
 public:
  static constexpr int kRate = 22050;
  // Frames of 10 ms are judged by their RMS; above this they are sound. espeak-ng
  // speaks at an RMS in the thousands; the null sink's silence is exactly 0.
  static constexpr int kFrame = kRate / 100;
  static constexpr double kLoudRms = 200;
  // A reading's sound is over once the sink has been this long without a loud frame.
  // espeak-ng pauses at most 40 ms inside a reading (measured over the longest
  // readings, 10 ms frames); the rest is room for the gaps a loaded machine puts
  // between the pieces the service hands to the sound server: up to 1.6 s inside one
  // reading with two CPU hogs beside a load of 6.
  static constexpr std::chrono::milliseconds kReadingOver{2500};

  // Starts recording the monitor named by SOUND_SESSION_MONITOR (see sound-session)
  // and returns once the first samples have come. Fails the test without it.
  TSinkRecorder();
  ~TSinkRecorder();
  TSinkRecorder(const TSinkRecorder&) = delete;
  TSinkRecorder& operator=(const TSinkRecorder&) = delete;

  bool Recording() const;

  // Waits until a loud frame that reached the sink at `after` or later has been
  // recorded; returns the time it reached the sink, or nothing after `timeout`.
  std::optional<TClock::time_point> WaitForSound(TClock::time_point after, std::chrono::milliseconds timeout);
  // Waits until `loudSeconds` of loud frames that reached the sink at `after` or later
  // have been recorded: so much of a reading has been said, however the gaps of a loaded
  // machine spread it. Returns the time the last of them reached the sink, or nothing
  // after `timeout`.
  std::optional<TClock::time_point> WaitForLoud(TClock::time_point after, double loudSeconds,
                                                std::chrono::milliseconds timeout);
  // Waits until what sounds from `after` on is over: the sink quiet for kReadingOver
  // (every frame since below the threshold); returns the time the last loud frame
  // reached it (or `after` when there was none after it), or nothing after `timeout`.
  std::optional<TClock::time_point> WaitForQuiet(TClock::time_point after, std::chrono::milliseconds timeout);
  // The loud frames that reached the sink between two times, as one stretch from the
  // first to the last; nothing when all was quiet.
  std::optional<TSound> SoundBetween(TClock::time_point from, TClock::time_point to) const;

 private:
  // The time sample `index` reached the sink: the arrival of the read holding it,
  // less the samples after it in that read (the monitor's latency, at most about
  // 10 ms as asked of parec, is not taken off).
  TClock::time_point TimeOf(size_t index) const;
  double FrameRms(size_t frame) const;
  void Read();

  pid_t Parec = -1;
  int Pipe = -1;
  std::thread Reader;
  mutable std::mutex Mutex;
  std::condition_variable Arrived;
  std::vector<std::int16_t> Samples;
  // For each read: the number of samples recorded up to its end, and when it came.
  std::vector<std::pair<size_t, TClock::time_point>> Reads;
  bool Ended = false;
};
