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
    // Lines of the players' game below the attempts, the winner first; none when one played.
    void ShowPlayers(const QStringList& lines);

    TLabel* Label1;
    TLabel* _pp;
    TLabel* _players;
    TButton* Button1;

    void Button1Click();
};

extern TForm3* Form3;
