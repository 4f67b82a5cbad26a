// The main window: it shows the game's board, owns its menu and timers, and turns every click, key, tick
// and command into a call on the game.
#pragma once

#include "Announcer.h"
#include "BoardKeys.h"
#include "SetShelf.h"
#include "Session.h"
#include "TComboBox.h"
#include "TForm.h"
#include "TTimer.h"

#include <QStringList>

#include <map>
#include <memory>
#include <utility>

enum class LeftOutReason;
enum class TCursor;
struct NewSetResult;
class QAction;
class OneSwitchPlay;
class QMenu;
class StartAhead;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TImage;
class TLabel;

// The menu's commands other than the levels and the players.
enum class MenuCommand { NewGame, AddSet, BestResults, End, ChooseSet, About };

// The card control of each slot, CardImages[column][row], both from 1.
using CardImageGrid = OneBasedArray<OneBasedArray<TImage*, kMaxRows>, kMaxCols>;

class TForm1 : public TForm, private GameView {
    Q_OBJECT

public:
    // The listing of the sets and the start set's back picture come from the start's own thread.
    explicit TForm1(StartAhead& ahead);
    ~TForm1() override;

    const Game& game() const { return session.game(); }
    const Board& board() const { return session.board(); }

    // The dialogs, made when first needed, since none of them is on the first frame; reachable through
    // Form2, Form3 and Form5 while they live, and gone before the main window.
    TForm2& AboutDialog();
    TForm3& ResultsDialog();
    TForm5& BestResultsDialog();

    // What the window offers those who drive it as a person would: its menu items, the set list, the
    // card controls, the timers of play and the preview, the keyboard's way over the board and what
    // screen readers are told.
    QAction* CommandItem(MenuCommand command) const;
    TComboBox* SetList() const { return cb; }
    TImage* CardImage(int col, int row) const { return CardImages[col][row]; }
    const TTimer& Timer(GameTimer timer) const;
    TTimer& Timer(GameTimer timer) { return const_cast<TTimer&>(std::as_const(*this).Timer(timer)); }
    TForm4* Preview() const { return Form4; }
    BoardKeys* Keys() const { return boardKeys; }
    Announcer* Announcements() const { return announcer; }
    TLabel* PlayersLine() const { return playersLine; }
    // Where the program is; ends with a slash.
    const QString& ProgramFolder() const { return AppDir; }
    // Play with one switch, its menu items and the scan's frame.
    OneSwitchPlay& OneSwitch() const { return *oneSwitch; }
    // The grid whose cards are laid out and dealt: after refused levels the two may differ either way.
    QSize PlayedGrid() const { return session.PlayedGrid(); }
    // The results dialog while it shows a game's results, else nullptr.
    TForm3* ShownResults() const;

    // Start-up
    void FormCreate(StartAhead& ahead);
    void CreateCardImages();
    void FormResize() override;
    // Play
    void CardClick(TImage& Sender);
    void TiTimer();
    void Ti2Timer();
    void Ti3Timer();
    void PreviewClick(TImage& Sender);
    // Menu commands
    void Nov1Click();
    void Pidatsadu1Click();
    // Makes a set of the player's own of the folder, then chooses, deals and remembers it.
    void AddSetFrom(const QString& sourceFolder);
    void Nejlepvsledky1Click();
    void KOnec1Click();
    void Lehk1Click();
    void Lehk2Click();
    void Stedn1Click();
    void k1Click();
    void Velmitk1Click();
    void Oprogramu1Click();
    // The menu item that chooses a level.
    QAction* LevelItem(LevelName level) const;
    void PlayersClick(int count);
    QAction* PlayersItem(int count) const;
    // One person against the computer, at the strength checked below the item.
    void ComputerClick();
    void ComputerStrengthClick(ComputerStrength strength);
    QAction* ComputerItem() const { return PlayersComputer; }
    QAction* StrengthItem(ComputerStrength strength) const;
    // The room the window leaves the cards: the client area above the players' line.
    QSize CardRoom() const;
    // Picture-set choice
    void Vbr1Click();
    void cbChange();
    // Settings
    // The list shows the shelf's sets, in its order.
    void FillSetList();
    void LoadSettings();
    void SaveSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A folder dropped on the window becomes a set, as one chosen through "Přidat sadu…".
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CardImageGrid CardImages; // owned by the window, one for every slot from start-up on
    QString AppDir;           // ends with a slash

