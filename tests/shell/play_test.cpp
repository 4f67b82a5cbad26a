// Play: turning cards, judging pairs, the end of a game with its results, and the preview afterwards.
#include "HeldMemory.h"
#include "TImage.h"
#include "TLabel.h"
#include "shell/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include "support/GameFixture.h"
#include "support/JpegWriter.h"
#include "support/ProcessMemory.h"
#include "support/Quarters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

class PlayTest : public GameFixture {
protected:
    void SetUp() override
    {
        folder.addSet("abeceda", 6);
        start();
        // A, its partner P, and B and C from two other pairs.
        cards['A'] = {1, 1};
        cards['P'] = partnerOf(1, 1);
        cards['B'] = firstCardNotOfPairs({form->board().Cards[1][1].Id});
        cards['C'] = firstCardNotOfPairs({form->board().Cards[1][1].Id, idAt(cards['B'])});
    }

    int idAt(QPoint slot) const { return form->board().Cards[slot.x()][slot.y()].Id; }

    QPoint firstCardNotOfPairs(std::initializer_list<int> pairs) const
    {
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            if (std::find(pairs.begin(), pairs.end(), form->board().Cards[col][row].Id) == pairs.end())
                return {col, row};
        return {0, 0};
    }

    // Steps: a letter clicks that card, '1' ticks the pair check, '2' the turn-back.
    void play(const std::string& steps)
    {
        for (const char step : steps) {
            if (step == '1')
                tick(form->Timer(GameTimer::PairCheck));
            else if (step == '2')
                tick(form->Timer(GameTimer::TurnBack));
            else
                click(cards.at(step).x(), cards.at(step).y());
        }
    }

    std::string facesUp() const
    {
        std::string up;
        for (const auto& [name, slot] : cards)
            if (faceUp(slot.x(), slot.y()))
                up += name;
        return up;
    }

    // Runs the blink to its end; the results dialog is recorded, with the attempts it showed.
    QString blinkToTheEnd()
    {
        QString shown;
        dialogs.whileModal = [&](TForm&) { shown = results->_pp->Caption(); };
        for (int step = 0; step < 6; ++step)
            tick(form->Timer(GameTimer::Blink));
        return shown;
    }

    // A finished board's card whose picture is another file than the one given.
    QPoint cardShowingOtherThan(const QString& file) const
    {
        for (int row = 1; row <= form->board().Rows; ++row)
            for (int col = 1; col <= form->board().Cols; ++col)
                if (form->board().Cards[col][row].FileName != file)
                    return {col, row};
        return {0, 0};
    }

    std::map<char, QPoint> cards;
};

struct TurnCase {
    const char* name;
    const char* steps;
    int turnState;
    int attempts;
    const char* facesUp;
    bool checkPending;
    bool turnBackPending;
};

