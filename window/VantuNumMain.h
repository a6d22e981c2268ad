// The drill's main window: shows a number, reads it aloud on Enter, draws the next
// on the following Enter. How a reading is formed is the number reading's business.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"

class TVantuNumsForm : public TForm {
 public:
  TVantuNumsForm();

  TLabel* ResultLbl = nullptr;     // the reading
  TEdit* NumEB = nullptr;          // the number, drawn or typed
  TComboBox* MaxRandCB = nullptr;  // the largest number a draw may give
  TLabel* Label2 = nullptr;        // caption over MaxRandCB
  TLabel* Label3 = nullptr;        // caption over NumEB
  TLabel* Label1 = nullptr;        // caption over ResultLbl
  TLabel* Label4 = nullptr;        // one-line help at the foot

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormKeyPress(TObject* Sender, char& Key);
  void NumEBKeyPress(TObject* Sender, char& Key);

  // Draws a new number up to the selected maximum and clears the reading.
  void GenRand();
  // Reads the number in the field: shows its reading, or says why it cannot.
  void Translate();

 private:
  // What Enter does: read the number, or draw the next once a reading is shown.
  void EnterPressed();

  // Enter's next action: true once a reading is shown (draw next), false after a draw.
  bool Translated = false;
};

// The one main window, assigned before its creation handler runs.
extern TVantuNumsForm* VantuNumsForm;
