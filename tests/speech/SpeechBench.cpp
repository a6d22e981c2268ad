// The speech's figures, read at the sound session's null sink (TSinkRecorder reads the
// samples; its times are when a sample reached the sink, the monitor's own latency of
// about 10 ms not taken off). Each mode prints lines "FIGURE MS":
//   warm     warm: Speak() to the first sound, the service running and this TSpeech
//            ready (every reading but the first); speak-call: how long Speak() itself
//            took
//   first    first: the same for the first reading of a fresh TSpeech, the service
//            running (speaking just turned on: connection and voice check included);
//            settled: Speak() to the voice checked; after-check: the
//            reading asked for next, once the first has ended
//   cold     cold: the same with no service running: it is started on demand through
//            the starter
//   cut      cut: Cancel() 0.5 s into a long reading to its last sound; end: the same
//            for the TSpeech's end; end-call: how long the destructor itself took
//   rates    rate-slow, rate-normal, rate-fast: how long the longest reading is loud
//            (its sound less the pauses in it and any gaps a loaded machine leaves)
//   program  program-end: a speaking program (vantunum_speech_say) from the end of its
//            input, 0.5 s into its reading, to its exit; program-quiet: to the last
//            sound of its reading; program-check-end, program-check-quiet: the same
//            for a program that spoke at once (its reading waiting for the connection
//            and the voice check) and ends 1.5 s into its reading
//   service-end          service-end: a program that started the service (through its
//                        starter, under the guard) and spoke, from its exit to the
//                        service's end (its idle timeout); in a session with no service
//                        running
//   stalled-service-end  stalled-service-end: the same where the sound output has
//                        stopped (sound-session --output stalled) and a reading another
//                        client handed the service is stuck there: the service cannot
//                        end by itself, and the starter the program left ends it
// Run by bench/speech inside sound-session. The probe is the pair (a moment, the
// recorder): a window benchmark takes its moment when it sends the key instead.
//
//   vantunum_speech_bench MODE RUNS
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "speech/Speech.h"
#include "tests/speech/SayProgram.h"
#include "tests/speech/SinkRecorder.h"

namespace {

using namespace std::chrono_literals;

constexpr char kText[] = "いちまんにせんさんびゃくよんじゅうご";                // 12345
constexpr char kLong[] = "きゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう";  // 99999
const std::string kTwoLong = std::string(kLong) + " " + kLong;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Print(const char* figure, double ms) {
  std::printf("%s %.3f\n", figure, ms);
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "speech bench: %s\n", why.c_str());
  std::exit(1);
}

// One latency: Speak at once, then wait for the sound and for its end. Prints how
// long the call took as `call` when given.
std::optional<double> Measure(TSpeech& speech, TSinkRecorder& sink, const char* call = nullptr) {
  const TClock::time_point asked = TClock::now();
  speech.Speak(kText);
  if (call != nullptr) Print(call, Ms(TClock::now() - asked));
  const std::optional<TClock::time_point> heard = sink.WaitForSound(asked, 60s);
  if (!heard) return std::nullopt;
  sink.WaitForQuiet(*heard, 30s);
  return Ms(*heard - asked);
}

// A settled, ready TSpeech, its first reading (which warms the synthesizer) heard.
std::unique_ptr<TSpeech> Warmed(TSinkRecorder& sink) {
  auto speech = std::make_unique<TSpeech>();
  speech->Open();
  if (!speech->WaitUntilSettled(60s) || !speech->Available()) Fail(speech->Reason());
  if (!Measure(*speech, sink)) Fail("no sound");
  return speech;
}