class TurnTest : public PlayTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, followsTheTurnRules)
{
    const TurnCase& c = GetParam();
    play(c.steps);
    EXPECT_EQ(form->board().TurnState, c.turnState);
    EXPECT_EQ(form->board().Attempts, c.attempts);
    EXPECT_EQ(facesUp(), c.facesUp);
    EXPECT_EQ(form->Timer(GameTimer::PairCheck).Enabled(), c.checkPending);
    EXPECT_EQ(form->Timer(GameTimer::TurnBack).Enabled(), c.turnBackPending);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnTest,
    testing::Values(TurnCase{"firstCardTurns", "A", 1, 0, "A", false, false},
                    TurnCase{"sameCardTwiceCountsNothing", "AA", 1, 0, "A", false, false},
                    TurnCase{"secondCardStartsTheCheck", "AB", 2, 1, "AB", true, false},
                    TurnCase{"thirdClickWhileCheckingIsIgnored", "ABC", 2, 1, "AB", true, false},
                    TurnCase{"mismatchStaysUpForTheTurnBack", "AB1", 2, 1, "AB", false, true},
                    TurnCase{"clickWhileShowingMismatchIsIgnored", "AB1C", 2, 1, "AB", false, true},
                    TurnCase{"mismatchTurnsBack", "AB12", 0, 1, "", false, false},
                    TurnCase{"pairStaysUp", "AP1", 0, 1, "AP", false, false},
                    TurnCase{"foundCardIgnoresClicks", "AP1A", 0, 1, "AP", false, false},
                    TurnCase{"everyTurnCounts", "AB12CA12AP1", 0, 3, "AP", false, false}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(PlayTest, pendingSecondCardShowsTheHourglassUntilJudged)
{
    const QPoint b = cards['B'];
    play("AB");
    EXPECT_EQ(form->CardImage(b.x(), b.y())->Cursor(), TCursor::crHourGlass);
    EXPECT_EQ(form->CardImage(1, 1)->Cursor(), TCursor::crHandPoint);
    play("12");
    EXPECT_EQ(form->CardImage(b.x(), b.y())->Cursor(), TCursor::crHandPoint);
}

TEST_F(PlayTest, flawlessGameCountsOneAttemptPerPairAndEndsInTheResults)
{
    findEveryPair();
    EXPECT_EQ(form->board().Attempts, 6);
    EXPECT_TRUE(form->game().AllPairsFound());
    EXPECT_TRUE(form->Timer(GameTimer::Blink).Enabled());
    EXPECT_EQ(form->board().BlinkCount, 0);

    for (int step = 1; step <= 5; ++step) {
        tick(form->Timer(GameTimer::Blink));
        EXPECT_EQ(form->CardImage(2, 2)->Visible(), step % 2 == 0) << "step " << step;
        EXPECT_TRUE(dialogs.modalForms.isEmpty());
    }
    QString shown;
    dialogs.whileModal = [&](TForm&) { shown = results->_pp->Caption(); };
    tick(form->Timer(GameTimer::Blink));
    EXPECT_EQ(dialogs.modalForms, QList<TForm*>({results}));
    EXPECT_EQ(shown, "6");
    EXPECT_FALSE(form->Timer(GameTimer::Blink).Enabled());
    EXPECT_TRUE(form->CardImage(2, 2)->Visible());
}

// A resize shows every card; the blink's later steps must not take that as their starting point.
TEST_F(PlayTest, resizeDuringTheBlinkStillEndsWithEveryCardShown)
{
    findEveryPair();
    tick(form->Timer(GameTimer::Blink));
    ASSERT_FALSE(form->CardImage(2, 2)->Visible()) << "the first step hides the cards";
    form->SetClientWidth(form->ClientWidth() + 80);
    for (int step = 2; step <= 6; ++step)
        tick(form->Timer(GameTimer::Blink));
    ASSERT_EQ(dialogs.modalForms, QList<TForm*>({results}));
    for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
        EXPECT_TRUE(form->CardImage(col, row)->Visible()) << col << ", " << row;
    click(2, 2);
    EXPECT_TRUE(form->Preview()->Visible()) << "the thumbnail did not open its picture";
}

// The pace of play: the pair is judged soon after the second card, a mismatch is left up long enough to
// be remembered, and the blink is quick.
TEST_F(PlayTest, timersRunAtThePaceOfPlay)
{
    EXPECT_EQ(form->Timer(GameTimer::PairCheck).Interval(), 100);
    EXPECT_EQ(form->Timer(GameTimer::TurnBack).Interval(), 2000);
    EXPECT_EQ(form->Timer(GameTimer::Blink).Interval(), 300);
}

TEST_F(PlayTest, resultsLabelWidensForLongerNumbers)
{
    GameResult result;
    result.attempts = 1234;
    results->ShowResults(result);
    EXPECT_EQ(results->_pp->Caption(), "1234");
    EXPECT_GE(results->_pp->width(), results->_pp->sizeHint().width());
    EXPECT_GT(results->_pp->width(), 12);
}

TEST_F(PlayTest, afterTheGameEveryCardOpensItsPictureInThePreview)
{
    findEveryPair();
    blinkToTheEnd();
    const TCard& card = form->board().Cards[3][2];
    WriteJpeg(card.FileName, 400, 300);
    click(3, 2);

    EXPECT_TRUE(form->Preview()->Visible());
    EXPECT_EQ(form->Preview()->ClientWidth(), 420);
    EXPECT_EQ(form->Preview()->ClientHeight(), 320);
    EXPECT_EQ(QRect(form->Preview()->im->Left(), form->Preview()->im->Top(), form->Preview()->im->Width(),
                    form->Preview()->im->Height()),
              QRect(10, 10, 400, 300));
    EXPECT_EQ(form->board().Attempts, 6) << "a click after the game counts nothing";

    const QPoint corner = form->Preview()->pos();
    click(*form->Preview()->im);
    EXPECT_FALSE(form->Preview()->Visible());
    click(1, 1);
    EXPECT_TRUE(form->Preview()->Visible());
    EXPECT_EQ(form->Preview()->pos(), corner);
}

TEST_F(PlayTest, portraitPhotoStoredSidewaysPreviewsUpright)
{
    for (const auto [col, row] : GridScan(4, 3))
        WriteJpegImage(form->board().Cards[col][row].FileName, ColouredQuarters(400, 300), ExifWithOrientation(6));
    form->PreviewClick(*form->CardImage(1, 1));
    EXPECT_EQ(form->Preview()->ClientWidth(), 320);
    EXPECT_EQ(form->Preview()->ClientHeight(), 420);
}

TEST_F(PlayTest, newDealHidesThePreview)
{
    findEveryPair();
    blinkToTheEnd();
    click(1, 1);
    ASSERT_TRUE(form->Preview()->Visible());
    form->CommandItem(MenuCommand::NewGame)->trigger();
    EXPECT_FALSE(form->Preview()->Visible());
    click(1, 1);
    EXPECT_EQ(form->board().TurnState, 1) << "dealt cards turn again";
}

// A picture larger than the free area of the game's screen, frame and all, is scaled down to fit it,
// keeping its shape, and shown centred there, so it can be seen whole and clicked closed. A later preview
// keeps its corner, but never one a window manager pushed off the desktop.
class PreviewPlacementTest : public PlayTest, public testing::WithParamInterface<QSize> {};

TEST_P(PreviewPlacementTest, largePictureFitsTheScreenCentred)
{
    const QSize picture = GetParam();
    const QRect desktop = form->screen()->availableGeometry();
    findEveryPair();
    blinkToTheEnd();
    const QString large = form->board().Cards[3][2].FileName;
    WriteJpeg(large, picture.width(), picture.height());
    TForm4& preview = *form->Preview();

    click(3, 2);
    ASSERT_TRUE(preview.Visible());
    const QSize window(preview.ClientWidth(), preview.ClientHeight());
    const QSize shown(preview.im->Width(), preview.im->Height());
    EXPECT_EQ(window, shown + QSize(20, 20)) << "the navy frame is kept";
    EXPECT_EQ(preview.im->PictureSize(), shown);
    EXPECT_TRUE(window.width() == desktop.width() || window.height() == desktop.height())
        << "not as large as fits: " << window.width() << "x" << window.height();
    EXPECT_LE(std::abs(qint64{shown.width()} * picture.height() - qint64{shown.height()} * picture.width()),
              std::max(picture.width(), picture.height()))
        << "the shape changed: " << shown.width() << "x" << shown.height();
    EXPECT_EQ(QRect(preview.pos(), window),
              QRect(desktop.topLeft() + QPoint((desktop.width() - window.width()) / 2,
                                               (desktop.height() - window.height()) / 2),
                    window))
        << "not centred in the free area";

    // Where a window manager may put a window: far off the top-left corner of the desktop.
    const QPoint pushed = desktop.topLeft() - QPoint(300, 200);
    preview.move(pushed);
    // A picture one pixel wide is clicked where it is.
    QTest::mouseClick(preview.im, Qt::LeftButton, {}, preview.im->rect().center());
    EXPECT_FALSE(preview.Visible());
    const QPoint other = cardShowingOtherThan(large);
    click(other.x(), other.y());
    ASSERT_TRUE(preview.Visible());
    EXPECT_EQ(preview.ClientWidth(), 36);
    EXPECT_EQ(preview.pos(), desktop.topLeft());
}

INSTANTIATE_TEST_SUITE_P(OversizePictures, PreviewPlacementTest,
                         testing::Values(QSize(1, 30000), QSize(30000, 1), QSize(1200, 900), QSize(4000, 3000),
                                         QSize(900, 4000)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// A photo larger than the screen is decoded at the size shown, not in full, and closes as any preview.
TEST_F(PlayTest, largePhotoIsDecodedAtTheSizeShownAndClosesByKeyAndClick)
{
    findEveryPair();
    blinkToTheEnd();
    WriteJpeg(form->board().Cards[3][2].FileName, 4000, 3000);
    TForm4& preview = *form->Preview();
    click(3, 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.repaint();
    const QSize shown(preview.im->Width(), preview.im->Height());
    const QSize decoded = preview.im->Picture.Image().size();
    EXPECT_LT(decoded.width(), 4000) << "decoded in full";
    EXPECT_GE(decoded.width(), shown.width());
    EXPECT_GE(decoded.height(), shown.height());
    EXPECT_EQ(preview.im->Picture.Width(), 4000) << "the natural size is still known";

    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &preview; }))
        << "the preview did not take the keyboard";
    press(Qt::Key_Escape);
    EXPECT_FALSE(preview.Visible()) << "Escape kept the preview open";
    click(3, 2);
    ASSERT_TRUE(preview.Visible());
    click(*preview.im);
    EXPECT_FALSE(preview.Visible()) << "a click on the picture kept the preview open";
}

// A closed preview gives back the memory of its picture and, a few seconds later, of its window's buffer.
// A giant picture never takes memory at its natural size: it is decoded at the size the screen shows.
TEST_F(PlayTest, closingAGiantPreviewGivesItsMemoryBack)
{
    // A giant picture at natural size, three bytes a pixel, would hold at least this much.
    constexpr long kGiantPictureKb = 30'000'000L * 3 / 1024;
    constexpr long kLeftOverKb = 32 * 1024;
    // As the program starts: freed memory is kept for the next picture until the window goes.
    HoldFreedMemory();
    findEveryPair();
    blinkToTheEnd();
    const QString giant = form->board().Cards[3][2].FileName;
    WriteJpeg(giant, 6000, 5000);
    TForm4& preview = *form->Preview();
    QCoreApplication::processEvents();
    ReturnFreedMemory();
    const long before = ResidentKb();

    click(3, 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.repaint();
    const long open = ResidentKb();
    click(*preview.im);
    EXPECT_FALSE(preview.Visible());
    tick(preview.ReleaseTimer);
    ReturnFreedMemory();
    const long closed = ResidentKb();

    EXPECT_LT(open - before, kGiantPictureKb) << "the preview holds the picture at its natural size";
    EXPECT_LT(closed - before, kLeftOverKb) << "open " << open - before << " kB more, closed " << closed - before;
    const QPoint other = cardShowingOtherThan(giant);
    click(other.x(), other.y());
    EXPECT_TRUE(preview.Visible());
    EXPECT_EQ(preview.ClientWidth(), 36) << "the next preview opens as ever";
}

// A resize only moves cards: the turn under way, and a pair waiting to be judged, stay as they were.
TEST_F(PlayTest, resizeKeepsTheTurnUnderWay)
{
    play("A");
    form->SetClientWidth(form->ClientWidth() + 100);
    EXPECT_EQ(form->board().TurnState, 1);
    play("P1");
    EXPECT_EQ(facesUp(), "AP");
    EXPECT_EQ(form->board().Attempts, 1);
    EXPECT_EQ(form->board().Cards[1][1].Id, kNone);
}

// The first card is known by its place, and a resize moves it: clicked again it is still the first card.
TEST_F(PlayTest, firstCardMovedByAResizeStaysTheFirstCard)
{
    const QPoint partner = partnerOf(2, 2);
    TImage& moving = *form->CardImage(2, 2);
    const QPoint before(moving.Left(), moving.Top());
    click(2, 2);
    form->SetClientWidth(form->ClientWidth() + 100);
    form->SetClientHeight(form->ClientHeight() + 60);
    ASSERT_NE(QPoint(moving.Left(), moving.Top()), before) << "the card did not move";

    click(2, 2);
    EXPECT_EQ(form->board().TurnState, 1);
    EXPECT_EQ(form->board().Attempts, 0);
    click(partner.x(), partner.y());
    tick(form->Timer(GameTimer::PairCheck));
    EXPECT_EQ(form->board().Attempts, 1);
    EXPECT_EQ(form->board().Cards[2][2].Id, kNone) << "the pair was found";
    EXPECT_EQ(form->board().Cards[partner.x()][partner.y()].Id, kNone);
}

TEST_F(PlayTest, resizeWhilePairIsPendingStillIgnoresClicks)
{
    play("AB");
    form->SetClientHeight(form->ClientHeight() - 50);
    play("C12");
    EXPECT_EQ(facesUp(), "");
    EXPECT_EQ(form->board().TurnState, 0);
    EXPECT_EQ(form->board().Attempts, 1);
}

TEST_F(PlayTest, backThatCannotBeReadIsReportedOnceAndPlayGoesOn)
{
    play("AB1");
    QFile::remove(form->board().BackFile);
    play("2");
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.value(0).contains(form->board().BackFile));
    EXPECT_FALSE(form->Timer(GameTimer::TurnBack).Enabled());
    EXPECT_EQ(form->board().TurnState, 0);
    play("AP1");
    EXPECT_EQ(form->board().Attempts, 2);
}

} // namespace
