// The results dialog: how many attempts the finished game took, how long it took, and whether it beat
// the best result.
#pragma once

#include "GameResult.h"
#include "TForm.h"

class TButton;
class TLabel;

class TForm3 : public TForm {
    Q_OBJECT

public:
    TForm3();

    // Shows a finished game's result and returns when the player has closed the dialog.
    void ShowResults(const GameResult& result, bool newBest);

    TLabel* Label1;
    TLabel* _pp;
    TLabel* Label2;
    TLabel* _cas;
    TLabel* _best; // shown only when the game beat the best result
    TButton* Button1;

    void Button1Click();
};

extern TForm3* Form3;