// A long reading, cut by `cut` once half a second of it is said; from the cut to its last sound.
double Cut(TSpeech& speech, TSinkRecorder& sink, const std::function<void()>& cut) {
  const TClock::time_point asked = TClock::now();
  speech.Speak(kTwoLong);
  const std::optional<TClock::time_point> heard = sink.WaitForSound(asked, 60s);
  if (!heard || !sink.WaitForLoud(*heard, 0.5, 60s)) Fail("no sound");
  const TClock::time_point at = TClock::now();
  cut();
  const std::optional<TClock::time_point> end = sink.WaitForQuiet(at, 30s);
  if (!end) Fail("the sound did not end");
  return Ms(*end - at);
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread, as the program does.
  PrepareSpeechServiceStarter();
  if (argc != 3) {
    std::fprintf(
        stderr,
        "usage: vantunum_speech_bench warm|first|cold|cut|rates|program|service-end|stalled-service-end RUNS\n");
    return 2;
  }
  const std::string mode = argv[1];
  const int runs = std::atoi(argv[2]);
  TSinkRecorder sink;
  if (!sink.Recording()) Fail("no recording (run inside sound-session)");

  if (mode == "warm") {
    std::unique_ptr<TSpeech> speech = Warmed(sink);
    for (int run = 0; run < runs; ++run) {
      const std::optional<double> ms = Measure(*speech, sink, "speak-call");
      if (!ms) Fail("no sound in run " + std::to_string(run + 1));
      Print("warm", *ms);
    }
  } else if (mode == "first" || mode == "cold") {
    for (int run = 0; run < runs; ++run) {
      if (mode == "cold") StopSpeechServiceOfSession();
      TSpeech speech;
      const TClock::time_point asked = TClock::now();
      speech.Speak(kText);
      const std::optional<TClock::time_point> heard = sink.WaitForSound(asked, 60s);
      if (!heard) Fail("no sound in run " + std::to_string(run + 1) + " " + speech.Reason());
      Print(mode.c_str(), Ms(*heard - asked));
      // The first reading follows the voice check; the next run begins once the
      // reading has ended.
      if (!speech.WaitUntilSettled(60s) || !speech.Available()) Fail(speech.Reason());
      if (mode == "first") Print("settled", Ms(TClock::now() - asked));
      sink.WaitForQuiet(*heard, 30s);
      if (mode != "first") continue;
      const std::optional<double> next = Measure(speech, sink);
      if (!next) Fail("no sound after the voice check");
      Print("after-check", *next);
    }
    if (mode == "cold") StopSpeechServiceOfSession();
  } else if (mode == "cut") {
    for (int run = 0; run < runs; ++run) {
      std::unique_ptr<TSpeech> speech = Warmed(sink);
      Print("cut", Cut(*speech, sink, [&] { speech->Cancel(); }));
      Print("end", Cut(*speech, sink, [&] {
              const TClock::time_point asked = TClock::now();
              speech.reset();
              Print("end-call", Ms(TClock::now() - asked));
            }));
    }
  } else if (mode == "rates") {
    std::unique_ptr<TSpeech> speech = Warmed(sink);
    const std::map<std::string, TSpeechRate> rates = {
        {"rate-slow", TSpeechRate::Slow}, {"rate-normal", TSpeechRate::Normal}, {"rate-fast", TSpeechRate::Fast}};
    for (int run = 0; run < runs; ++run) {
      for (const auto& [figure, rate] : rates) {
        speech->SetRate(rate);
        const TClock::time_point asked = TClock::now();
        speech->Speak(kLong);
        if (!sink.WaitForSound(asked, 60s)) Fail("no sound at " + figure);
        const std::optional<TClock::time_point> end = sink.WaitForQuiet(asked, 60s);
        const std::optional<TSound> sound = end ? sink.SoundBetween(asked, *end) : std::nullopt;
        if (!sound) Fail("no sound at " + figure);
        Print(figure.c_str(), sound->LoudSeconds * 1000);
      }
    }
  } else if (mode == "program") {
    const struct {
      std::vector<std::string> Arguments;
      std::vector<std::string> Lines;
      double SaidSeconds;  // how much of the reading is said (loud) when it is ended
      const char* End;
      const char* Quiet;
    } ways[] = {
        {{"--starter", kTwoLong}, {"ready", "spoke"}, 0.5, "program-end", "program-quiet"},
        // The reading asked for at once, before the connection and the voice check,
        // which it waits for.
        {{"--starter", "--at-once", kTwoLong}, {"spoke"}, 1.5, "program-check-end", "program-check-quiet"},
    };
    for (int run = 0; run < runs; ++run) {
      for (const auto& way : ways) {
        const TClock::time_point started = TClock::now();
        TSayProgram say(way.Arguments);
        for (const std::string& line : way.Lines) {
          if (say.ReadLine(60s) != line) Fail("the program did not speak");
        }
        const std::optional<TClock::time_point> heard = sink.WaitForSound(started, 60s);
        if (!heard || !sink.WaitForLoud(*heard, way.SaidSeconds, 60s)) Fail("no sound");
        const TClock::time_point asked = TClock::now();
        say.CloseInput();
        const std::optional<int> status = say.Wait(60s);
        const TClock::time_point ended = TClock::now();
        if (status != 0) Fail("the program did not end with status 0");
        const std::optional<TClock::time_point> end = sink.WaitForQuiet(asked, 30s);
        if (!end) Fail("the sound did not end");
        Print(way.End, Ms(ended - asked));
        Print(way.Quiet, Ms(*end - asked));
      }
    }
  } else if (mode == "service-end" || mode == "stalled-service-end") {
    const bool stalled = mode == "stalled-service-end";
    for (int run = 0; run < runs; ++run) {
      StopSpeechServiceOfSession();
      TSayProgram say({"--starter", "--guard", kTwoLong});
      std::string line = say.ReadLine(60s);
      if (line == "unguarded") line = say.ReadLine(60s);
      if (line != "ready" || say.ReadLine(60s) != "spoke") Fail("the program did not speak");
      const pid_t service = SpeechServiceOfSession();
      if (service == 0) Fail("the program started no service");
      const TClock::time_point asked = TClock::now();
      if (stalled) {
        TServiceClient client;
        if (client.Ask("SPEAK", 10s).substr(0, 3) != "230" ||
            client.Ask(std::string(kText) + "\r\n.", 10s).substr(0, 3) != "225") {
          Fail("the other client's reading was not taken");
        }
        const TClock::time_point deadline = TClock::now() + 30s;
        while (!SoundServerHasStream()) {
          if (TClock::now() > deadline) Fail("nothing played");
          std::this_thread::sleep_for(10ms);
        }
      } else if (!sink.WaitForSound(asked, 60s)) {
        Fail("no sound");
      }
      say.CloseInput();
      if (say.Wait(60s) != 0) Fail("the program did not end with status 0");
      const TClock::time_point ended = TClock::now();
      const TClock::time_point deadline = ended + 60s;
      while (!ProcessEnded(service)) {
        if (TClock::now() > deadline) Fail("the service outlived the program by a minute");
        std::this_thread::sleep_for(10ms);
      }
      Print(mode.c_str(), Ms(TClock::now() - ended));
    }
  } else {
    Fail("unknown mode " + mode);
  }
  return 0;
}
