// Typed characters through the form layer: the form's preview first, then the
// focused control's handler, then the field; discarding and replacing on the way;
// editing keys that type nothing pass no handler. Real key presses via XTest.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <X11/keysym.h>

#include <cctype>

#include "tests/gui/forms/ProbeFixture.h"
#include "tests/support/GuiTest.h"

// The global the probe form is created into (declared in ProbeForm.h).
Probe::TProbeForm* ProbeForm = nullptr;

namespace {

using Probe::ProbeTest;

TEST_F(ProbeTest, FormSeesEachTypedCharacterBeforeTheControl) {
  GuiTest::TypeText("a1B");
  EXPECT_EQ(form_->log, "form:a field:a form:1 field:1 form:B field:B ");
  EXPECT_EQ(form_->FieldEB->Text(), "a1B");
}

TEST_F(ProbeTest, DiscardingInThePreviewStopsTheControlHandlerAndTheField) {
  form_->preview = [](char& key) {
    if (key == 'x') key = '\0';
  };
  GuiTest::TypeText("axb");
  EXPECT_EQ(form_->log, "form:a field:a form:x form:b field:b ");
  EXPECT_EQ(form_->FieldEB->Text(), "ab");
}

TEST_F(ProbeTest, DiscardingInTheControlHandlerKeepsTheCharacterOutOfTheField) {
  form_->filter = [](char& key) {
    if (key >= '0' && key <= '9') key = '\0';
  };
  GuiTest::TypeText("a7b");
  EXPECT_EQ(form_->log, "form:a field:a form:7 field:7 form:b field:b ");
  EXPECT_EQ(form_->FieldEB->Text(), "ab");
}

TEST_F(ProbeTest, AReplacementInThePreviewIsWhatTheControlSeesAndTheFieldGets) {
  form_->preview = [](char& key) { key = static_cast<char>(std::toupper(static_cast<unsigned char>(key))); };
  GuiTest::TypeText("ab");
  EXPECT_EQ(form_->log, "form:a field:A form:b field:B ");
  EXPECT_EQ(form_->FieldEB->Text(), "AB");
}

TEST_F(ProbeTest, AReplacementInTheControlHandlerIsInserted) {
  form_->filter = [](char& key) {
    if (key == 'b') key = 'c';
  };
  GuiTest::TypeText("abb");
  EXPECT_EQ(form_->FieldEB->Text(), "acc");
}

TEST_F(ProbeTest, AReplacementTakesThePlaceOfTheSelectedText) {
  form_->FieldEB->SetText("xyz");
  GuiTest::PressKeyAndPump(XK_a, false, true);  // Ctrl+A selects everything
  form_->preview = [](char& key) { key = static_cast<char>(std::toupper(static_cast<unsigned char>(key))); };
  GuiTest::TypeText("q");
  EXPECT_EQ(form_->FieldEB->Text(), "Q");
}

TEST_F(ProbeTest, WithoutKeyPreviewOnlyTheControlSeesTheCharacter) {
  form_->KeyPreview = false;
  GuiTest::TypeText("a");
  EXPECT_EQ(form_->log, "field:a ");
  EXPECT_EQ(form_->FieldEB->Text(), "a");
}

TEST_F(ProbeTest, EnterEscAndBackspaceAreTypedCharacters) {
  form_->FieldEB->SetText("ab");
  GuiTest::PressKeyAndPump(XK_BackSpace);
  GuiTest::PressKeyAndPump(XK_Return);
  GuiTest::PressKeyAndPump(XK_Escape);
  EXPECT_EQ(form_->log, "form:Backspace field:Backspace form:Enter field:Enter form:Esc field:Esc ");
  EXPECT_EQ(form_->FieldEB->Text(), "a");
  // Esc is only a character: closing is for the handlers to decide.
  EXPECT_TRUE(form_->Visible());
  EXPECT_FALSE(app_->Terminated());
}

TEST_F(ProbeTest, DiscardingBackspaceLeavesTheTextAlone) {
  form_->FieldEB->SetText("ab");
  form_->preview = [](char& key) {
    if (key == '\b') key = '\0';
  };
  GuiTest::PressKeyAndPump(XK_BackSpace);
  EXPECT_EQ(form_->FieldEB->Text(), "ab");
}

TEST_F(ProbeTest, EditingKeysPassNoKeyHandlerAndStillEdit) {
  form_->FieldEB->SetText("abcd");  // the caret at the end
  GuiTest::PressKeyAndPump(XK_Left);
  GuiTest::PressKeyAndPump(XK_Left);
  GuiTest::PressKeyAndPump(XK_Delete);  // "abd"
  GuiTest::PressKeyAndPump(XK_Home);
  GuiTest::PressKeyAndPump(XK_Delete);  // "bd"
  EXPECT_EQ(form_->FieldEB->Text(), "bd");

  GuiTest::PressKeyAndPump(XK_a, false, true);  // select all
  GuiTest::PressKeyAndPump(XK_c, false, true);  // copy
  GuiTest::PressKeyAndPump(XK_End);
  GuiTest::PressKeyAndPump(XK_v, false, true);  // paste
  EXPECT_TRUE(GuiTest::WaitUntil([&] { return form_->FieldEB->Text() == "bdbd"; }, 3.0))
      << "text: " << form_->FieldEB->Text();

  GuiTest::PressKeyAndPump(XK_Right);
  GuiTest::PressKeyAndPump(XK_Up);
  GuiTest::PressKeyAndPump(XK_Down);
  EXPECT_EQ(form_->log, "") << "editing keys reached a key handler";
}

TEST_F(ProbeTest, UpAndDownStepThroughTheListWithoutTypingAnything) {
  form_->ChoiceCB->SetFocus();
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ChoiceCB->Focused(); }));
  ASSERT_EQ(form_->ChoiceCB->ItemIndex(), 0);

  GuiTest::PressKeyAndPump(XK_Down);
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 1);
  EXPECT_EQ(form_->ChoiceCB->Text(), "two");
  GuiTest::PressKeyAndPump(XK_Down);
  GuiTest::PressKeyAndPump(XK_Down);  // stays on the last entry
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 2);
  GuiTest::PressKeyAndPump(XK_Up);
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 1);
  GuiTest::PressKeyAndPump(XK_Up);
  GuiTest::PressKeyAndPump(XK_Up);  // stays on the first
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 0);
  EXPECT_EQ(form_->log, "");
  // No menu popped up on the way: the list took every key itself.
  EXPECT_TRUE(form_->ChoiceCB->Focused());
}

TEST_F(ProbeTest, CharactersTypedInTheListReachTheFormsPreview) {
  form_->ChoiceCB->SetFocus();
  ASSERT_TRUE(GuiTest::WaitUntil([&] { return form_->ChoiceCB->Focused(); }));
  GuiTest::TypeText("z");
  GuiTest::PressKeyAndPump(XK_Return);
  EXPECT_EQ(form_->log, "form:z form:Enter ");
  EXPECT_EQ(form_->ChoiceCB->ItemIndex(), 0);
}

}  // namespace
