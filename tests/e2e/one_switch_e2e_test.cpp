// Play with one switch on a real X server: one key only, pressed only when the scan's frame, read off the
// screen, is where the player wants it. A whole game by a player who never forgets a face, its results
// closed by the key, the scan on over the thumbnails and the preview to "Nová hra", and the next game
// played there.
#include "E2eTest.h"
#include "PerfectMemory.h"

#include <QElapsedTimer>
#include <QThread>

#include <iostream>
#include <optional>

namespace {

const QSize kPicture(64, 48);
const QColor kBack(0, 0, 0);
const QColor kFrame(255, 120, 0);
constexpr int kCols = 4;
constexpr int kRows = 3;
constexpr int kPairs = kCols * kRows / 2;
// The strip below the cards that holds "Nová hra", and the button in it, in logical pixels.
constexpr int kStripHeight = 48;
constexpr int kStopWidth = 140;
constexpr int kStopRight = 20;
// The middle of the frame's orange band outside what it frames: 3 px off, 1 px of black, 5 of orange.
constexpr int kIntoTheBand = 6;
// A press sooner than this after the last one is a tremor, and the game ignores it.
constexpr auto kBetweenPresses = 700ms;
// The fastest step, so that the game ends within the test's time.
constexpr int kStepMs = 1000;

using Cell = QPoint; // column and row, from 1

// Where the frame is: a row (column 0), a card, "Nová hra", or nowhere.
struct Stop {
    enum Kind { None, Row, Card, NewGame } kind = None;
    Cell cell;
    bool operator==(const Stop&) const = default;
};

class OneSwitchE2e : public E2eTest {
protected:
    void startScanning()
    {
        program->addColourSet(QStringLiteral("barvy"), FaceColours(kPairs), kBack, kPicture);
        // As a teacher left it: one switch on, at the fastest step.
        program->writeSettings(QStringLiteral("[Form1]\nCB=0\nOneSwitch=1\nScanStepMs=%1\n").arg(kStepMs).toUtf8());
        ASSERT_NO_FATAL_FAILURE(start());
    }

    BoardLayout room() const
    {
        return {client().adjusted(0, 0, 0, -kStripHeight * x->scale()), kCols, kRows, x->scale()};
    }
    QRect picture(Cell cell) const { return room().picture(cell.x(), cell.y(), kPicture); }
    bool orangeAt(const QImage& screen, QPoint at) const { return Near(AverageColour(screen, QRect(at, QSize(2, 2))), kFrame); }

    // A row's frame crosses the gap between its first two cards; a card's runs down its left side; the
    // button's down the button's.
    Stop stopOn(const QImage& screen) const
    {
        const int band = kIntoTheBand * x->scale();
        for (int row = 1; row <= kRows; ++row) {
            const QRect first = picture({1, row});
            const QRect second = picture({2, row});
            if (orangeAt(screen, QPoint((first.right() + second.left()) / 2, first.top() - band)))
                return {Stop::Row, {0, row}};
        }
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kCols; ++col)
                if (orangeAt(screen, QPoint(picture({col, row}).left() - band, picture({col, row}).center().y())))
                    return {Stop::Card, {col, row}};
        const QPoint button(client().right() - (kStopRight + kStopWidth) * x->scale() - band,
                            client().bottom() - kStripHeight / 2 * x->scale());
        return orangeAt(screen, button) ? Stop{Stop::NewGame, {}} : Stop{};
    }

    QColor centre(const QImage& screen, Cell cell) const
    {
        return AverageColour(screen, QRect(picture(cell).center() - QPoint(4, 4), QSize(8, 8)));
    }

    // The one key, never sooner after the last than a deliberate press comes.
    void pressTheKey()
    {
        if (sinceLastPress.isValid() && sinceLastPress.elapsed() < kBetweenPresses.count())
            QThread::msleep(static_cast<unsigned long>(kBetweenPresses.count() - sinceLastPress.elapsed()));
        x->key({QStringLiteral("space")});
        sinceLastPress.start();
        ++presses;
    }

