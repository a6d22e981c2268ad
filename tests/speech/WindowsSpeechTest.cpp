// TSpeech on Windows (run under Wine by ctest): SAPI 5 as the system offers it. Wine
// ships SAPI without a Japanese voice, so there the speech must settle Unavailable
// with its problem, and speaking, a change of rate and the end must stay harmless.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "speech/Speech.h"

namespace {

using namespace std::chrono_literals;

TEST(WindowsSpeech, SettlesWithItsProblemAndStaysHarmless) {
  auto speech = std::make_unique<TSpeech>();
  EXPECT_EQ(speech->State(), TSpeechState::Closed);
  speech->SetRate(TSpeechRate::Slow);
  speech->Speak("いちまんにせんさんびゃくよんじゅうご");
  // Far beyond what SAPI takes under Wine; the wait ends when it settles.
  ASSERT_TRUE(speech->WaitUntilSettled(60s)) << "the speech did not settle";
  std::printf("SAPI: %s%s\n", speech->Available() ? "ready" : "unavailable: ", speech->Reason().c_str());
  if (speech->Available()) {
    EXPECT_EQ(speech->Problem(), TSpeechProblem::NoProblem);
  } else {
    EXPECT_EQ(speech->State(), TSpeechState::Unavailable);
    const std::set<TSpeechProblem> problems = {TSpeechProblem::NoJapaneseVoice, TSpeechProblem::NotAvailable};
    EXPECT_TRUE(problems.contains(speech->Problem())) << speech->Reason();
  }
  EXPECT_EQ(speech->Reason(), SpeechProblemText(speech->Problem()));
  for (const TSpeechRate rate : {TSpeechRate::Fast, TSpeechRate::Normal}) {
    speech->SetRate(rate);
    EXPECT_EQ(speech->Rate(), rate);
    speech->Speak("ご");
    speech->Cancel();
  }
  speech->Speak("きゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう");
  speech.reset();
}

}  // namespace
