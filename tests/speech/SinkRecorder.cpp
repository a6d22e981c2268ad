/*
 * Captures sound through a child parec process that writes raw samples into a pipe, which a reader
 * thread decodes into Samples. After each read, Reads gets the running sample count and the
 * arrival time, and from this pair any sample's time can be worked back. The waits and queries run
 * on the caller's thread and judge whole frames. Mutex guards Samples, Reads and Ended, Arrived
 * wakes waiters after each read and at the end, and TimeOf and FrameRms expect the lock to be held
 * already.
 */
#include "tests/speech/SinkRecorder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

// An early return leaves Samples empty, so Recording() is false. If fork fails, closing the write
// end gives the reader end of file at once, and the wait below ends without its ten seconds.
TSinkRecorder::TSinkRecorder() {
  const char* monitor = std::getenv("SOUND_SESSION_MONITOR");
  if (monitor == nullptr) return;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const std::string device = std::string("--device=") + monitor;
  // Room for some 20 s of sound in the pipe, so that a reader held back by a loaded
  // machine does not make the sound server drop what it records.
  fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
  Parec = fork();
  if (Parec == 0) {
    // The recorder keeps up with the sink where it may (see sound-session).
    setpriority(PRIO_PROCESS, 0, -10);
    // The duplicate does not inherit O_CLOEXEC, so stdout survives the exec while the original
    // pipe ends close.
    dup2(ends[1], STDOUT_FILENO);
    execlp("parec", "parec", device.c_str(), "--raw", "--format=s16le", "--rate=22050", "--channels=1",
           "--latency-msec=10", static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held a write end, read() would never report end of file and the destructor's
  // join would hang.
  close(ends[1]);
  Pipe = ends[0];
  Reader = std::thread([this] { Read(); });
  std::unique_lock lock(Mutex);
  Arrived.wait_for(lock, std::chrono::seconds(10), [&] { return !Samples.empty() || Ended; });
}

// The order matters: ending parec closes the pipe's write end, which lets Read() return, and the
// descriptor is closed only after the thread using it has been joined.
TSinkRecorder::~TSinkRecorder() {
  if (Parec > 0) {
    kill(Parec, SIGTERM);
    waitpid(Parec, nullptr, 0);
  }
  if (Reader.joinable()) Reader.join();
  if (Pipe >= 0) close(Pipe);
}

bool TSinkRecorder::Recording() const {
  std::lock_guard lock(Mutex);
  return !Samples.empty() && !Ended;
}

void TSinkRecorder::Read() {
  char buffer[4096];
  size_t carried = 0;  // a byte of a sample split between reads
  char odd = 0;
  for (;;) {
    const ssize_t got = read(Pipe, buffer, sizeof(buffer));
    // Stamped before taking the lock, so a waiter scanning samples does not make the arrival look
    // later.
    const TClock::time_point now = TClock::now();
    if (got <= 0) break;
    std::lock_guard lock(Mutex);
    size_t at = 0;
    // After a read of 5 bytes, byte 4 is carried as a low byte; the next read's byte 0 completes
    // it and pairing resumes at byte 1.
    if (carried) {
      const unsigned char bytes[2] = {static_cast<unsigned char>(odd), static_cast<unsigned char>(buffer[0])};
      Samples.push_back(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8));
      at = 1;
      carried = 0;
    }
    for (; at + 1 < static_cast<size_t>(got); at += 2) {
      const auto low = static_cast<unsigned char>(buffer[at]);
      const auto high = static_cast<unsigned char>(buffer[at + 1]);
      // Unsigned bytes keep a low byte of 0x80 or more from sign-extending over the high one: 0x38
      // and 0xFF give 0xFF38, which is -200.
      Samples.push_back(static_cast<std::int16_t>(low | high << 8));
    }
    if (at < static_cast<size_t>(got)) {
      odd = buffer[at];
      carried = 1;
    }
    Reads.emplace_back(Samples.size(), now);
    Arrived.notify_all();
  }
  std::lock_guard lock(Mutex);
  Ended = true;
  Arrived.notify_all();
}

// With reads ending at 220 and 441 samples, index 220 belongs to the second and lies 221 / 22050
// s, about 10 ms, before its arrival.
TClock::time_point TSinkRecorder::TimeOf(size_t index) const {
  const auto read =
      std::upper_bound(Reads.begin(), Reads.end(), index, [](size_t i, const auto& entry) { return i < entry.first; });
  if (read == Reads.end()) return Reads.back().second;
  const auto after = std::chrono::duration<double>(static_cast<double>(read->first - index) / kRate);
  return read->second - std::chrono::duration_cast<TClock::duration>(after);
}

// The frame must be completely recorded; kFrame truncates to 220 samples, about 9.98 ms.
double TSinkRecorder::FrameRms(size_t frame) const {
  double sum = 0;
  for (size_t i = frame * kFrame; i < (frame + 1) * kFrame; ++i) sum += static_cast<double>(Samples[i]) * Samples[i];
  return std::sqrt(sum / kFrame);
}

// A frame belongs to the interval by its first sample's time, and an incomplete last frame is
// ignored.
std::optional<TSound> TSinkRecorder::SoundBetween(TClock::time_point from, TClock::time_point to) const {
  std::lock_guard lock(Mutex);
  std::optional<TSound> sound;
  const size_t frames = Samples.size() / kFrame;
  for (size_t frame = 0; frame < frames; ++frame) {
    const TClock::time_point at = TimeOf(frame * kFrame);
    if (at < from || at > to || FrameRms(frame) <= kLoudRms) continue;
    if (!sound) sound = TSound{at, at};
    sound->End = TimeOf((frame + 1) * kFrame - 1);
    sound->LoudSeconds += static_cast<double>(kFrame) / kRate;
  }
  return sound;
}

std::optional<TClock::time_point> TSinkRecorder::WaitForSound(TClock::time_point after,
                                                              std::chrono::milliseconds timeout) {
  std::unique_lock lock(Mutex);
  size_t frame = 0;
  std::optional<TClock::time_point> heard;
  // The frame index outlives each check, so a wakeup scans only new frames, while a new call
  // starts from the first sample and also finds sound already recorded.
  Arrived.wait_for(lock, timeout, [&] {
    for (; (frame + 1) * kFrame <= Samples.size(); ++frame) {
      const TClock::time_point at = TimeOf(frame * kFrame);
      if (at >= after && FrameRms(frame) > kLoudRms) {
        heard = at;
        return true;
      }
    }
    return Ended;
  });
  return heard;
}

std::optional<TClock::time_point> TSinkRecorder::WaitForLoud(TClock::time_point after, double loudSeconds,
                                                             std::chrono::milliseconds timeout) {
  std::unique_lock lock(Mutex);
  size_t frame = 0;
  double loud = 0;
  std::optional<TClock::time_point> said;
  Arrived.wait_for(lock, timeout, [&] {
    // Half a second takes 51 loud frames, since 50 add up to only 0.499 s.
    for (; (frame + 1) * kFrame <= Samples.size() && loud < loudSeconds; ++frame) {
      if (TimeOf(frame * kFrame) < after || FrameRms(frame) <= kLoudRms) continue;
      loud += static_cast<double>(kFrame) / kRate;
      if (loud >= loudSeconds) said = TimeOf((frame + 1) * kFrame - 1);
    }
    return said.has_value() || Ended;
  });
  return said;
}

std::optional<TClock::time_point> TSinkRecorder::WaitForQuiet(TClock::time_point after,
                                                              std::chrono::milliseconds timeout) {
  std::unique_lock lock(Mutex);
  TClock::time_point lastLoud = after;
  size_t frame = 0;
  bool done = Arrived.wait_for(lock, timeout, [&] {
    for (; (frame + 1) * kFrame <= Samples.size(); ++frame) {
      const TClock::time_point at = TimeOf(frame * kFrame);
      if (at >= after && FrameRms(frame) > kLoudRms) lastLoud = TimeOf((frame + 1) * kFrame - 1);
    }
    // Quiet is measured to the last read, not to the present, so a recorder that delivers nothing
    // does not pass for silence.
    return !Reads.empty() && Reads.back().second - lastLoud >= kReadingOver;
  });
  if (!done) return std::nullopt;
  return lastLoud;
}
