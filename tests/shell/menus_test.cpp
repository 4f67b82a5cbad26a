// Menu commands, difficulty levels and the choice of picture set.
#include "Settings.h"
#include "TApplication.h"
#include "TComboBox.h"
#include "TImage.h"
#include "shell/Unit1.h"
#include "Announcer.h"
#include "windows/Unit2.h"

#include "support/GameFixture.h"
#include "support/WriteProtection.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>

namespace {

// The refusal message in Czech. Tests compare it with the whole list of messages, so a second
// message fails them too.
const QString kTooFew = QStringLiteral("Je málo obrázků");

// Drops the list down by its arrow and clicks the item.
void pickFromList(TComboBox& list, int index)
{
    // Five pixels in from the right edge lands on the arrow; the rest of the field is editable
    // text, where a click would not open the list.
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(list.width() - 5, list.height() / 2));
    QAbstractItemView* view = list.view();
    // A failed ASSERT here leaves this helper alone: the calling test goes on and fails further at
    // its own checks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window())) << "the list did not drop down";
    // A release right after the list dropped down is taken as the end of the click that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // visualRect() answers in the viewport's coordinates, so the click below goes to the viewport
    // and not to the view.
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
}

class MenuTest : public GameFixture {
protected:
    // Counts over the largest grid, not the current one, because a refused level changes Cols and
    // Rows while the old cards stay. Found pairs have the Id kNone and are not counted.
    int cardsDealt() const
    {
        int dealt = 0;
        for (const auto [col, row] : GridScan(kMaxCols, kMaxRows))
            dealt += form->board().Cards[col][row].Id != kNone ? 1 : 0;
        return dealt;
    }

    // Finds a level's command by the name used in LevelCase. An unknown name makes at() throw,
    // which fails the test instead of handing back a null action.
    QAction* levelItem(const char* name) const
    {
        const std::map<std::string, QAction*> items = {{"Lehk1", form->LevelItem(VeryEasy)},
                                                       {"Lehk2", form->LevelItem(Easy)},
                                                       {"Stedn1", form->LevelItem(Medium)},
                                                       {"k1", form->LevelItem(Hard)},
                                                       {"Velmitk1", form->LevelItem(VeryHard)}};
        return items.at(name);
    }

    // Two cards of different pairs, turned and waiting to be judged.
    void turnMismatch()
    {
        // Needs a fresh deal. Only one other card shares the Id of the card at (1, 1), so column 2
        // or 3 of the first row always gives a mismatch; a found card's kNone would count as
        // different as well.
        click(1, 1);
        for (int col = 2; col <= form->board().Cols; ++col)
            if (form->board().Cards[col][1].Id != form->board().Cards[1][1].Id) {
                click(col, 1);
                return;
            }
    }
};

struct LevelCase {
    const char* item;
    int cols;
    int rows;
    // Whether the ten pictures are enough for the level; if not, the message is expected and the
    // first deal stays.
    bool deals;
    // Whether the refusal also ends the program, which is expected of "k1" but not of "Velmitk1".
    bool ends;
};

class LevelTest : public MenuTest, public testing::WithParamInterface<LevelCase> {};

// Ten pictures: enough for 10 pairs, not for 12 or 15.
TEST_P(LevelTest, dealsTheLevelOrRefusesWithTooFewPictures)
{
    const LevelCase& c = GetParam();
    folder.addSet("abeceda", 10);
    start();
    levelItem(c.item)->trigger();

    EXPECT_TRUE(levelItem(c.item)->isChecked()) << "the check moves whether or not the level deals";
    // The grid size follows the chosen level even when it is refused: "Velmitk1" expects 6 x 5 and
    // a CardCount of 30 with 12 cards still lying there.
    EXPECT_EQ(form->board().Cols, c.cols);
    EXPECT_EQ(form->board().Rows, c.rows);
    EXPECT_EQ(form->board().CardCount, c.cols * c.rows);
    // Dividing by 2 and multiplying again drops the odd cell of a grid: 5 x 5 would hold 24 cards,
    // not 25. A refused level leaves the 12 cards of the 4 x 3 game dealt at the start.
    EXPECT_EQ(cardsDealt(), c.deals ? c.cols * c.rows / 2 * 2 : 12);
    EXPECT_EQ(dialogs.messages, c.deals ? QStringList() : QStringList({kTooFew}));
    EXPECT_EQ(Application.Terminated(), c.ends);
    EXPECT_TRUE(folder.readSettings().isEmpty()) << "levels are not remembered";
}

