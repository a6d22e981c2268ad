// A test fixture with a fresh application and the program's main window, shown,
// focused by the window manager and with the number field holding the keyboard focus.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/Application.h"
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
  }

  // What SetUp does; a suite with checks of its own to make first calls it after them.
  void StartMainWindow() {
    if (!app_) {
      app_ = std::make_unique<TApplication>();
      app_->Initialize(VantuNumSettings());
    }
    app_->CreateForm(VantuNumsForm);
    app_->ShowMainForm();
    ASSERT_TRUE(WaitUntilFocused(*VantuNumsForm));
    form_ = VantuNumsForm;
    ASSERT_TRUE(WaitUntil([this] { return form_->NumEB->Focused(); }));
  }

  std::string Field() const { return form_->NumEB->Text(); }
  std::string Reading() const { return form_->ResultLbl->Caption(); }

  std::unique_ptr<TApplication> app_;
  TVantuNumsForm* form_ = nullptr;
};

}  // namespace GuiTest
