// What screen readers are told: the board as one group, each card as a button named by its place and,
// only while it is face up, its picture.
#include "TImage.h"
#include "TLabel.h"
#include "shell/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include "support/GameFixture.h"

#include <QAccessible>
#include <QFileInfo>

#include <algorithm>

namespace {

// Each test starts with the 4 by 3 board, 6 pairs from a set of 12 pictures; the larger set lets a
// test go up to Hard. Names are read through Qt's accessibility interfaces and compared with what
// the form's board holds.
class AccessibilityTest : public GameFixture {
protected:
    void SetUp() override
    {
        folder.addSet("abeceda", 12);
        start();
    }

    // Qt keeps the interface it returns in its own cache, so the tests do not delete it.
    static QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    QString nameOf(int col, int row) const { return accessible(form->CardImage(col, row))->text(QAccessible::Name); }
    // The expected picture name comes from the board's own card, not from the accessible text
    // under test. Slots count from 1, columns first.
    QString faceOf(QPoint slot) const
    {
        return QFileInfo(form->board().Cards[slot.x()][slot.y()].FileName).completeBaseName();
    }

    // Every card but the given ones says only where it lies.
    void expectOthersFaceDown(std::initializer_list<QPoint> up) const
    {
        // Compares the whole name, so a picture's name added to a face-down card fails. An empty
        // list checks every slot; the board must have no empty cell, as that has another text.
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            if (std::find(up.begin(), up.end(), QPoint(col, row)) == up.end()) {
                EXPECT_EQ(nameOf(col, row), QStringLiteral("Karta %1 v řadě %2, rubem nahoru").arg(col).arg(row));
            }
    }
};

TEST_F(AccessibilityTest, boardIsOneGroupOfCardsInSlotOrder)
{
    QAccessibleInterface* board = accessible(form->ClientArea());
    EXPECT_EQ(board->role(), QAccessible::Grouping);
    EXPECT_EQ(board->text(QAccessible::Name), "Hrací plocha");
    EXPECT_EQ(board->text(QAccessible::Description), "4 × 3");
    // indexOfChild gives -1 for an object that is no child, so starting at -1 makes a missing card
    // fail as well as one out of order. Other children may stand between the cards.
    int previous = -1;
    for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows)) {
        const int index = board->indexOfChild(accessible(form->CardImage(col, row)));
        EXPECT_GT(index, previous) << "card " << col << ',' << row;
        previous = index;
    }
    EXPECT_EQ(accessible(form->CardImage(1, 1))->role(), QAccessible::Button);
}

TEST_F(AccessibilityTest, namesFollowATurnWithoutGivingAwayFaceDownCards)
{
    const QPoint a(1, 1);
    const QPoint partner = partnerOf(1, 1);
    QPoint other;
    // Finds a card in the first row that does not match a. With the partner at 2,1 it takes 3,1.
    // Slots begin at 1, so a null point can only mean that none is chosen yet.
    for (int col = 2; col <= form->board().Cols && other.isNull(); ++col)
        if (QPoint(col, 1) != partner)
            other = {col, 1};
    expectOthersFaceDown({});

    click(a.x(), a.y());
    EXPECT_EQ(nameOf(1, 1), "Karta 1 v řadě 1: " + faceOf(a));
    expectOthersFaceDown({a});

    click(other.x(), other.y());
    // A wrong pair needs both timers, one after the other, before its cards lie face down and
    // their names hide the pictures again.
    tick(form->Timer(GameTimer::PairCheck));
    tick(form->Timer(GameTimer::TurnBack));
    expectOthersFaceDown({});

    click(a.x(), a.y());
    click(partner.x(), partner.y());
    // A right pair is settled by the first timer alone: both cards stay up, and their names gain
    // the words for a found pair.
    tick(form->Timer(GameTimer::PairCheck));
    EXPECT_EQ(nameOf(1, 1), "Karta 1 v řadě 1: " + faceOf(a) + ", nalezená dvojice");
    EXPECT_EQ(nameOf(partner.x(), partner.y()),
              QStringLiteral("Karta %1 v řadě %2: ").arg(partner.x()).arg(partner.y()) + faceOf(partner)
                  + ", nalezená dvojice");
    expectOthersFaceDown({a, partner});
}

TEST_F(AccessibilityTest, pressingACardTurnsItAsAClickDoes)
{
    // The card is pressed through its action interface, without a mouse event, and must start a
    // turn just the same.
    QAccessibleActionInterface* actions = accessible(form->CardImage(2, 3))->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->board().TurnState, 1);
    EXPECT_TRUE(faceUp(2, 3));
}

TEST_F(AccessibilityTest, emptyCellSaysItIsEmpty)
{
    choose(form->LevelItem(Hard));
    int empty = 0;
    for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
        if (form->board().Cards[col][row].Id == kNone) {
            ++empty;
            EXPECT_EQ(nameOf(col, row), QStringLiteral("Prázdné místo %1 v řadě %2").arg(col).arg(row));
        }
    // Without this count the test would pass on a board where the loop met no empty cell.
    EXPECT_EQ(empty, 1);
}

// Windows are what they look like, and a dialog tells what its labels say as it opens.
TEST_F(AccessibilityTest, windowsHaveTheRolesOfTheirKind)
{
    EXPECT_EQ(accessible(form)->role(), QAccessible::Window);
    EXPECT_EQ(accessible(about)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(results)->role(), QAccessible::Dialog);

    choose(form->CommandItem(MenuCommand::About));
    EXPECT_EQ(accessible(about)->text(QAccessible::Description),
              "Zapamo Tým Zapamo Pexeso s vlastními obrázky 1.0.2 - 10. 2. 2013");
    // The results open once the pairs are found and the blinking has run its six ticks. Six pairs
    // found without a miss make 6 attempts; the time after them is left out of the comparison.
    findEveryPair();
    for (int step = 0; step < 6; ++step)
        tick(form->Timer(GameTimer::Blink));
    const QString told = accessible(results)->text(QAccessible::Description);
    EXPECT_TRUE(told.startsWith("Počet pokusů: 6 Čas: ")) << told.toStdString();

    // With the game over, a click on a card shows its picture in the preview instead of turning
    // it. The window's name is the file name with its extension.
    click(2, 2);
    ASSERT_TRUE(form->Preview()->Visible());
    EXPECT_EQ(accessible(form->Preview())->role(), QAccessible::Window);
    EXPECT_EQ(accessible(form->Preview())->text(QAccessible::Name),
              QFileInfo(form->board().Cards[2][2].FileName).fileName());
}

// The set list is named whatever set it shows.
TEST_F(AccessibilityTest, setListIsNamedByAnUnseenLabel)
{
    const auto labels = accessible(form->SetList())->relations(QAccessible::Label);
    // Ends the test before first() would read an empty list.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), "Sada obrázků");
    EXPECT_TRUE(labels.first().first->state().invisible) << "the label shows on the board";
}

TEST_F(AccessibilityTest, resultsReadTheAttemptsWithTheirLabel)
{
    // The dialog has not been opened here, so the relation must be in place before any results are
    // shown.
    const auto labels = accessible(results->_pp)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), "Počet pokusů:");
}

} // namespace
