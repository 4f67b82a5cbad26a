// Play with one switch in the window: the item and its speed, the scan over rows and cards, the switch's
// presses as the window system delivers them, the waits, the whole game with its results, thumbnails and
// "Nová hra", and what the settings file keeps.
#include "Announcer.h"
#include "SwitchPresses.h"
#include "TComboBox.h"
#include "TImage.h"
#include "TTimer.h"
#include "shell/OneSwitchPlay.h"
#include "shell/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include "support/GameFixture.h"
#include "support/ScanStopText.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace {

class OneSwitchTest : public GameFixture {
protected:
    void startScanning(int faces = 6)
    {
        folder.addSet("abeceda", faces);
        start();
        holdTheClock();
        choose(form->OneSwitch().Item());
    }
    // The switch's clock moves only as the test says, so that a tremor is a tremor on any machine.
    void holdTheClock()
    {
        form->OneSwitch().Presses().SetClock([this] { return now; });
    }

    // One press, a second after the last, as the window system delivers the switch's key.
    void pressSwitch(Qt::Key key = Qt::Key_Space)
    {
        now += 1000;
        press(key);
    }
    void step() { tick(form->OneSwitch().StepTimer()); }
    std::string shown() const { return ScanStopText(form->OneSwitch().Shown()); }
    QString heard() const { return form->Announcements()->accessibleName(); }

    // Waits for the frame on the stop, a step at a time, and presses.
    void chooseStop(const std::string& stop)
    {
        for (int steps = 0; shown() != stop && steps < 40; ++steps)
            step();
        ASSERT_EQ(shown(), stop);
        pressSwitch();
    }
    void chooseCard(int col, int row)
    {
        ASSERT_NO_FATAL_FAILURE(chooseStop("r" + std::to_string(row)));
        ASSERT_NO_FATAL_FAILURE(chooseStop("c" + std::to_string(col) + "," + std::to_string(row)));
    }
    // Every pair by the switch, each judged at once, up to the start of the blink.
    void findEveryPairByScanning()
    {
        for (int pair = 1; pair <= form->board().CardCount / 2; ++pair) {
            for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows)) {
                if (form->board().Cards[col][row].Id != pair)
                    continue;
                const QPoint partner = partnerOf(col, row);
                ASSERT_NO_FATAL_FAILURE(chooseCard(col, row));
                ASSERT_NO_FATAL_FAILURE(chooseCard(partner.x(), partner.y()));
                tick(form->Timer(GameTimer::PairCheck));
                break;
            }
        }
    }
    int facesUp() const
    {
        int up = 0;
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            up += form->board().Cards[col][row].FaceUp ? 1 : 0;
        return up;
    }

    qint64 now = 0;
};

// Off, the board is as it always was: Space turns the keyboard's card, and nothing scans.
TEST_F(OneSwitchTest, isOffAtTheStartAndChangesNothing)
{
    folder.addSet("abeceda", 6);
    start();
    EXPECT_FALSE(form->OneSwitch().Item()->isChecked());
    EXPECT_TRUE(form->OneSwitch().SpeedItem(1500)->isChecked());
    EXPECT_EQ(shown(), "-");
    EXPECT_EQ(form->CardRoom(), QSize(form->ClientWidth(), form->ClientHeight()));
    press(Qt::Key_Space);
    EXPECT_EQ(form->board().TurnState, kFirstCardTurned);
    EXPECT_TRUE(faceUp(1, 1));
}

// Rows, then the cards of the row entered; a press turns the framed card, heard with the next stop, and
// the scan starts again from the first row, passing over the card now face up.
TEST_F(OneSwitchTest, scansRowsThenCardsAndAPressTurnsTheFramedCard)
{
    startScanning();
    EXPECT_EQ(shown(), "r1");
    EXPECT_EQ(heard(), "Řada 1");
    EXPECT_LT(form->CardRoom().height(), form->ClientHeight()) << "the strip with Nová hra takes its room";
    step();
    EXPECT_EQ(shown(), "r2");
    EXPECT_EQ(heard(), "Řada 2");
    pressSwitch();
    EXPECT_EQ(shown(), "c1,2");
    EXPECT_EQ(heard(), "Karta 1 v řadě 2");
    EXPECT_EQ(facesUp(), 0) << "entering a row turns nothing";
    step();
    pressSwitch(Qt::Key_Return);
    EXPECT_TRUE(form->board().Cards[2][2].FaceUp);
    EXPECT_EQ(facesUp(), 1);
    EXPECT_EQ(shown(), "r1");
    const QString face = QFileInfo(form->board().Cards[2][2].FileName).completeBaseName();
    EXPECT_EQ(heard(), QStringLiteral("Karta 2 v řadě 2: %1. Řada 1").arg(face));
    step();
    pressSwitch();
    step();
    EXPECT_EQ(shown(), "c3,2") << "the card face up is passed over";
}