// The grids need 6, 8, 10, 12 and 15 pairs in this order, so "Stedn1" uses up the ten pictures
// exactly and "k1" is the first to be refused.
INSTANTIATE_TEST_SUITE_P(TenPictures, LevelTest,
                         testing::Values(LevelCase{"Lehk1", 4, 3, true, false}, LevelCase{"Lehk2", 4, 4, true, false},
                                         LevelCase{"Stedn1", 5, 4, true, false}, LevelCase{"k1", 5, 5, false, true},
                                         LevelCase{"Velmitk1", 6, 5, false, false}),
                         [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.item); });

// Medium deals 20 cards, then VeryHard is refused and sets the grid to 6 x 5 around them. The test
// checks that such a board can be laid out again and played on.
TEST_F(MenuTest, refusedLevelKeepsTheGameOnTheBoardPlayable)
{
    folder.addSet("abeceda", 10);
    start();
    form->LevelItem(Medium)->trigger();
    form->LevelItem(VeryHard)->trigger();
    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_EQ(cardsDealt(), 20);

    // The next layout spreads the 5 x 4 game over the 6 x 5 grid; the new cells hold no card.
    form->SetClientWidth(form->ClientWidth() + 60);
    // The cell is shown but its picture is null, so it must be told from a card by its content and
    // not by its visibility.
    EXPECT_TRUE(form->CardImage(6, 5)->Visible());
    EXPECT_TRUE(form->CardImage(6, 5)->Picture.Image().isNull());
    // A click on the empty cell starts no turn, while the click on a real card after it does; the
    // pair of checks shows that the board is not simply dead.
    click(6, 5);
    EXPECT_EQ(form->board().TurnState, 0);
    click(1, 1);
    EXPECT_EQ(form->board().TurnState, 1);
}

// Where the game is when "Těžká" is refused.
enum class Pending { Blink, PairCheck };

class RefusedHardLevel : public MenuTest, public testing::WithParamInterface<Pending> {};

// "Těžká" refused ends the program, and the game stops before the message, whose own event loop still
// ticks the timers: no judged pair, no results, no best and no news come between the message and the end.
TEST_P(RefusedHardLevel, endsWithNothingAfterTheMessage)
{
    folder.addSet("abeceda", 10);
    start();
    // One tick puts the game in the middle of its blink. The other branch turns a matching pair
    // and leaves it unjudged, so that a stray PairCheck would find it and announce it.
    if (GetParam() == Pending::Blink) {
        findEveryPair();
        tick(form->Timer(GameTimer::Blink));
    } else {
        click(1, 1);
        const QPoint partner = partnerOf(1, 1);
        click(partner.x(), partner.y());
    }
    // Makes sure that something is pending; with all timers idle the checks below would pass
    // without testing anything.
    ASSERT_TRUE(form->Timer(GameTimer::PairCheck).Enabled() || form->Timer(GameTimer::Blink).Enabled());
    // Taken before the refusal and compared after it, so anything announced in between is noticed.
    const QString news = form->Announcements()->accessibleName();
    // Runs while the message is open and plays the part of its event loop. Six rounds are enough
    // ticks of the blink to bring up the results if the game were still going.
    dialogs.whileMessage = [this](const QString&) {
        for (int step = 0; step < 6; ++step)
            for (const TTimer* timer : {&form->Timer(GameTimer::PairCheck), &form->Timer(GameTimer::TurnBack),
                                        &form->Timer(GameTimer::Blink)})
                tick(*timer);
    };
    // The list is opened first so that the check of its being hidden by the refused level means
    // something.
    choose(form->CommandItem(MenuCommand::ChooseSet));
    choose(form->LevelItem(Hard));
    dialogs.whileMessage = nullptr;

    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(form->SetList()->Visible());
    EXPECT_EQ(form->board().TurnState, 0);
    EXPECT_FALSE(form->Timer(GameTimer::PairCheck).Enabled() || form->Timer(GameTimer::TurnBack).Enabled()
                 || form->Timer(GameTimer::Blink).Enabled());
    EXPECT_TRUE(dialogs.modalForms.isEmpty()) << "the results showed";
    EXPECT_EQ(form->Announcements()->accessibleName(), news);
    // Neither a best result nor a set choice may reach the disk once the level is refused.
    EXPECT_FALSE(QFileInfo::exists(folder.bestResultsPath()));
    EXPECT_FALSE(QFileInfo::exists(folder.settingsPath()));
}

