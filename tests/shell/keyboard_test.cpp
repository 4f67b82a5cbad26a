// Playing without a mouse: the focus mark, cards turned with Space or Enter, the preview, menus and
// dialogs from the keyboard.
#include "TComboBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "shell/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include "support/GameFixture.h"
#include "support/JpegWriter.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

class KeyboardTest : public GameFixture {
protected:
    // Moves the mark to the slot with the arrow keys, from wherever it is.
    void markSlot(QPoint slot)
    {
        while (form->Keys()->FocusedSlot() != slot) {
            const QPoint at = form->Keys()->FocusedSlot();
            const Qt::Key key = at.x() < slot.x()   ? Qt::Key_Right
                                : at.x() > slot.x() ? Qt::Key_Left
                                : at.y() < slot.y() ? Qt::Key_Down
                                                    : Qt::Key_Up;
            press(key);
            ASSERT_NE(form->Keys()->FocusedSlot(), at) << "the mark did not move";
        }
    }

    void pressSlot(QPoint slot)
    {
        ASSERT_NO_FATAL_FAILURE(markSlot(slot));
        press(Qt::Key_Space);
    }

    // The first slot of the grid, in scan order, whose card is still in play and is none of the given ones.
    QPoint cardInPlay(std::initializer_list<QPoint> others = {}) const
    {
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            if (form->board().Cards[col][row].Id != kNone
                && std::find(others.begin(), others.end(), QPoint(col, row)) == others.end())
                return {col, row};
        return {};
    }

    // Plays every pair with one miss before it, except the last, acting on slots as the given way does;
    // returns the attempts the results show.
    QString playWithOneMissPerPair(const std::function<void(QPoint)>& act)
    {
        while (!form->game().AllPairsFound()) {
            const QPoint first = cardInPlay();
            const QPoint partner = partnerOf(first.x(), first.y());
            const QPoint miss = cardInPlay({first, partner});
            if (!miss.isNull()) {
                act(first);
                act(miss);
                tick(form->Timer(GameTimer::PairCheck));
                tick(form->Timer(GameTimer::TurnBack));
            }
            act(first);
            act(partner);
            tick(form->Timer(GameTimer::PairCheck));
        }
        QString shown;
        dialogs.whileModal = [&](TForm&) { shown = results->_pp->Caption(); };
        for (int step = 0; step < 6; ++step)
            tick(form->Timer(GameTimer::Blink));
        return shown;
    }
};

TEST_F(KeyboardTest, boardHasTheKeyboardAndTheMarkComesWithTheFirstKey)
{
    folder.addSet("abeceda", 6);
    start();
    EXPECT_EQ(keyboardTarget(), form->ClientArea());
    EXPECT_FALSE(form->Keys()->MarkShown()) << "no key used yet";

    press(Qt::Key_Right);
    EXPECT_TRUE(form->Keys()->MarkShown());
    EXPECT_EQ(form->Keys()->FocusedSlot(), QPoint(2, 1));
    press(Qt::Key_End);
    EXPECT_EQ(form->Keys()->FocusedSlot(), QPoint(4, 1));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(form->Keys()->FocusedSlot(), QPoint(4, 3)) << "the mark stays in the grid";
    press(Qt::Key_Home);
    EXPECT_EQ(form->Keys()->FocusedSlot(), QPoint(1, 3));

    click(2, 2);
    EXPECT_FALSE(form->Keys()->MarkShown()) << "a click puts the mark away";
}

