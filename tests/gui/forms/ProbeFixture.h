// The probe form's fixtures on X: the application created, the form shown and
// focused, the pointer out of the way.
#pragma once

// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/x.H>

#include <memory>

#include "tests/forms/ProbeForm.h"
#include "tests/support/GuiTest.h"
#include "tests/support/XInspect.h"
#include "window/VantuNumSettings.h"

namespace Probe {

// A fresh application with the probe form created, not yet shown.
class ProbeCreatedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Initialize(VantuNumSettings());
    // The pointer rests away from where windows open, so no hint pops up over them.
    XInspect::MovePointer(fl_display, 0, 0);
    app_->CreateForm(ProbeForm);
    form_ = ProbeForm;
  }
  void TearDown() override {
    app_.reset();
    ProbeForm = nullptr;
  }

  std::unique_ptr<TApplication> app_;
  TProbeForm* form_ = nullptr;
};

// The same, shown and focused, the focus in its field.
class ProbeTest : public ProbeCreatedTest {
 protected:
  void SetUp() override {
    ProbeCreatedTest::SetUp();
    app_->ShowMainForm();
    ASSERT_TRUE(GuiTest::WaitUntilFocused(*form_));
    form_->FieldEB->SetFocus();
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return form_->FieldEB->Focused(); }));
  }
};

}  // namespace Probe