INSTANTIATE_TEST_SUITE_P(Pending, RefusedHardLevel, testing::Values(Pending::Blink, Pending::PairCheck),
                         [](const testing::TestParamInfo<Pending>& info) {
                             // The text becomes the suffix of the test's name, so it has no
                             // spaces.
                             return info.param == Pending::Blink ? "duringTheBlink" : "withAPairToJudge";
                         });

TEST_F(MenuTest, newGameDealsAgainAtTheSameLevel)
{
    folder.addSet("abeceda", 10);
    start();
    form->LevelItem(Easy)->trigger();
    // The attempt counts as soon as the second card is turned, before the pair is judged, so
    // Attempts is 1 here with PairCheck still to come.
    turnMismatch();
    ASSERT_EQ(form->board().Attempts, 1);
    form->CommandItem(MenuCommand::NewGame)->trigger();

    EXPECT_EQ(form->board().Attempts, 0);
    EXPECT_EQ(form->board().TurnState, 0);
    EXPECT_TRUE(form->LevelItem(Easy)->isChecked());
    EXPECT_EQ(cardsDealt(), 16);
    // The old game's pending check must not act on the new deal.
    EXPECT_FALSE(form->Timer(GameTimer::PairCheck).Enabled());
    EXPECT_FALSE(form->Timer(GameTimer::TurnBack).Enabled());
    // A first click on the new deal must start a turn at 1; a turn left over from the old game
    // would show in this count.
    click(2, 2);
    EXPECT_EQ(form->board().TurnState, 1);
    EXPECT_TRUE(faceUp(2, 2));
}

TEST_F(MenuTest, newGameDuringTheBlinkStopsItWithoutResults)
{
    folder.addSet("abeceda", 6);
    start();
    // The blink is switched on by hand, which spares playing the game to its end; one tick then
    // leaves it half done.
    form->Timer(GameTimer::Blink).SetEnabled(true);
    tick(form->Timer(GameTimer::Blink));
    form->CommandItem(MenuCommand::NewGame)->trigger();
    EXPECT_FALSE(form->Timer(GameTimer::Blink).Enabled());
    EXPECT_TRUE(dialogs.modalForms.isEmpty());
    // A blink stopped halfway must not leave the newly dealt cards hidden.
    EXPECT_TRUE(form->CardImage(1, 1)->Visible());
}

