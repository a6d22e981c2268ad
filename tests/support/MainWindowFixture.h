// The one application fixture of the in-process GUI suites: a fresh application and
// the program's main window drawing the numbers the test gives (draws_), shown, focused by the window manager and with the number
// field holding the keyboard focus; the pointer rests away from the window, so no hint
// pops up over it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "forms/Application.h"
#include "tests/support/GivenDraws.h"
#include "tests/support/GuiTest.h"
#include "window/VantuNumMain.h"
#include "window/VantuNumSettings.h"

namespace GuiTest {

// Base is ::testing::Test, or ::testing::TestWithParam<Row> for table-driven suites.
template <class Base = ::testing::Test>
class MainWindowFixture : public Base {
 protected:
  void SetUp() override { StartMainWindow(); }
  void TearDown() override {
    app_.reset();
    VantuNumsForm = nullptr;
    VantuNumsDrawSource = nullptr;
  }

  // What SetUp does; a suite with checks of its own to make first calls it after them.
  void StartMainWindow() {
    if (!app_) {
      app_ = std::make_unique<TApplication>();
      app_->Initialize(VantuNumSettings());
    }
    MovePointerAway();
    VantuNumsDrawSource = &draws_;
    app_->CreateForm(VantuNumsForm);
    form_ = VantuNumsForm;
    Created();
    app_->ShowMainForm();
    ASSERT_TRUE(WaitUntilFocused(*form_));
    window_ = WindowOf(*form_);
    ASSERT_TRUE(WaitUntil([this] { return form_->NumEB->Focused(); }));
  }
  // Called once the form is created, before it is shown.
  virtual void Created() {}

  // Waits until the window manager has framed the window and carried out the form's
  // move (it does so later than it reports the focus), so that what the form says of
  // its place is where the window is.
  void WaitUntilPlaced() { ASSERT_TRUE(WaitUntilFramedWhereSaid(*form_)) << "the frame is not where the form says"; }

  // Picks the list's entry as the user's pick does: selected, and the list's OnChange
  // told (tests that need the real keys press them).
  void PickEntry(int index) {
    form_->MaxRandCB->SetItemIndex(index);
    form_->MaxRandCB->OnChange(form_->MaxRandCB);
  }

  // Puts the text in the field as an edit of the user's does: set, and the field's
  // OnChange told (the program's own SetText tells nobody).
  void SetField(std::string_view text) {
    form_->NumEB->SetText(text);
    form_->NumEB->OnChange(form_->NumEB);
  }

  std::string Field() const { return form_->NumEB->Text(); }
  std::string Reading() const { return form_->ResultLbl->Caption(); }

  TGivenDraws draws_;
  std::unique_ptr<TApplication> app_;
  TVantuNumsForm* form_ = nullptr;
  Window window_ = 0;  // the X window of the client area
};

}  // namespace GuiTest
