// Latency of speech: from Speak() to the first loud frame at the sound session's null
// sink (TSinkRecorder reads the samples; its times are when a sample reached the sink,
// the monitor's own latency of about 10 ms not taken off). Three ways:
//   warm   the service running and this TSpeech ready: what every reading but the
//          first costs
//   first  the service running, a fresh TSpeech: the first reading after speaking
//          is turned on (connection and voice check included)
//   cold   no service running: it is started on demand through the starter
// Run by bench/speech inside sound-session. The probe is the pair (a moment, the
// recorder): a window test takes its moment when it sends the key instead.
//
//   vantunum_speech_bench MODE RUNS
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "speech/Speech.h"
#include "tests/speech/SayProgram.h"
#include "tests/speech/SinkRecorder.h"

namespace {

using namespace std::chrono_literals;

constexpr char kText[] = "いちまんにせんさんびゃくよんじゅうご";

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One latency: Speak at once, then wait for the sound and for its end.
std::optional<double> Measure(TSpeech& speech, TSinkRecorder& sink) {
  const TClock::time_point asked = TClock::now();
  speech.Speak(kText);
  const std::optional<TClock::time_point> heard = sink.WaitForSound(asked, 60s);
  if (!heard) return std::nullopt;
  sink.WaitForQuiet(*heard, 30s);
  return Ms(*heard - asked);
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread, as the program does.
  PrepareSpeechServiceStarter();
  if (argc != 3) {
    std::fprintf(stderr, "usage: vantunum_speech_bench warm|first|cold RUNS\n");
    return 2;
  }
  const std::string mode = argv[1];
  const int runs = std::atoi(argv[2]);
  TSinkRecorder sink;
  if (!sink.Recording()) {
    std::fprintf(stderr, "speech bench: no recording (run inside sound-session)\n");
    return 1;
  }
  std::unique_ptr<TSpeech> kept;
  if (mode == "warm") {
    kept = std::make_unique<TSpeech>();
    kept->Open();
    if (!kept->WaitUntilSettled(60s) || !kept->Available()) {
      std::fprintf(stderr, "speech bench: %s\n", kept->Reason().c_str());
      return 1;
    }
    Measure(*kept, sink);  // not counted: the first reading warms the synthesizer
  }
  for (int run = 0; run < runs; ++run) {
    std::optional<double> ms;
    if (mode == "warm") {
      ms = Measure(*kept, sink);
    } else {
      if (mode == "cold") StopSpeechServiceOfSession();
      TSpeech speech;
      ms = Measure(speech, sink);
      if (!speech.Available() && !speech.Reason().empty()) {
        std::fprintf(stderr, "speech bench: %s\n", speech.Reason().c_str());
        return 1;
      }
    }
    if (!ms) {
      std::fprintf(stderr, "speech bench: no sound in run %d\n", run + 1);
      return 1;
    }
    std::printf("%s %.1f\n", mode.c_str(), *ms);
    std::fflush(stdout);
  }
  if (mode == "cold") StopSpeechServiceOfSession();
  return 0;
}