// A second press within half a second is a tremor, a key held down sends one press however long it
// repeats, and the step's timer takes no press away: each press acts on the stop framed then.
TEST_F(OneSwitchTest, aTremorAndAHeldKeyAreOnePress)
{
    startScanning();
    pressSwitch();
    ASSERT_EQ(shown(), "c1,1");
    now += 200;
    press(Qt::Key_Space);
    EXPECT_EQ(facesUp(), 0) << "a tremor turned the card";
    now += 400;
    press(Qt::Key_Space);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(keyboardTarget(), &held);
        now += 100;
    }
    EXPECT_EQ(facesUp(), 1) << "the key held down pressed once";
    EXPECT_TRUE(form->board().Cards[1][1].FaceUp);
}

// Any button anywhere on the window is the switch, and it chooses the framed card, not the one under the
// pointer; the menus stay the helper's, by the mouse.
TEST_F(OneSwitchTest, anyMouseButtonAnywhereIsAPressAndTheMenusStayTheHelpers)
{
    startScanning(10);
    QTest::mouseClick(form->ClientArea(), Qt::RightButton, {}, QPoint(form->ClientWidth() - 3, 3));
    EXPECT_EQ(shown(), "c1,1");
    now += 1000;
    click(3, 2);
    EXPECT_TRUE(form->board().Cards[1][1].FaceUp);
    EXPECT_FALSE(form->board().Cards[3][2].FaceUp) << "the card under the pointer turned";
    choose(form->LevelItem(Easy));
    EXPECT_EQ(form->board().Cols * form->board().Rows, 16);
    EXPECT_EQ(facesUp(), 0);
    EXPECT_EQ(shown(), "r1") << "a new deal scans from the first row";
}

// A set list being typed into keeps its keys, and after a refused level the scan goes on over the game
// still on the board.
TEST_F(OneSwitchTest, theSetListKeepsItsKeysAndARefusedLevelLeavesTheScan)
{
    startScanning();
    choose(form->CommandItem(MenuCommand::ChooseSet));
    ASSERT_EQ(keyboardTarget(), form->SetList());
    pressSwitch(Qt::Key_Return);
    EXPECT_FALSE(form->SetList()->Visible()) << "Enter did not put the list away";
    EXPECT_EQ(shown(), "r1") << "the list's Enter was taken for a press";
    choose(form->LevelItem(Easy));
    ASSERT_EQ(dialogs.messages, QStringList({"Je málo obrázků"}));
    EXPECT_EQ(form->PlayedGrid(), QSize(4, 3)) << "the game on the board is not the one dealt";
    step();
    pressSwitch();
    EXPECT_EQ(shown().substr(0, 1), "c") << "the scan does not go on after the refusal";
}

// Through the check and the 2 s show the frame is gone and a press does nothing; then the scan starts
// again from the first row.
TEST_F(OneSwitchTest, theScanWaitsThroughTheShow)
{
    startScanning();
    chooseCard(1, 1);
    const QPoint partner = partnerOf(1, 1);
    const int other = partner == QPoint(2, 1) ? 3 : 2;
    chooseCard(other, 1);
    EXPECT_EQ(shown(), "-");
    tick(form->Timer(GameTimer::PairCheck));
    ASSERT_TRUE(form->Timer(GameTimer::TurnBack).Enabled());
    step();
    pressSwitch();
    EXPECT_EQ(shown(), "-");
    EXPECT_EQ(facesUp(), 2);
    tick(form->Timer(GameTimer::TurnBack));
    EXPECT_EQ(shown(), "r1");
    EXPECT_EQ(facesUp(), 0);
}