TEST_F(MenuTest, endSavesTheSetChoiceAndCloses)
{
    folder.addSet("abeceda", 6);
    folder.addSet("barvy", 6);
    folder.addSet("cisla", 6);
    // The comment line and the old CB=2 are there to show that saving replaces the choice and
    // keeps the rest of the user's file.
    folder.writeSettings("; moje\n[Form1]\nCB=2\n");
    start();
    // Index 1 is "barvy". It is selected without picking it from the list, so the value that
    // reaches the file is the one the End command saves.
    form->SetList()->SetItemIndex(1);
    form->CommandItem(MenuCommand::End)->trigger();
    EXPECT_EQ(folder.readSettings(), "; moje\n[Form1]\nCB=1\nSetName=barvy\n");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MenuTest, endThatCannotSaveSaysSoAndStaysOpen)
{
    folder.addSet("abeceda", 6);
    start();
    // The settings file does not exist yet, so it is the folder that has to refuse the write.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        const WithoutWriteOverride permissionsBind;
        form->CommandItem(MenuCommand::End)->trigger();
    }
    // Restored before the ASSERT below, which would leave the test at once and keep the folder
    // read-only.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Only the beginning is compared, so the message may go on after it, for instance with a
    // reason.
    EXPECT_TRUE(dialogs.messages[0].startsWith("Do souboru „" + folder.settingsPath() + "“ nelze zapisovat"))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MenuTest, aboutHidesTheSetListAndShowsTheDialog)
{
    folder.addSet("abeceda", 6);
    start();
    // Shown first, since the list is hidden to begin with and About could not be seen to hide it.
    form->CommandItem(MenuCommand::ChooseSet)->trigger();
    ASSERT_TRUE(form->SetList()->Visible());
    form->CommandItem(MenuCommand::About)->trigger();
    EXPECT_FALSE(form->SetList()->Visible());
    EXPECT_EQ(dialogs.modalForms, QList<TForm*>({about}));
    EXPECT_EQ(about->Caption(), "O programu");
}

class SetChoiceTest : public MenuTest {
protected:
    void SetUp() override
    {
        // The list orders the sets as abeceda 0, Barvy 1, bubliny 2 and malo 3, and the tests pick
        // by these indices. Easy needs 8 pairs: ten pictures cover them, the five of "malo" do
        // not. Each test begins with abeceda dealt at Easy and the list open.
        folder.addSet("abeceda", 10);
        folder.addSet("Barvy", 10);
        folder.addSet("bubliny", 10);
        folder.addSet("malo", 5);
        start();
        choose(form->LevelItem(Easy));
        choose(form->CommandItem(MenuCommand::ChooseSet));
    }

    void pick(int index) { pickFromList(*form->SetList(), index); }
};

TEST_F(SetChoiceTest, pickedSetIsDealtAtTheCurrentLevelAndRemembered)
{
    pick(1);
    EXPECT_EQ(form->board().SetDir, folder.path() + "Barvy/");
    EXPECT_EQ(form->Caption(), "Zapamo - Barvy");
    // 16 cards are a 4 x 4 deal; falling back to the first level would give 12.
    EXPECT_EQ(cardsDealt(), 16);
    EXPECT_FALSE(form->SetList()->Visible());
    // %42 is the percent code of the capital B; the all lower-case "barvy" saved in the End test
    // has no code in it.
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=%42arvy\n");
    EXPECT_TRUE(form->board().Cards[1][1].FileName.startsWith(folder.path() + "Barvy/"));
}

// The whole name is selected, so the first letter typed replaces it.
TEST_F(SetChoiceTest, showingTheListGivesItTheKeyboardWithTheNameSelected)
{
    // Starts from "bubliny" so that typing "b" has a different result: it replaces the name and
    // completes to the earlier "Barvy". Added to the old text it would match no set.
    pick(2);
    choose(form->CommandItem(MenuCommand::ChooseSet));
    EXPECT_EQ(keyboardTarget(), form->SetList());
    EXPECT_EQ(form->SetList()->lineEdit()->selectedText(), "bubliny");
    type("b");
    EXPECT_EQ(form->board().SetDir, folder.path() + "Barvy/");
}

// Both "Barvy" and "bubliny" start with the letter, whatever its case. The first in list order
// wins, and the field takes on the set's own spelling.
TEST_F(SetChoiceTest, typingCompletesToTheFirstSetStartingSo)
{
    type("b");
    EXPECT_EQ(form->SetList()->ItemIndex(), 1);
    EXPECT_EQ(form->SetList()->Text(), "Barvy");
    EXPECT_EQ(form->Caption(), "Zapamo - Barvy");
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=%42arvy\n");
}

