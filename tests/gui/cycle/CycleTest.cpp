// The Enter cycle of the main window, driven by real key presses on a real X server.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>

#include "forms/Application.h"
#include "tests/gui/support/GuiTest.h"
#include "window/VantuNumMain.h"

namespace {

// A fresh application and main window for each test, shown and focused.
class CycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Initialize();
    app_->CreateForm(VantuNumsForm);
    app_->ShowMainForm();
    ASSERT_TRUE(GuiTest::WaitUntilFocused(*VantuNumsForm));
    form_ = VantuNumsForm;
  }
  void TearDown() override {
    app_.reset();
    VantuNumsForm = nullptr;
  }

  std::unique_ptr<TApplication> app_;
  TVantuNumsForm* form_ = nullptr;
};

TEST_F(CycleTest, EnterReadsThenDrawsThenReadsAgain) {
  form_->NumEB->SetText("12345");
  GuiTest::PressKeyAndPump(XK_Return);
  EXPECT_EQ(form_->ResultLbl->Caption(), "ichi-man ni-sen san-byaku yon-juu go");
  EXPECT_EQ(form_->NumEB->Text(), "12345");

  GuiTest::PressKeyAndPump(XK_Return);
  EXPECT_EQ(form_->ResultLbl->Caption(), "");
  const std::string drawn = form_->NumEB->Text();
  const int value = std::stoi(drawn);
  EXPECT_GE(value, 0);
  EXPECT_LE(value, 9999);

  GuiTest::PressKeyAndPump(XK_Return);
  EXPECT_FALSE(form_->ResultLbl->Caption().empty()) << "number " << drawn;
}

TEST_F(CycleTest, EmptyFieldIsRefusedAndStaysUnread) {
  form_->NumEB->SetText("");
  GuiTest::BoxWatcher watcher;
  GuiTest::PressKey(XK_Return);
  ASSERT_TRUE(GuiTest::PumpUntil([&] { return watcher.Seen().size() == 1; }));
  GuiTest::PumpFor(0.3);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].Text, "Only able to translate numeric values... ");
  EXPECT_EQ(form_->NumEB->Text(), "");
  EXPECT_EQ(form_->ResultLbl->Caption(), "");
}

}  // namespace
