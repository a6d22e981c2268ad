// A small speaking program for the tests and the benchmark: reaches the speech
// service the way the real program does, says where it stands, speaks its texts and
// keeps speaking until its standard input ends, then ends as the program would.
//
//   vantunum_speech_say [--starter] [--guard] [--no-start] TEXT...
//     --starter    fork the service starter first (PrepareSpeechServiceStarter)
//     --guard      then install the file-write guard (ForbidFileWrites)
//     --no-start   do not start the service when none answers
//     --exit       end by exit(), the speech never destroyed
// Prints "ready" or "unavailable: REASON", then "spoke" once the texts are handed
// over, and "bye" as it ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/NoFileWrites.h"
#include "speech/Speech.h"

int main(int argc, char** argv) {
  TSpeechOptions options;
  bool byExit = false;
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
    } else {
      texts.emplace_back(argv[i]);
    }
  }
  TSpeech speech(options);
  speech.Open();
  if (!speech.WaitUntilSettled(std::chrono::seconds(60))) {
    std::printf("unsettled\n");
    return 1;
  }
  if (speech.Available()) {
    std::printf("ready\n");
  } else {
    std::printf("unavailable: %s\n", speech.Reason().c_str());
  }
  for (const std::string& text : texts) speech.Speak(text);
  std::printf("spoke\n");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  std::printf("bye\n");
  std::fflush(stdout);
  if (byExit) std::exit(0);
  return 0;
}