// The mark frames the card as drawn, which in a wide window is narrower than its slot, and follows the
// card when its face has another shape than its back; every pixel of the card stays as it was.
TEST_F(KeyboardTest, markFramesTheCardAsDrawn)
{
    const QString set = folder.addSet("abeceda", 6);
    for (int n = 1; n <= 6; ++n)
        WriteJpeg(set + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0')), 32, 16, ProgramFolder::faceColour(n));
    start(QSize(1000, 500));
    const TImage& card = *form->CardImage(2, 2);
    const QRect slot(card.Left(), card.Top(), card.Width(), card.Height());
    ASSERT_GT(slot.width(), slot.height() + 20) << "the slot is not wide enough to tell the card from it";
    const QRect back(slot.topLeft(), QSize(slot.height(), slot.height()));
    const QRect face(slot.topLeft(), QSize(slot.width(), slot.width() / 2));
    const auto framed = [](const QImage& shown, const QRect& around) {
        const int yellowAt = 5;
        const QPoint centre = around.center();
        for (const QPoint at : {QPoint(around.left() - yellowAt, centre.y()), QPoint(around.right() + yellowAt, centre.y()),
                                QPoint(centre.x(), around.top() - yellowAt), QPoint(centre.x(), around.bottom() + yellowAt)})
            if (shown.pixelColor(at) != QColor(255, 215, 0))
                return false;
        return true;
    };
    const QImage before = form->ClientArea()->grab().toImage().copy(back);

    markSlot({2, 2});
    ASSERT_TRUE(form->Keys()->MarkShown());
    const QImage marked = form->ClientArea()->grab().toImage();
    EXPECT_EQ(marked.copy(back), before) << "the mark covers the card";
    EXPECT_TRUE(framed(marked, back)) << "the mark is not around the back as drawn";

    press(Qt::Key_Space);
    ASSERT_TRUE(form->board().Cards[2][2].FileName == card.Picture.FileName()) << "the card did not turn";
    EXPECT_TRUE(framed(form->ClientArea()->grab().toImage(), face)) << "the mark did not follow the face's shape";
}

struct WayToPlay {
    const char* name;
    bool byKeys;
};

class WholeGameTest : public KeyboardTest, public testing::WithParamInterface<WayToPlay> {};

// The same turns made with keys and with clicks count the same.
TEST_P(WholeGameTest, reachesTheResultsWithTheTurnsMade)
{
    folder.addSet("abeceda", 6);
    start();
    const auto act = [&](QPoint slot) {
        if (GetParam().byKeys)
            pressSlot(slot);
        else
            click(slot.x(), slot.y());
    };
    EXPECT_EQ(playWithOneMissPerPair(act), "11");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, WholeGameTest, testing::Values(WayToPlay{"keys", true}, WayToPlay{"clicks", false}),
                         [](const testing::TestParamInfo<WayToPlay>& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, keysDoNothingToAnEmptyCellOrAFoundCard)
{
    folder.addSet("abeceda", 12);
    start();
    choose(form->LevelItem(Hard));
    QPoint empty;
    for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
        if (form->board().Cards[col][row].Id == kNone)
            empty = {col, row};
    ASSERT_FALSE(empty.isNull());
    pressSlot(empty);
    EXPECT_EQ(form->board().TurnState, 0);

    const QPoint first = cardInPlay();
    const QPoint partner = partnerOf(first.x(), first.y());
    pressSlot(first);
    pressSlot(partner);
    tick(form->Timer(GameTimer::PairCheck));
    ASSERT_EQ(form->board().Cards[first.x()][first.y()].Id, kNone) << "the pair was not found";
    pressSlot(first);
    press(Qt::Key_Return);
    EXPECT_EQ(form->board().TurnState, 0);
    EXPECT_EQ(form->board().Attempts, 1);
}

TEST_F(KeyboardTest, afterTheGameEnterOpensThePreviewAndEscapeClosesIt)
{
    folder.addSet("abeceda", 6);
    start();
    playWithOneMissPerPair([&](QPoint slot) { click(slot.x(), slot.y()); });
    markSlot({3, 2});
    press(Qt::Key_Return);
    ASSERT_TRUE(form->Preview()->Visible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form->Preview(); }))
        << "the preview did not take the keyboard";
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->Preview()->Visible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }));
    EXPECT_EQ(keyboardTarget(), form->ClientArea()) << "the board has the keyboard again";
}

TEST_F(KeyboardTest, f10OpensTheMenus)
{
    folder.addSet("abeceda", 6);
    start();
    press(Qt::Key_F10);
    auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "Hra");
    press(Qt::Key_Escape);
}

