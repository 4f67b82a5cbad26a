// The results dialog: how many attempts the finished game took.
#pragma once

#include "TForm.h"

class TButton;
class TLabel;

class TForm3 : public TForm {
    Q_OBJECT

public:
    TForm3();

    // Shows a finished game's attempts and returns when the player has closed the dialog.
    void ShowResults(int attempts);

    TLabel* Label1;
    TLabel* _pp;
    TButton* Button1;

    void Button1Click();
};

extern TForm3* Form3;
