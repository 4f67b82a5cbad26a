// The results dialog: how many attempts the finished game took, how long it took, whether it beat the
// best result, and with several players who won.
#pragma once

#include "GameResult.h"
#include "TForm.h"

class TButton;
class TLabel;

class TForm3 : public TForm {
    Q_OBJECT

public:
    TForm3();

    // Shows a finished game's result, and whether it is a new best, and returns when the player has closed
    // the dialog.
    void ShowResults(const GameResult& result);
    // Lines of the players' game below the result, the winner first; none when one played.
    void ShowPlayers(const QStringList& lines);

    TLabel* Label1;
    TLabel* _pp;
    TLabel* Label2;
    TLabel* _cas;
    TLabel* _best; // shown only when the game beat the best result
    TLabel* _players;
    TButton* Button1;

    void Button1Click();

private:
    void arrangeRows();
};

extern TForm3* Form3;
