// TSpeech on Windows (run under Wine by ctest): SAPI 5 as the system offers it. Wine
// ships SAPI without a Japanese voice, so there the speech must settle Unavailable
// with its reason, and speaking must stay harmless and the end prompt.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "speech/Speech.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(WindowsSpeech, SettlesWithAReasonAndStaysHarmless) {
  auto speech = std::make_unique<TSpeech>();
  EXPECT_EQ(speech->State(), TSpeechState::Closed);
  TClock::time_point asked = TClock::now();
  speech->Speak("いちまんにせんさんびゃくよんじゅうご");
  // The first call starts the speech's thread (some 10 ms under Wine); later ones
  // only leave a message for it.
  EXPECT_LT(Ms(TClock::now() - asked), 50) << "the first Speak held its caller";
  ASSERT_TRUE(speech->WaitUntilSettled(30s)) << "the speech did not settle";
  std::printf("SAPI: %s%s\n", speech->Available() ? "ready" : "unavailable: ", speech->Reason().c_str());
  if (speech->Available()) {
    EXPECT_EQ(speech->Reason(), "");
  } else {
    const std::set<std::string> reasons = {"No Japanese voice found", "Speech service not available"};
    EXPECT_TRUE(reasons.contains(speech->Reason())) << speech->Reason();
  }
  asked = TClock::now();
  speech->Speak("ご");
  speech->Cancel();
  speech->Speak("きゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう");
  EXPECT_LT(Ms(TClock::now() - asked), 5) << "Speak or Cancel held its caller";
  asked = TClock::now();
  speech.reset();
  EXPECT_LT(Ms(TClock::now() - asked), 150) << "the end of the speech held its caller";
}

}  // namespace