// Alt pressed and let go alone, as a hand leaves Alt+Tab, leaves the keys on the board: the arrows and
// Space still play.
TEST_F(KeyboardTest, altAloneLeavesTheKeysOnTheBoard)
{
    folder.addSet("abeceda", 6);
    start();
    QTest::keyPress(keyboardTarget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(keyboardTarget(), Qt::Key_Alt);
    EXPECT_EQ(keyboardTarget(), form->ClientArea());
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    EXPECT_TRUE(faceUp(2, 1)) << "Space after Alt did not turn the framed card";
}

TEST_F(KeyboardTest, aLevelChosenWithTheKeyboardGivesTheBoardTheKeysBack)
{
    folder.addSet("abeceda", 8);
    start();
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_TRUE(form->LevelItem(Easy)->isChecked());
    EXPECT_EQ(form->board().Rows, 4);
    EXPECT_EQ(keyboardTarget(), form->ClientArea());
}

// Výběr and O programu are commands on the bar itself, without a menu to drop down.
TEST_F(KeyboardTest, enterOnACommandOfTheMenuBarRunsIt)
{
    folder.addSet("abeceda", 6);
    start();
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    EXPECT_TRUE(form->SetList()->Visible()) << "Výběr did not run";
    EXPECT_EQ(form->board().TurnState, 0) << "the key turned a card instead";
    EXPECT_EQ(keyboardTarget(), form->SetList());
}

// However the menus are left, once the set list is hidden the board has the keys and the mark answers.
TEST_F(KeyboardTest, menusLeftByTheKeyboardGiveTheBoardTheKeys)
{
    const struct {
        const char* name;
        bool setListShown;
        std::vector<Qt::Key> keys;
    } cases[] = {
        {"Nová after Výběr", true, {Qt::Key_F10, Qt::Key_Down, Qt::Key_Return}},
        {"a level after Výběr", true, {Qt::Key_F10, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}},
        {"O programu after Výběr", true, {Qt::Key_F10, Qt::Key_Left, Qt::Key_Return}},
        {"F10 twice, then Escape", false, {Qt::Key_F10, Qt::Key_Escape, Qt::Key_F10, Qt::Key_Escape, Qt::Key_Escape}},
    };
    folder.addSet("abeceda", 8);
    for (const auto& c : cases) {
        start();
        if (c.setListShown)
            choose(form->CommandItem(MenuCommand::ChooseSet));
        for (const Qt::Key key : c.keys)
            press(key);
        EXPECT_FALSE(form->SetList()->Visible()) << c.name;
        EXPECT_EQ(keyboardTarget(), form->ClientArea()) << c.name;
        press(Qt::Key_Right);
        EXPECT_TRUE(form->Keys()->MarkShown()) << c.name;
        press(Qt::Key_Space);
        EXPECT_EQ(form->board().TurnState, 1) << c.name << ": the framed card did not turn";
    }
}

// A refused level leaves the old cards where they lie; the mark must not go where no card was laid out.
TEST_F(KeyboardTest, afterARefusedLevelTheMarkStaysOnTheBoard)
{
    folder.addSet("abeceda", 10);
    start();
    choose(form->LevelItem(Medium));
    choose(form->LevelItem(VeryHard));
    ASSERT_EQ(dialogs.messages, QStringList({"Je málo obrázků"}));
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
        press(key);
    EXPECT_EQ(form->Keys()->FocusedSlot(), QPoint(5, 4));
    EXPECT_TRUE(form->Keys()->MarkShown());
    press(Qt::Key_Space);
    EXPECT_EQ(form->board().TurnState, 1);
    EXPECT_TRUE(faceUp(5, 4));
}

// The about, results and best results dialogs, opened as the game opens them, close on Escape as on their OK.
TEST_F(KeyboardTest, escapeClosesTheDialogsAsOkDoes)
{
    folder.addSet("abeceda", 6);
    start();
    QList<TForm*> closedByEscape;
    dialogs.whileModal = [&](TForm& dialog) {
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
                press(Qt::Key_Escape);
            if (!dialog.isVisible())
                closedByEscape.append(&dialog);
            // The test never waits in a dialog that the key left open.
            dialog.Close();
        });
        dialog.RunModalLoop();
    };
    choose(form->CommandItem(MenuCommand::About));
    EXPECT_EQ(closedByEscape, QList<TForm*>({about}));

    findEveryPair();
    for (int step = 0; step < 6; ++step)
        tick(form->Timer(GameTimer::Blink));
    EXPECT_EQ(dialogs.modalForms, QList<TForm*>({about, results}));
    EXPECT_EQ(closedByEscape, QList<TForm*>({about, results}));

    choose(form->CommandItem(MenuCommand::BestResults));
    EXPECT_EQ(closedByEscape, QList<TForm*>({about, results, &form->BestResultsDialog()}));
}

TEST_F(KeyboardTest, enterPressesTheResultsDialogsOk)
{
    folder.addSet("abeceda", 6);
    start();
    results->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == results; }));
    press(Qt::Key_Return);
    EXPECT_FALSE(results->isVisible());
}


// "T" chooses "tvary" and hides the list; the rest of "Tvary a", typed on without a pause, reaches the
// board and does nothing there: its space turns no card. A key after a pause plays as always.
TEST_F(KeyboardTest, theRestOfANameTypedAfterTheListHidItselfDoesNothing)
{
    folder.addSet("abeceda", 6);
    folder.addSet("tvary", 6);
    folder.addSet("Tvary a slova", 6);
    start();
    choose(form->CommandItem(MenuCommand::ChooseSet));
    type(QStringLiteral("Tvary a"));

    EXPECT_EQ(form->board().SetDir, folder.path() + "tvary/");
    EXPECT_FALSE(form->SetList()->Visible());
    EXPECT_EQ(keyboardTarget(), form->ClientArea());
    EXPECT_EQ(form->board().TurnState, 0) << "the space of the name turned a card";

    QTest::qWait(700);
    press(Qt::Key_Space);
    EXPECT_EQ(form->board().TurnState, 1) << "a key after a pause does nothing";
}

} // namespace
