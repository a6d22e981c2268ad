// Latency of speaking in the real program: from the Enter key sent to the X server to
// the first loud frame at the sound session's null sink (TSinkRecorder). The program
// is driven from outside, as a user would: speaking turned on with Ctrl+T, a number
// typed, Enter. Two ways:
//   window-warm  the service running and the program's speech ready: every reading
//                but the first
//   window-cold  no service running: the program starts it on demand; Enter follows
//                Ctrl+T at once, so the service's start-up is in the figure
// Run by bench/speech inside sound-session and an X session; prints "MODE MS" lines.
//
//   vantunum_speaking_bench warm|cold RUNS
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

  // Types 12345 over the field and presses Enter; the time Enter was sent.
  TClock::time_point ReadNumber() {
    for (int i = 0; i < 6; ++i) X.PressKey(XK_BackSpace);
    for (const char c : std::string("12345")) X.Type(c);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vantunum_speaking_bench warm|cold RUNS\n");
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
      std::printf("window-warm %.1f\n", *ms);
    }
    return program.End() ? 0 : 1;
  }
  if (mode == "cold") {
    for (int run = 0; run < runs; ++run) {
      TProgram program;
      if (!program.Start()) return 1;
      const std::optional<double> ms = Measure(program, sink);
      if (!ms || !program.End()) return 1;
      std::printf("window-cold %.1f\n", *ms);
      std::fflush(stdout);
      StopSpeechServiceOfSession();
    }
    return 0;
  }
  std::fprintf(stderr, "speaking bench: unknown mode %s\n", mode.c_str());
  return 2;
}
