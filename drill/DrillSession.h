// The drill as the user plays it, without a window: which drill (reading numbers or
// writing the number a reading names), the script and the topic of the readings, the
// number asked and the reading on show, the writing drill's score, and speaking as the
// user asked for it. The main window tells it what the user did and shows what it
// says; nothing of the drill is kept in a widget.
//
// The reading drill is the cycle of Enter: Translate reads the text of the number
// field and shows its reading (Translated becomes true) or refuses it; Draw puts a new
// number in the field and clears the reading (Translated becomes false).
//
// The writing drill shows the reading of a number drawn up to the maximum and judges
// the number the user types for it (see TWriteDrill). With speaking on and the speech
// ready, "listen only" hides the asked reading so it is only heard; the reading is
// revealed once the answer is judged, or as soon as listening stops.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/NumberReading.h"
#include "speech/Speech.h"
#include "drill/WriteDrill.h"

class TDrillSession {
  static constexpr int kTopicCount = static_cast<int>(Topic::Counter) + 1;

 public:
  enum class TMode { Read, Write };
  // Whether an action took the text, or which message box the window shows for it.
  enum class TRefusal { Accepted, NotANumber, TooLarge };

  // Hands a reading to be spoken (hiragana) to the speech; called only while speaking is on.
  using TSay = std::function<void(std::string_view)>;

  // What each item of the context menu shows.
  struct TMenuView {
    Script CheckedScript = Script::Romaji;
    TMode CheckedMode = TMode::Read;
    Topic CheckedTopic = Topic::Number;
    bool SpeakChecked = false;
    bool SpeakEnabled = true;
    bool AgainEnabled = false;
    bool ListenChecked = false;
    bool ListenEnabled = false;
    TSpeechRate CheckedRate = TSpeechRate::Normal;
    // Why speaking is unavailable, for the disabled line that says so (hidden for NoProblem).
    TSpeechProblem SpeechProblem = TSpeechProblem::NoProblem;
    bool operator==(const TMenuView&) const = default;
  };

  // What the window puts in the number field, and whether it focuses it: the window
  // copies it when Serial moves, so the user's typing is otherwise left alone.
  struct TFieldText {
    std::string Text;
    bool Focus = false;
    unsigned Serial = 0;
  };

  explicit TDrillSession(TSay say = {});

  // What the user does. `maximum` is the largest number a draw may give (the list's entry).
  // Draws a new number of the topic up to maximum into the field and clears the reading.
  void Draw(long long maximum);
  // Reads the number text: its reading is shown (and spoken), or it is refused; a text
  // that is no number also empties the field, after the window has shown the box.
  TRefusal Translate(std::string_view numberText);
  // Enter in the writing drill: judges the answer in the field or, once judged, asks
  // the next number. A text that is no number is refused, and the field emptied.
  TRefusal Answer(std::string_view answerText, long long maximum);
  void SetScript(Script script);
  // Starts the other drill: the writing drill asks its first number, the reading drill
  // draws a fresh one. Choosing the drill already running does nothing.
  void SetMode(TMode mode, long long maximum);
  // Another topic: the list's entry selected now is kept for the topic left, and the
  // one last chosen in the new topic (at first its default) is selected again; then a
  // number of the new topic is drawn (reading) or asked (writing, the score kept).
  // Choosing the topic already on does nothing.
  void SetTopic(Topic topic, int listIndexNow);
  void SetSpeaking(bool on);
  void SetListenOnly(bool on);
  // Says the reading last spoken (or to be spoken) again.
  void SayAgain();
  // Where the speech stands, as the window last learned it, and why it is unavailable.
  // Becoming unavailable turns speaking and listening off and reveals an asked reading.
  void SetSpeechState(TSpeechState state, TSpeechProblem problem);
  // How fast readings are spoken, from the next one on ("say it again" included).
  void SetRate(TSpeechRate rate) { rate_ = rate; }
  TSpeechRate Rate() const { return rate_; }

  // What the window shows.
  bool Writing() const { return mode_ == TMode::Write; }
  Script ReadingScript() const { return script_; }
  Topic NumberTopic() const { return topic_; }
  // The entry of the list of maxima the current topic had selected when it was left.
  int MaximumIndex() const { return maximumIndex_[static_cast<int>(topic_)]; }
  // Enter's next action in the reading drill: true once a reading is shown (draw next).
  bool Translated() const { return translated_; }
  const TWriteDrill& Drill() const { return drill_; }
  // The writing drill's last verdict while it stands (until the next number is asked).
  std::optional<TWriteDrill::TVerdict> Verdict() const { return verdict_; }
  bool Speaking() const { return speaking_; }
  // Whether the writing drill's asked readings are only heard now.
  bool Listening() const;
  // The reading on show in the current script; empty when none is.
  const std::string& Reading() const { return reading_; }
  const TFieldText& Field() const { return field_; }
  // The window's caption: the defined one, with the score while writing ("... - 3 of 5 right").
  std::string Caption(std::string_view defined) const;
  // The help line's text, or empty for the window's own. In the reading drill it names
  // the other accepted readings of the one shown, if any.
  std::string Help() const;
  TMenuView Menu() const;

 private:
  void AskNext(long long maximum);
  // Shows the reading of the number text in the current script; an empty text shows none.
  void ShowReadingOf(std::string numberText);
  // Shows a reading already read: the number text and its outcome.
  void ShowReading(std::string numberText, ReadingOutcome outcome);
  void Speak(std::string numberText);
  void SetField(std::string text, bool focus);
  // Reveals the asked reading when it is hidden and listening has stopped.
  void RevealUnlessListening();

  TSay say_;
  TMode mode_ = TMode::Read;
  Script script_ = Script::Romaji;
  Topic topic_ = Topic::Number;
  std::array<int, kTopicCount> maximumIndex_;
  bool translated_ = false;
  TWriteDrill drill_;
  std::optional<TWriteDrill::TVerdict> verdict_;
  // Numbers answered wrong or revealed, each asked again of its topic once the score has
  // counted DueAt questions.
  struct TReturning {
    std::string Asked;
    ::Topic Topic;
    int DueAt;
  };
  std::vector<TReturning> returning_;
  bool lastReturned_ = false;  // whether the number asked now came back
  // The writing drill's help line: empty while none was asked, else asking or the verdict.
  std::string help_;
  // The number text whose reading is shown, and that reading; empty when none is.
  std::string readingOf_;
  std::string reading_;
  // The other readings as right as it ('\n' after each), and the counter of the count
  // last drawn (the user types a count without it).
  std::string accepted_;
  std::string counter_;
  // The number text last spoken or to be spoken (shown or only heard).
  std::string spokenOf_;
  TFieldText field_;
  bool speaking_ = false;
  bool listenOnly_ = false;
  TSpeechState speechState_ = TSpeechState::Closed;
  TSpeechProblem speechProblem_ = TSpeechProblem::NoProblem;
  TSpeechRate rate_ = TSpeechRate::Normal;
};
