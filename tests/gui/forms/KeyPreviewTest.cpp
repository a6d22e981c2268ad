// Keys through the form layer on X, beyond what every backend shows
// (tests/forms/ProbePromisesTest.cpp): a replacement typed over a selection, editing
// keys that type nothing pass no handler, the list stepped with Up and Down. Real key
// presses via XTest.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <X11/keysym.h>

#include <cctype>

#include "tests/forms/ProbeTest.h"
#include "tests/support/GuiTest.h"

namespace {

using Probe::ProbeTest;

TEST_F(ProbeTest, AReplacementTakesThePlaceOfTheSelectedText) {
  form_->FieldEB->SetText("xyz");
  GuiTest::PressKeyAndHandle(XK_a, false, true);  // Ctrl+A selects everything
  form_->preview = [](char& key) { key = static_cast<char>(std::toupper(static_cast<unsigned char>(key))); };
  GuiTest::TypeText("q");
  EXPECT_EQ(form_->FieldEB->Text(), "Q");
}

TEST_F(ProbeTest, EditingKeysPassNoKeyHandlerAndStillEdit) {
  form_->FieldEB->SetText("abcd");  // the caret at the end
  GuiTest::PressKeyAndHandle(XK_Left);
  GuiTest::PressKeyAndHandle(XK_Left);
  GuiTest::PressKeyAndHandle(XK_Delete);  // "abd"
  GuiTest::PressKeyAndHandle(XK_Home);
  GuiTest::PressKeyAndHandle(XK_Delete);  // "bd"
  EXPECT_EQ(form_->FieldEB->Text(), "bd");

  GuiTest::PressKeyAndHandle(XK_a, false, true);  // select all
  GuiTest::PressKeyAndHandle(XK_c, false, true);  // copy
  GuiTest::PressKeyAndHandle(XK_End);
  GuiTest::PressKeyAndHandle(XK_v, false, true);  // paste
  EXPECT_TRUE(GuiTest::WaitUntil([&] { return form_->FieldEB->Text() == "bdbd"; }))
      << "text: " << form_->FieldEB->Text();

  GuiTest::PressKeyAndHandle(XK_Right);
  GuiTest::PressKeyAndHandle(XK_Up);
  GuiTest::PressKeyAndHandle(XK_Down);
  EXPECT_EQ(form_->log, "") << "editing keys reached a key handler";
}

TEST_F(ProbeTest, UpAndDownStepThroughTheListWithoutTypingAnything) {
  form_->ChoiceCB->SetFocus();
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ChoiceCB->Focused(); }));
  ASSERT_EQ(form_->ChoiceCB->ItemIndex(), 0);

  GuiTest::PressKeyAndHandle(XK_Down);
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 1);
  EXPECT_EQ(form_->ChoiceCB->Text(), "two");
  GuiTest::PressKeyAndHandle(XK_Down);
  GuiTest::PressKeyAndHandle(XK_Down);  // stays on the last entry
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 2);
  GuiTest::PressKeyAndHandle(XK_Up);
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 1);
  GuiTest::PressKeyAndHandle(XK_Up);
  GuiTest::PressKeyAndHandle(XK_Up);  // stays on the first
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 0);
  EXPECT_EQ(form_->log, "");
  // No menu popped up on the way: the list took every key itself.
  EXPECT_TRUE(form_->ChoiceCB->Focused());
}

}  // namespace