    // Controls
    TComboBox* cb = nullptr;
    TTimer Ti;
    TTimer Ti2;
    TTimer Ti3;
    // Paces the computer's cards while it plays.
    TTimer ComputerTimer;
    QAction* Nov1;
    QAction* Pidatsadu1;
    QAction* Nejlepvsledky1;
    QAction* KOnec1;
    QAction* Lehk1;
    QAction* Lehk2;
    QAction* Stedn1;
    QAction* k1;
    QAction* Velmitk1;
    // The number of players, one to four: a radio group after the levels.
    QAction* Players1;
    QAction* Players2;
    QAction* Players3;
    QAction* Players4;
    QAction* PlayersComputer;
    // How well the computer remembers: a radio group in a submenu of its own.
    QAction* StrengthWeak;
    QAction* StrengthMedium;
    QAction* StrengthStrong;
    QAction* Vbr1;
    QAction* Oprogramu1;
    TForm4* Form4 = nullptr;
    // The keyboard's way over the board.
    BoardKeys* boardKeys;
    // What screen readers are told that no card says: how a turn came out, which set was chosen.
    Announcer* announcer;
    // Below the board while several players play: whose turn it is and each player's pairs.
    TLabel* playersLine;
    OneSwitchPlay* oneSwitch = nullptr;


    // What the game tells, shown on the board and in the other windows.
    QSize ClientSize() const override;
    void ClearSlot(Slot slot) override;
    void ShowBack(Slot slot) override;
    void ShowFace(Slot slot) override;
    void ShowWaiting(Slot slot, bool waiting) override;
    void PlaceCard(Slot slot, CardPlace place) override;
    void ShowCard(Slot slot, bool shown) override;
    void CardsChanged() override;
    void PairFound() override;
    void PairTurnedBack() override;
    void ShowPlayers() override;
    void ShowFinder(Slot slot) override;
    void RunTimer(GameTimer timer, bool run) override;
    void HidePreview() override;
    void ShowPreview(const QString& fileName) override;
    void ShowResults(const GameResult& result) override;

    void buildMenu();
    void buildPlayersMenu(QMenu* menu);
    void buildStrengthMenu(QMenu* menu);
    // A player as the line and the results name them: the computer, or "Hráč" and the number.
    QString playerName(int player) const;
    // The board takes no card from a person in the computer's turn, and its cursor says so.
    void showWhoMayTurn();
    // A card takes clicks unless it is being judged or the computer is playing.
    TCursor cardCursor(bool waiting) const;
    void showPlayersOutcome(const CommandReport& outcome);
    void createPlayersLine();
    void placePlayersLine();
    // The players' lines of the results: the winner or a draw, then each player's pairs and attempts.
    QStringList playersResults() const;
    void changeLevel(LevelName level);
    // "Je málo obrázků", and under it why: the set's pictures and the level's need, the read-only pictures
    // left out, and that the program ends now where it does. No folder is a name no set has.
    void showTooFewPictures(const CommandReport& refusal);
    // A command's refusal says why; one that ends the program says so, then ends it.
    void showOutcome(const CommandReport& outcome);
    // A set chosen and dealt is remembered, and named in the caption and to a screen reader.
    void showChosenSet(const CommandReport& outcome);
    // The caption names the set as the list shows it.
    void showSetInCaption();
    // The name, or another the person gives, that no set or file in the place has; empty when cancelled.
    QString freeSetName(const QString& place, QString name);
    // Why a new set cannot have the name, asking for another; empty when it can.
    QString setNameQuestion(const QString& place, const QString& name) const;
    NewSetResult copyWithProgress(const QString& sourceFolder, const QString& place, const QString& name);
    void useNewSet(const QString& name, const NewSetResult& result);
    // What a new set left out of its folder, and why; and the same with the files' names.
    QString leftOutText(const NewSetResult& result) const;
    QString leftOutNames(const NewSetResult& result) const;
    static std::map<LeftOutReason, QStringList> leftOutByReason(const NewSetResult& result);
    static QString leftOutLine(LeftOutReason reason, int count);
    // The set's pair file, read once a set is chosen; its bad lines are said at once.
    PairFile readPairs(const QString& setDir);
    TImage& imageAt(Slot slot) const { return *CardImages[slot.col][slot.row]; }
    // The slot whose control this is; false for a control that is no card's.
    bool findSlotOf(const TImage& control, Slot& slot) const;
    // Names of the cards for assistive tools, kept up to date as play goes on.
    QString cardName(Slot slot) const;
    // Remembers the new best the game reported.
    void keepBest(const GameResult& result);

    Session session;
    // The listed sets, their folders and where the settings and results are kept.
    SetShelf shelf;
    std::unique_ptr<TForm2> aboutDialog;
    std::unique_ptr<TForm3> resultsDialog;
    std::unique_ptr<TForm5> bestResultsDialog;
    QString lastChosenFolder;              // by the folder chooser of "Přidat sadu…", in this run
};

extern TForm1* Form1;