TEST_F(SetChoiceTest, typingTheSelectedSetsLetterChangesNothing)
{
    pick(1);
    // The picture at (1, 1) stands for the whole deal: if it is unchanged after typing, no new
    // cards were laid out.
    const QString firstCard = form->board().Cards[1][1].FileName;
    choose(form->CommandItem(MenuCommand::ChooseSet));
    type("b");
    EXPECT_EQ(form->SetList()->ItemIndex(), 1);
    EXPECT_EQ(form->SetList()->lineEdit()->selectedText(), "arvy") << "the next letter replaces the completion";
    EXPECT_TRUE(form->SetList()->Visible()) << "no change ran";
    EXPECT_EQ(form->board().Cards[1][1].FileName, firstCard);
}

// The completion goes, the selection with it, and the text left is taken as the set's name: no set is
// called "B", so that counts as a set without pictures.
TEST_F(SetChoiceTest, backspaceDropsTheCompletionAndRunsTheChange)
{
    pick(1);
    choose(form->CommandItem(MenuCommand::ChooseSet));
    type("b");
    press(Qt::Key_Backspace);
    EXPECT_EQ(form->SetList()->Text(), "B");
    EXPECT_EQ(form->SetList()->ItemIndex(), -1);
    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_TRUE(Application.Terminated());
    // The refused name is not saved, so the file still holds the set picked before.
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=%42arvy\n");
}

TEST_F(SetChoiceTest, eraseKeyWithNothingToEraseRunsNothing)
{
    pick(1);
    const QString firstCard = form->board().Cards[1][1].FileName;
    choose(form->CommandItem(MenuCommand::ChooseSet));
    // End and Home also drop the selection. Delete then has nothing after the cursor and Backspace
    // nothing before it, so neither may run the change.
    press(Qt::Key_End);
    press(Qt::Key_Delete);
    press(Qt::Key_Home);
    press(Qt::Key_Backspace);
    EXPECT_EQ(form->SetList()->Text(), "Barvy");
    EXPECT_EQ(form->SetList()->ItemIndex(), 1);
    EXPECT_TRUE(form->SetList()->Visible());
    EXPECT_EQ(form->board().Cards[1][1].FileName, firstCard);
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=%42arvy\n");
}

// Erased, the list selects nothing: "Konec" keeps no set, not even the name kept before, and the next
// start deals the default set with nothing selected.
TEST_F(SetChoiceTest, erasedChoiceIsKeptAsNoSet)
{
    pick(1);
    ASSERT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=%42arvy\n");
    choose(form->CommandItem(MenuCommand::ChooseSet));
    // Selects the whole name, so a single Backspace leaves the field empty instead of a shorter
    // name that would be refused.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    ASSERT_EQ(form->SetList()->ItemIndex(), -1);
    choose(form->CommandItem(MenuCommand::End));
    // The SetName line has to go too; left there, it would contradict the -1.
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=-1\n");

    // A second start over the same folder reads back what the End command has just saved.
    start();
    EXPECT_EQ(form->SetList()->ItemIndex(), -1);
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
    EXPECT_EQ(form->Caption(), "Zapamo - ");
}

