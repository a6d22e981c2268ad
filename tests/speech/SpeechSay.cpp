// A small speaking program for the tests and the benchmark: reaches the speech
// service the way the real program does, says where it stands, speaks its texts and
// keeps speaking until its standard input ends, then ends as the program would.
//
//   vantunum_speech_say [--starter] [--guard] [--no-start] [--exit] [--at-once] TEXT...
//     --starter    fork the service starter first (PrepareSpeechServiceStarter)
//     --guard      then install the file-write guard (ForbidFileWrites)
//     --no-start   do not start the service when none answers
//     --exit       end by exit(), the speech never destroyed
//     --at-once    speak at once, before the speech has settled (as a user does who
//                  turns speaking on and at once asks for a reading)
// Prints "ready" or "unavailable: REASON" once the speech has settled and "spoke"
// once the texts are handed over (in the other order with --at-once, and then its
// input ends it even before the speech has settled), and "bye" as it ends.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/NoFileWrites.h"
#include "speech/Speech.h"

namespace {

void Tell(const TSpeech& speech) {
  if (speech.Available()) {
    std::printf("ready\n");
  } else {
    std::printf("unavailable: %s\n", speech.Reason().c_str());
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  TSpeechOptions options;
  bool byExit = false;
  bool atOnce = false;
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--starter") == 0) {
      PrepareSpeechServiceStarter();
    } else if (std::strcmp(argv[i], "--guard") == 0) {
      if (!ForbidFileWrites()) std::printf("unguarded\n");
    } else if (std::strcmp(argv[i], "--no-start") == 0) {
      options.StartService = false;
    } else if (std::strcmp(argv[i], "--exit") == 0) {
      byExit = true;
    } else if (std::strcmp(argv[i], "--at-once") == 0) {
      atOnce = true;
    } else {
      texts.emplace_back(argv[i]);
    }
  }
  TSpeech speech(options);
  if (!atOnce) {
    speech.Open();
    if (!speech.WaitUntilSettled(std::chrono::seconds(60))) {
      std::printf("unsettled\n");
      return 1;
    }
    Tell(speech);
  }
  for (const std::string& text : texts) speech.Speak(text);
  std::printf("spoke\n");
  std::fflush(stdout);
  // Until the input ends; with --at-once, saying meanwhile where the speech settled.
  bool told = !atOnce;
  for (;;) {
    if (!told && speech.WaitUntilSettled(std::chrono::milliseconds(0))) {
      Tell(speech);
      told = true;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, told ? -1 : 10) <= 0) continue;
    char buffer[256];
    if (read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) break;
  }
  std::printf("bye\n");
  std::fflush(stdout);
  if (byExit) std::exit(0);
  return 0;
}
