// Latency of speaking in the real program: from the Enter key sent to the X server to
// the first loud frame at the sound session's null sink (TSinkRecorder). The program
// is driven from outside, as a user would: speaking turned on with Ctrl+T, a number
// typed, Enter. Three ways:
//   window-warm   the service running and the program's speech ready: every reading
//                 but the first
//   window-first  the service running, a fresh program: Enter follows Ctrl+T at once,
//                 so the connection and the voice check are in the figure (the first
//                 reading after speaking is turned on)
//   window-cold   no service running: the program starts it on demand; Enter follows
//                 Ctrl+T at once, so the service's start-up (and the voice check) is in
//                 the figure
// and Esc while the longest reading is spoken, 0.3 s into its sound, in a fresh
// program that spoke at once (its reading waited for the voice check):
//   window-esc-end    Esc to the program's exit
//   window-esc-quiet  Esc to the last sound at the sink
// Run by bench/speech inside sound-session and an X session; prints "FIGURE MS" lines.
//
//   vantunum_speaking_bench warm|first|cold|esc RUNS
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "tests/speech/SayProgram.h"
#include "tests/speech/SinkRecorder.h"
#include "tests/support/ProgramDriver.h"

namespace {

using namespace std::chrono_literals;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The program with its main window focused; Ctrl+T sent.
struct TProgram {
  ProgramDriver::RunningProgram Running;
  ProgramDriver::Child& Process = Running.Process;
  ProgramDriver::XDisplay& X = Running.X;

  bool Start() {
    if (!Running.WaitForMainWindow()) return false;
    X.PressKey(XK_t, false, true);
    X.Sync();
    return true;
  }

  // Types the number over the field and presses Enter; the time Enter was sent.
  TClock::time_point ReadNumber(const std::string& number = "12345") {
    for (int i = 0; i < 6; ++i) X.PressKey(XK_BackSpace);
    for (const char c : number) X.Type(c);
    X.Sync();
    const TClock::time_point pressed = TClock::now();
    X.PressKey(XK_Return);
    X.Sync();
    return pressed;
  }

  // Esc, and the program's end.
  bool End() {
    X.PressKey(XK_Escape);
    X.Sync();
    return Process.WaitForExit(10) == 0;
  }
};

// One latency: the number read, the sound awaited, and its end.
std::optional<double> Measure(TProgram& program, TSinkRecorder& sink) {
  const TClock::time_point pressed = program.ReadNumber();
  const std::optional<TClock::time_point> heard = sink.WaitForSound(pressed, 60s);
  if (!heard) return std::nullopt;
  sink.WaitForQuiet(*heard, 30s);
  // Enter again draws the next number, silently.
  program.X.PressKey(XK_Return);
  program.X.Sync();
  return Ms(*heard - pressed);
}

void Print(const char* figure, double ms) {
  std::printf("%s %.1f\n", figure, ms);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vantunum_speaking_bench warm|first|cold|esc RUNS\n");
    return 2;
  }
  const std::string mode = argv[1];
  const int runs = std::atoi(argv[2]);
  TSinkRecorder sink;
  if (!sink.Recording()) {
    std::fprintf(stderr, "speaking bench: no recording (run inside sound-session)\n");
    return 1;
  }
  if (mode == "warm") {
    TProgram program;
    if (!program.Start() || !Measure(program, sink)) {
      std::fprintf(stderr, "speaking bench: the program did not speak\n");
      return 1;
    }
    for (int run = 0; run < runs; ++run) {
      const std::optional<double> ms = Measure(program, sink);
      if (!ms) return 1;
      Print("window-warm", *ms);
    }
    return program.End() ? 0 : 1;
  }
  if (mode == "first" || mode == "cold") {
    const std::string figure = "window-" + mode;
    for (int run = 0; run < runs; ++run) {
      // The program before may have ended during its voice check, which holds the
      // service a while longer: the next begins once it is over.
      if (mode == "first" && !WaitUntilSpeechServiceAnswers(60s)) return 1;
      TProgram program;
      if (!program.Start()) return 1;
      const std::optional<double> ms = Measure(program, sink);
      if (!ms || !program.End()) return 1;
      Print(figure.c_str(), *ms);
      if (mode == "cold") StopSpeechServiceOfSession();
    }
    return 0;
  }
  if (mode == "esc") {
    for (int run = 0; run < runs; ++run) {
      if (!WaitUntilSpeechServiceAnswers(60s)) return 1;
      TProgram program;
      if (!program.Start()) return 1;
      const TClock::time_point pressed = program.ReadNumber("99999");
      const std::optional<TClock::time_point> heard = sink.WaitForSound(pressed, 60s);
      // Esc once some of the reading is said, far from its end.
      if (!heard || !sink.WaitForLoud(*heard, 0.3, 60s)) return 1;
      program.X.PressKey(XK_Escape);
      program.X.Sync();
      const TClock::time_point esc = TClock::now();
      if (program.Process.WaitForExit(60) != 0) return 1;
      const TClock::time_point ended = TClock::now();
      const std::optional<TClock::time_point> quiet = sink.WaitForQuiet(esc, 30s);
      if (!quiet) return 1;
      Print("window-esc-end", Ms(ended - esc));
      Print("window-esc-quiet", Ms(*quiet - esc));
    }
    return 0;
  }
  std::fprintf(stderr, "speaking bench: unknown mode %s\n", mode.c_str());
  return 2;
}
