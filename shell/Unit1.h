// The main window: the board, its menu and timers, and every handler of the game.
#pragma once

#include "game/Board.h"
#include "Announcer.h"
#include "BoardKeys.h"
#include "GameFolders.h"
#include "shell/Levels.h"
#include "TComboBox.h"
#include "TForm.h"
#include "TTimer.h"

#include <QSize>

#include <map>

class QAction;
class TForm4;

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    // Board
    CardGrid Cards;
    OneBasedArray<int, kMaxPairs> Pairs;
    int FirstLeft = 0; // position of the card turned first in this turn, or kNone
    int FirstTop = 0;
    QString AppDir; // folders end with a slash
    QString SetDir; // the folder the chosen set lives in: beside the program or among the user's own
    QString BackFile;
    int PictureCount = 0;
    int Cols = 0;
    int Rows = 0;
    int FirstCol = 0;
    int FirstRow = 0;
    int SecondCol = 0;
    int SecondRow = 0;
    int TurnState = kNoCardTurned; // how far the turn under way has got
    int CardCount = 0;
    int BlinkCount = 0;
    int Attempts = 0;

    // Controls
    TComboBox* cb;
    TTimer Ti;
    TTimer Ti2;
    TTimer Ti3;
    QAction* Nov1;
    QAction* KOnec1;
    QAction* Lehk1;
    QAction* Lehk2;
    QAction* Stedn1;
    QAction* k1;
    QAction* Velmitk1;
    QAction* Vbr1;
    QAction* Oprogramu1;
    TForm4* Form4 = nullptr;
    // The keyboard's way over the board.
    BoardKeys* boardKeys;
    // What screen readers are told that no card says: how a turn came out, which set was chosen.
    Announcer* announcer;

    // Start-up
    void FormCreate();
    void CreateCardImages();
    // Dealing and layout
    void ChoosePictures();
    void Deal();
    void LayoutBoard();
    void FormResize() override;
    // Play
    void CardClick(TImage& Sender);
    void TiTimer();
    void Ti2Timer();
    // End of a game
    bool AllPairsFound() const;
    void ToggleCards();
    void Ti3Timer();
    void PreviewClick(TImage& Sender);
    // Menu commands
    void Nov1Click();
    void KOnec1Click();
    void Lehk1Click();
    void Lehk2Click();
    void Stedn1Click();
    void k1Click();
    void Velmitk1Click();
    void Oprogramu1Click();
    // The menu item that chooses a level.
    QAction* LevelItem(LevelName level) const;
    // Picture-set choice
    void Vbr1Click();
    void cbChange();
    // Settings
    // The sets of every place, lowest precedence first (see ListPictureSets).
    void FillSetList(const QStringList& places);
    void LoadSettings();
    void SaveSettings();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    bool hasEnoughPictures() const { return PictureCount >= CardCount / 2; }
    void stopPlay();
    void hideEmptySlotsOutsideTheGrid();
    void startNewGame();
    void changeLevel(const Level& level);
    // The slot at a control's position, found as a click finds its card; false when none is there.
    bool findSlotAt(const TImage& control, int& col, int& row) const;
    // The listed set whose name is the text but for case; empty when none is.
    QString listedSetNamed(const QString& text) const;
    // The folder of a listed set; an unlisted name is looked for beside the program.
    QString folderOfSet(const QString& name) const;
    // Names of the cards for assistive tools, kept up to date as play goes on.
    QString cardName(int col, int row) const;
    void describeCards();

    GameFolders folders;
    // The grid the cards were last laid out in: a refused level changes Cols and Rows, not the board.
    QSize laidOutGrid;
    std::map<QString, QString> setFolders; // each listed set's folder, by the set's name
};

extern TForm1* Form1;
