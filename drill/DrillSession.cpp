// The session: what the drills share, the field's text, and the drill on, to which each
// of the user's actions goes.
#include "drill/DrillSession.h"

#include <utility>

#include "drill/ReadDrill.h"
#include "drill/SayDrill.h"

TDrillSession::TDrillSession(TDrawSource& draws) : shared_(draws) {
  for (size_t i = 0; i < kDrills.size(); ++i) drills_[i] = kDrills[i].Make();
}

TDrillSession::~TDrillSession() = default;

TDrillSession::TActions TDrillSession::Held(TActions actions) {
  if (actions.FieldText) field_ = *actions.FieldText;
  return actions;
}

void TDrillSession::FieldChanged(std::string_view text) {
  if (text == field_) return;
  field_ = std::string(text);
  On().FieldEdited(shared_);
}

TDrillSession::TActions TDrillSession::Enter() { return Held(On().Enter(shared_, field_)); }

TDrillSession::TActions TDrillSession::Enter(std::string_view fieldText) {
  FieldChanged(fieldText);
  return Enter();
}

TDrillSession::TActions TDrillSession::Draw() { return Held(Of<TReadingDrill>(TMode::Read).Draw(shared_)); }

TDrillSession::TActions TDrillSession::Translate() {
  return Held(Of<TReadingDrill>(TMode::Read).Translate(shared_, field_));
}

TDrillSession::TActions TDrillSession::Translate(std::string_view fieldText) {
  FieldChanged(fieldText);
  return Translate();
}

TDrillSession::TActions TDrillSession::Answer(std::string_view answerText) {
  FieldChanged(answerText);
  return Held(Of<TWritingDrill>(TMode::Write).Enter(shared_, field_));
}

void TDrillSession::SetScript(reading::Script script) {
  shared_.ReadingScript = script;
  On().ScriptChanged(shared_);
}

TDrillSession::TActions TDrillSession::SetMode(TMode mode) {
  if (mode == mode_) return {};
  mode_ = mode;
  return Held(On().Start(shared_));
}

TDrillSession::TActions TDrillSession::SetTopic(reading::Topic topic) {
  const size_t index = TopicIndex(topic);
  if (index == shared_.TopicAt) return {};
  shared_.TopicAt = index;
  return Held(On().Start(shared_));
}

void TDrillSession::SelectMaximum(int index) {
  if (index >= 0 && static_cast<size_t>(index) < TopicOn().Maxima.size()) shared_.MaximumIndex[shared_.TopicAt] = index;
}

void TDrillSession::SetSpeaking(bool on) {
  if (shared_.SpeechState == TSpeechState::Unavailable) return;
  shared_.Speaking = on;
  On().SpeechChanged(shared_);
}

void TDrillSession::SetListenOnly(bool on) {
  shared_.ListenOnly = on;
  On().ListenChanged(shared_);
}

TDrillSession::TActions TDrillSession::SayAgain() {
  if (shared_.SpokenOf.empty()) return {};
  return {.Say = shared_.Speak(shared_.SpokenOf)};
}

void TDrillSession::SetSpeechState(TSpeechState state, TSpeechProblem problem) {
  const bool lost = state == TSpeechState::Unavailable && shared_.SpeechState != TSpeechState::Unavailable;
  shared_.SpeechState = state;
  if (!lost) return;
  shared_.SpeechProblem = problem;
  shared_.Speaking = false;
  shared_.ListenOnly = false;
  On().SpeechChanged(shared_);
}

const std::string& TDrillSession::SayAsked() const { return Of<TSayingDrill>(TMode::Say).Asked(); }

const std::vector<std::string>& TDrillSession::MissedRules() const {
  return Of<TSayingDrill>(TMode::Say).MissedRules();
}

bool TDrillSession::Translated() const { return Of<TReadingDrill>(TMode::Read).Translated(); }

const TWriteDrill& TDrillSession::Drill() const { return Of<TWritingDrill>(TMode::Write).Drill(); }

std::optional<TWriteDrill::TVerdict> TDrillSession::Verdict() const {
  return Of<TWritingDrill>(TMode::Write).Verdict();
}

std::string TDrillSession::Caption(std::string_view defined) const {
  return On().Caption(TopicCaption(defined, NumberTopic(), shared_.ReadingScript));
}

TDrillSession::TMenuView TDrillSession::Menu() const {
  const bool unavailable = shared_.SpeechState == TSpeechState::Unavailable;
  return TMenuView{
      .CheckedScript = shared_.ReadingScript,
      .CheckedMode = mode_,
      .CheckedTopic = NumberTopic(),
      .SpeakChecked = shared_.Speaking,
      .SpeakEnabled = !unavailable,
      .AgainEnabled = shared_.Speaking && !unavailable,
      .ListenChecked = shared_.ListenOnly,
      .ListenEnabled = shared_.Speaking && On().Listens() && shared_.SpeechState == TSpeechState::Ready,
      .CheckedRate = shared_.Rate,
      .SpeechProblem = unavailable ? shared_.SpeechProblem : TSpeechProblem::NoProblem,
  };
}