    // Waits for the frame on the stop and presses, once.
    void pressAt(Stop wanted)
    {
        bool there = false;
        x->waitForScreen([&](const QImage& screen) { return stopOn(screen) == wanted; }, 30s, &there);
        ASSERT_TRUE(there) << "the frame never came to " << wanted.kind << " at " << wanted.cell.x() << ','
                           << wanted.cell.y();
        pressTheKey();
    }

    // Enters the card's row, then chooses the card, and returns the face it shows.
    int turn(Cell cell)
    {
        pressAt({Stop::Row, {0, cell.y()}});
        if (!HasFatalFailure())
            pressAt({Stop::Card, cell});
        const int face = waitForOneOf([&](const QImage& screen) { return centre(screen, cell); }, faces);
        memory.Saw(cell, face);
        return face;
    }

    // Two cards as a player who never forgets chooses them; once judged, a mismatch is waited out.
    void playTurn()
    {
        const std::optional<Cell> first = memory.FirstCard();
        ASSERT_TRUE(first);
        const int face = turn(*first);
        ASSERT_FALSE(HasFatalFailure());
        const std::optional<Cell> second = memory.SecondCard(*first);
        ASSERT_TRUE(second);
        const int secondFace = turn(*second);
        ASSERT_FALSE(HasFatalFailure());
        if (face == secondFace) {
            memory.Found(*first);
            memory.Found(*second);
            return;
        }
        bool back = false;
        x->waitForScreen([&](const QImage& s) { return Near(centre(s, *first), kBack) && Near(centre(s, *second), kBack); },
                         5s, &back);
        EXPECT_TRUE(back) << "the mismatch was not turned back";
    }

    // From a fresh deal to the last pair, forgetting the last game; says how many presses it took.
    void playAWholeGame()
    {
        memory.Forget();
        const int pressesBefore = presses;
        for (int turns = 0; memory.PairsFound() < kPairs; ++turns) {
            ASSERT_LT(turns, 20) << "the game does not end";
            ASSERT_NO_FATAL_FAILURE(playTurn());
        }
        const int pressed = presses - pressesBefore;
        std::cout << "one switch: " << pressed << " presses for " << kPairs << " pairs, "
                  << static_cast<double>(pressed) / kPairs << " a pair\n";
    }

    const QList<QColor> faces = FaceColours(kPairs);
    PerfectMemory memory{kCols, kRows};
    int presses = 0;
    QElapsedTimer sinceLastPress;
};

TEST_F(OneSwitchE2e, gameAfterGameIsPlayedWithOneKey)
{
    ASSERT_NO_FATAL_FAILURE(startScanning());
    ASSERT_NO_FATAL_FAILURE(playAWholeGame());

    ASSERT_NO_THROW(x->waitForWindow(program->pid(), QStringLiteral("^Výkon$"), 15s));
    pressTheKey();
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "the key did not close the results";
    ASSERT_NO_FATAL_FAILURE(pressAt({Stop::Row, {0, 1}}));
    ASSERT_NO_FATAL_FAILURE(pressAt({Stop::Card, {1, 1}}));
    ASSERT_NO_THROW(x->waitForWindow(program->pid(), QStringLiteral("^Náhled$"), 5s));
    pressTheKey();
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Náhled$"))) << "the key did not close the preview";
    ASSERT_NO_FATAL_FAILURE(pressAt({Stop::NewGame, {}}));

    const bool dealt =
        waitForEveryCell(kCols, kRows, [&](const QImage& screen, Cell cell) { return Near(centre(screen, cell), kBack); });
    ASSERT_TRUE(dealt) << "Nová hra did not deal the next game face down";
    ASSERT_NO_FATAL_FAILURE(playAWholeGame());
    ASSERT_NO_THROW(x->waitForWindow(program->pid(), QStringLiteral("^Výkon$"), 15s));
    ASSERT_RUNNING();
}

} // namespace