// A cleared field differs from an unknown name such as "B": it gives no message, does not end the
// program, and the list stays open.
TEST_F(SetChoiceTest, clearingTheFieldDoesNothing)
{
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    EXPECT_EQ(form->SetList()->Text(), "");
    EXPECT_TRUE(form->SetList()->Visible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
}

TEST_F(SetChoiceTest, setWithTooFewPicturesEndsTheProgramUnsaved)
{
    // "malo" has five pictures for the eight pairs of Easy. The choice must not be saved, or the
    // next start would begin with the same refused set.
    pick(3);
    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(folder.readSettings().isEmpty());
}

// The program ends after the message, so the blink must not go on to the results inside it.
TEST_F(SetChoiceTest, refusedSetDuringTheBlinkStopsIt)
{
    form->Timer(GameTimer::Blink).SetEnabled(true);
    tick(form->Timer(GameTimer::Blink));
    // "m" completes to "malo", which is refused at the current level.
    type("m");
    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_FALSE(form->Timer(GameTimer::Blink).Enabled());
    EXPECT_EQ(form->board().TurnState, 0);
}

// Typed text only names a set when it is one of the listed names; it never becomes a path.
TEST_F(SetChoiceTest, typedNameOutsideTheListCountsAsNoPictures)
{
    // Each of these would reach a set of ten pictures if it were taken as a path.
    for (const QString& text : {QStringLiteral("./Barvy"), QStringLiteral("Barvy/"), QStringLiteral("malo/../Barvy")}) {
        // Each round ends in Terminated(), so a fresh application object is needed for the next
        // check to prove anything. It starts without the program's path, which is set again, and
        // the messages are cleared to be counted anew.
        Application = TApplication();
        Application.ExeName = folder.exeName();
        dialogs.messages.clear();
        const int picturesInPlay = form->board().PictureCount;
        // The text is set whole and the handler called by hand, so the completion that follows
        // typed letters does not get in the way.
        form->SetList()->setEditText(text);
        form->cbChange();
        // A refused set leaves the game with the set it was dealt from.
        EXPECT_EQ(form->board().PictureCount, picturesInPlay) << text.toStdString();
        EXPECT_EQ(dialogs.messages, QStringList({kTooFew})) << text.toStdString();
        EXPECT_TRUE(Application.Terminated()) << text.toStdString();
        EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
    }
}

TEST_F(SetChoiceTest, nameIsMatchedWithoutRegardToCase)
{
    type("A");
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
    // abeceda was on the board from the start but not selected, so the directory alone proves
    // little; the name in the caption shows that the change ran.
    EXPECT_EQ(form->Caption(), "Zapamo - abeceda");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Escape and Enter put the list away and give the keys back to the board; the turn under way and the
// set stay as they were, and nothing is saved.
TEST_F(SetChoiceTest, escapeOrEnterPutsTheListAwayWithoutAChange)
{
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them separately,
    // so both are tried.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        // Every round starts without a settings file and with a new game, so what one key did
        // cannot hide in the next round.
        QFile::remove(folder.settingsPath());
        form->CommandItem(MenuCommand::NewGame)->trigger();
        // One card is turned beforehand: the turn must stay at 1, neither reset nor carried on by
        // the key that closes the list.
        click(1, 1);
        choose(form->CommandItem(MenuCommand::ChooseSet));
        ASSERT_EQ(keyboardTarget(), form->SetList());
        press(key);
        EXPECT_FALSE(form->SetList()->Visible()) << key;
        EXPECT_EQ(keyboardTarget(), form->ClientArea()) << key;
        EXPECT_EQ(form->board().TurnState, 1) << key << ": the key reached the board";
        EXPECT_EQ(form->board().Attempts, 0) << key;
        EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/") << key;
        EXPECT_FALSE(QFile::exists(folder.settingsPath())) << key;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A user's set may differ from another only in case: the one chosen is the one dealt and remembered.
TEST_F(MenuTest, setsDifferingOnlyInCaseAreEachDealtFromTheirOwnFolder)
{
    folder.addSet("abeceda", 6);
    folder.addSet("Abeceda", 6);
    start();
    ASSERT_EQ(form->SetList()->Items(), QStringList({"Abeceda", "abeceda"}));
    // Each pick moves to the other folder, and the last one leaves "abeceda" at index 1. A restart
    // that ignored case or fell back to the first set would deal "Abeceda" instead.
    for (const int index : {1, 0, 1}) {
        const QString name = form->SetList()->Items()[index];
        choose(form->CommandItem(MenuCommand::ChooseSet));
        pickFromList(*form->SetList(), index);
        EXPECT_EQ(form->board().SetDir, folder.path() + name + u'/');
        EXPECT_TRUE(form->board().Cards[1][1].FileName.startsWith(folder.path() + name + u'/'));
        EXPECT_EQ(form->Caption(), "Zapamo - " + name);
        // Read back from the file after each pick, so the choice is seen to be saved without the
        // End command.
        EXPECT_EQ(ReadRememberedChoice(folder.settingsPath()).index, index);
    }
    form->CommandItem(MenuCommand::End)->trigger();
    start();
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/") << "the next start deals the set chosen last";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SetChoiceTest, levelCommandHidesTheListWithoutChangingSet)
{
    // SetUp chose Easy, so this is a real change of level, made with the list open.
    choose(form->LevelItem(VeryEasy));
    EXPECT_FALSE(form->SetList()->Visible());
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
}

// Once the list is hidden, keys that would pick or type a set reach nothing that changes it.
TEST_F(SetChoiceTest, hiddenListTakesNoKeys)
{
    // Each entry is one way to hide the list. std::map runs them in the order of their names,
    // capitals first, so "typing a set" comes last and the others still play with abeceda.
    const std::map<std::string, std::function<void()>> hiders = {
        {"typing a set", [this] { type("b"); }},
        {"a level", [this] { choose(form->LevelItem(VeryEasy)); }},
        {"Nová", [this] { choose(form->CommandItem(MenuCommand::NewGame)); }},
        {"O programu", [this] { choose(form->CommandItem(MenuCommand::About)); }},
    };
    for (const auto& [hider, hide] : hiders) {
        SCOPED_TRACE(hider);
        choose(form->CommandItem(MenuCommand::ChooseSet));
        hide();
        ASSERT_FALSE(form->SetList()->Visible());
        // Taken after the list was hidden, because typing a set changes both the directory and the
        // settings on its own account.
        const QString setDir = form->board().SetDir;
        const QByteArray settings = folder.readSettings();
        EXPECT_NE(keyboardTarget(), form->SetList());
        // In a list with the keys, Down would go to another set, and "m" would pick "malo" and
        // bring the refusal message. The unchanged directory, file and empty messages show that
        // none of it arrived.
        press(Qt::Key_Down);
        type("m");
        press(Qt::Key_Backspace);
        EXPECT_EQ(form->board().SetDir, setDir);
        EXPECT_EQ(folder.readSettings(), settings);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

// Sets are named in Czech, so they are listed in Czech alphabetical order, whatever the case.
TEST_F(MenuTest, setsAreListedInCzechOrder)
{
    // Added out of order, so the expected order has to come from the program's own sorting.
    for (const char* name : {"zvířata", "Čísla", "chalupa", "cesta", "hory", "Řeka", "ryby", "abeceda"})
        folder.addSet(name, 6);
    start();
    // In Czech "ch" is a letter after "h", so "chalupa" follows "hory", and Č and Ř follow C and
    // R: "Čísla" comes after "cesta" and "Řeka" after "ryby".
    EXPECT_EQ(form->SetList()->Items(),
              QStringList({"abeceda", "cesta", "Čísla", "hory", "chalupa", "ryby", "Řeka", "zvířata"}));
}

// Case is ignored in the match but the accent is not: "č" has to find "Čísla" and pass over
// "cesta", which stands before it in the list.
TEST_F(MenuTest, czechLettersTypedOneByOneComplete)
{
    folder.addSet("abeceda", 6);
    folder.addSet("cesta", 6);
    folder.addSet("Čísla", 6);
    start();
    choose(form->CommandItem(MenuCommand::ChooseSet));
    type("č");
    EXPECT_EQ(form->board().SetDir, folder.path() + "Čísla/");
    EXPECT_EQ(form->Caption(), "Zapamo - Čísla");
}

TEST_F(SetChoiceTest, failedSaveKeepsTheCaption)
{
    // Taken away only after SetUp has started the game, so the save that follows the pick is what
    // fails.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        const WithoutWriteOverride permissionsBind;
        pick(2);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An ASSERT, since the next line indexes the first message and must not run on an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Do souboru „" + folder.settingsPath() + "“ nelze zapisovat"))
        << dialogs.messages[0].toStdString();
    // The caption still has no set name, as at the start, although the picked set is already on
    // the board: the deal goes through and only the save and the caption fall short.
    EXPECT_EQ(form->Caption(), "Zapamo - ");
    EXPECT_EQ(form->board().SetDir, folder.path() + "bubliny/");
}

} // namespace
