// The application object: creates the forms and runs the message loop.
// It knows nothing of what the forms do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/Settings.h"

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Prepares the toolkit (display, fonts, hints) with the program's settings, which
  // must live as long as the program.
  void Initialize(const TFormSettings& settings = {});

  // Creates a form of class F, assigns it to ref and then runs its creation
  // handler, so code in that handler can already use ref. The first form
  // created is the main form; the application owns every form.
  template <class F>
  void CreateForm(F*& ref) {
    auto form = std::make_unique<F>();
    ref = form.get();
    AddForm(std::move(form));
    ref->Loaded();
    ref->DoCreate();
  }

  // Shows the main form and processes messages until the application terminates.
  void Run();
  // What Run does before its loop: shows the main form and makes it the active
  // window. For callers that drive the loop themselves (ProcessMessages).
  void ShowMainForm();
  // Ends Run after the current message.
  void Terminate();
  bool Terminated() const { return terminated_; }

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Title used for message boxes; by default the executable's name.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Processes pending messages, waiting at most the given time for one; for
  // callers that drive the loop themselves.
  void ProcessMessages(double maxWaitSeconds = 0.0);

 private:
  void AddForm(std::unique_ptr<TForm> form);

  std::vector<std::unique_ptr<TForm>> forms_;
  std::string title_;
  bool terminated_ = false;
};

// The one application object of the program.
extern TApplication* Application;