// Against the computer the frame is gone through its turn, and a press then turns nothing.
TEST_F(OneSwitchTest, theScanWaitsThroughTheComputersTurn)
{
    startScanning();
    choose(form->ComputerItem());
    chooseCard(1, 1);
    const QPoint partner = partnerOf(1, 1);
    chooseCard(partner == QPoint(2, 1) ? 3 : 2, 1);
    tick(form->Timer(GameTimer::PairCheck));
    tick(form->Timer(GameTimer::TurnBack));
    ASSERT_EQ(form->board().Player, form->board().Computer);
    EXPECT_EQ(shown(), "-");
    pressSwitch();
    EXPECT_EQ(facesUp(), 0) << "a press turned a card in the computer's turn";
    for (int ticks = 0; form->board().Player == form->board().Computer && !form->game().AllPairsFound() && ticks < 50; ++ticks) {
        tick(form->Timer(GameTimer::ComputerMove));
        tick(form->Timer(GameTimer::PairCheck));
        tick(form->Timer(GameTimer::TurnBack));
    }
    if (!form->game().AllPairsFound()) {
        EXPECT_EQ(shown(), "r1") << "the person's turn scans from the first row";
    }
}

// A switch player plays game after game: a press closes the results, the scan goes over the thumbnails,
// a press opens the preview and another closes it, and the last stop, "Nová hra", deals again.
TEST_F(OneSwitchTest, aWholeGameEndsAtNovaHraAndDealsTheNext)
{
    startScanning();
    bool closedByAPress = false;
    dialogs.whileModal = [&](TForm& dialog) {
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
                pressSwitch();
            closedByAPress = !dialog.isVisible();
            dialog.Close();
        });
        dialog.RunModalLoop();
    };
    findEveryPairByScanning();
    EXPECT_EQ(shown(), "-");
    for (int blink = 0; blink < 6; ++blink)
        tick(form->Timer(GameTimer::Blink));
    ASSERT_EQ(dialogs.modalForms, QList<TForm*>({results}));
    EXPECT_TRUE(closedByAPress);
    // As the window manager gives the keyboard back to the main window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    step();
    EXPECT_EQ(shown(), "r1");
    pressSwitch();
    EXPECT_EQ(shown(), "c1,1");
    EXPECT_TRUE(heard().startsWith("Karta 1 v řadě 1: ")) << heard().toStdString();
    pressSwitch();
    ASSERT_TRUE(form->Preview()->Visible());
    EXPECT_EQ(shown(), "-");
    pressSwitch();
    EXPECT_FALSE(form->Preview()->Visible());
    EXPECT_EQ(shown(), "r1");

    ASSERT_NO_FATAL_FAILURE(chooseStop("cmd"));
    EXPECT_FALSE(form->board().Over);
    EXPECT_EQ(form->board().Attempts, 0);
    EXPECT_EQ(facesUp(), 0);
    EXPECT_EQ(shown(), "r1");
}

TEST_F(OneSwitchTest, theSpeedSetsTheStep)
{
    startScanning();
    EXPECT_EQ(form->OneSwitch().StepTimer().Interval(), 1500);
    choose(form->OneSwitch().SpeedItem(2500));
    EXPECT_EQ(form->OneSwitch().StepTimer().Interval(), 2500);
    choose(form->OneSwitch().SpeedItem(1000));
    step();
    EXPECT_EQ(form->OneSwitch().StepTimer().Interval(), 1000);
}

// Remembered beside the set and written only when the set is, by "Konec" or a set change; off and at the
// default speed, the file is as it always was.
TEST_F(OneSwitchTest, isRememberedWhenTheSetIsWritten)
{
    folder.addSet("cisla", 6);
    folder.writeSettings("[Form1]\nCB=0\n");
    startScanning();
    choose(form->OneSwitch().SpeedItem(1000));
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=0\n") << "the items wrote the file";
    choose(form->CommandItem(MenuCommand::End));
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=0\nSetName=abeceda\nOneSwitch=1\nScanStepMs=1000\n");

    start();
    holdTheClock();
    EXPECT_TRUE(form->OneSwitch().Item()->isChecked());
    EXPECT_TRUE(form->OneSwitch().SpeedItem(1000)->isChecked());
    EXPECT_EQ(shown(), "r1") << "the scan starts with the game";
    choose(form->CommandItem(MenuCommand::ChooseSet));
    type("c");
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=cisla\nOneSwitch=1\nScanStepMs=1000\n");
    choose(form->OneSwitch().Item());
    choose(form->OneSwitch().SpeedItem(1500));
    EXPECT_EQ(shown(), "-");
    choose(form->CommandItem(MenuCommand::End));
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=cisla\n");
}

} // namespace
