// A whole game played by clicking, with the program's own timers: turning, matching, turning back,
// the results dialog and the preview of a picture afterwards.
#include "E2eTest.h"

#include <QFont>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Wider than tall and small, so that the preview's size tells the natural size from any scaling.
const QSize kPicture(64, 48);
const QColor kBack(0, 0, 0);
const QList<QColor> kFaces = {QColor(230, 30, 30),  QColor(30, 200, 30),  QColor(40, 40, 230),
                              QColor(240, 220, 20), QColor(220, 40, 220), QColor(245, 245, 245)};
constexpr int kCols = 4;
constexpr int kRows = 3;
constexpr int kBackShown = -1;
constexpr int kUnknown = -2;

// The cells of the results dialog's number, from its design.
const QPoint kNumberAt(176, 24);
const QPoint kResultsOkAt(80 + 75 / 2, 72 + 33 / 2);

// The dark pixels of an area on a light ground, cut to the box around them.
QImage inkOf(const QImage& image, QRect area)
{
    const int ground = qGray(image.pixel(area.topLeft()));
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ground - qGray(image.pixel(x, y)) > 80)
                box |= QRect(x, y, 1, 1);
    QImage ink(box.size().expandedTo(QSize(1, 1)), QImage::Format_Mono);
    ink.fill(0);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (ground - qGray(image.pixel(x, y)) > 80)
                ink.setPixel(x - box.left(), y - box.top(), 1);
    return ink;
}

int differingPixels(const QImage& a, const QImage& b)
{
    const QSize size = a.size().expandedTo(b.size());
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool inA = a.rect().contains(x, y) && a.pixelIndex(x, y) == 1;
            const bool inB = b.rect().contains(x, y) && b.pixelIndex(x, y) == 1;
            differing += inA != inB ? 1 : 0;
        }
    return differing;
}

// Reads a number drawn in the dialog's font by drawing every candidate the same way and taking the closest.
int readNumber(const QImage& screen, QRect area, int largest)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(21);
    const QImage seen = inkOf(screen, area);
    int best = -1;
    int bestDifference = 0;
    for (int n = 0; n <= largest; ++n) {
        QImage drawn(area.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(drawn.rect(), Qt::AlignCenter, QString::number(n));
        painter.end();
        const int difference = differingPixels(seen, inkOf(drawn, drawn.rect()));
        if (best < 0 || difference < bestDifference) {
            best = n;
            bestDifference = difference;
        }
    }
    return best;
}

class GameE2e : public E2eTest {
protected:
    using Cell = QPoint; // column and row, from 1

    // The face a card shows, kBackShown for the back, or kUnknown for neither.
    int shownOn(const QImage& screen, Cell cell) const
    {
        const QColor colour = layout(kCols, kRows).cornerColour(screen, cell.x(), cell.y(), kPicture);
        if (Near(colour, kBack))
            return kBackShown;
        return ClosestColour(colour, kFaces).value_or(kUnknown);
    }

    // Screenshots until every listed card shows its face (or the back); false when the time is up.
    bool waitUntilShown(const QList<std::pair<Cell, int>>& expected)
    {
        bool held = false;
        x->waitForScreen(
            [&](const QImage& screen) {
                return std::all_of(expected.begin(), expected.end(),
                                   [&](const auto& card) { return shownOn(screen, card.first) == card.second; });
            },
            5s, &held);
        return held;
    }

    // Clicks a face-down card and returns the face it turns up.
    int turn(Cell cell)
    {
        x->click(layout(kCols, kRows).card(cell.x(), cell.y()).center());
        int face = kUnknown;
        x->waitForScreen(
            [&](const QImage& screen) {
                face = shownOn(screen, cell);
                return face >= 0;
            },
            5s, nullptr);
        return face;
    }
};

TEST_F(GameE2e, wholeGameByClickingEndsWithTheAttemptsAndPreviews)
{
    program->addColourSet(QStringLiteral("barvy"), kFaces, kBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());
    const BoardCheck dealt = waitForBoard(kCols, kRows, kPicture, 12);
    ASSERT_TRUE(dealt.problems.isEmpty()) << dealt.problems.join('\n').toStdString();

    std::array<std::array<int, kRows + 1>, kCols + 1> known{};
    std::array<std::array<bool, kRows + 1>, kCols + 1> found{};
    QList<Cell> cells;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            cells.append(Cell(col, row));
            known[col][row] = kUnknown;
        }
    {
        QList<std::pair<Cell, int>> allBacks;
        for (const Cell& cell : cells)
            allBacks.append({cell, kBackShown});
        ASSERT_TRUE(waitUntilShown(allBacks)) << "a new game does not start with every card face down";
    }
    const auto knownAs = [&](Cell cell) -> int& { return known[cell.x()][cell.y()]; };
    const auto isFound = [&](Cell cell) -> bool& { return found[cell.x()][cell.y()]; };
    // An unfound card other than the given one, known to show the face, or else not known yet.
    const auto pick = [&](int face, Cell other) -> std::optional<Cell> {
        for (const Cell& cell : cells)
            if (!isFound(cell) && cell != other && knownAs(cell) == face)
                return cell;
        return std::nullopt;
    };

    int attempts = 0;
    int pairsFound = 0;
    int mismatches = 0;
    bool pendingClickTried = false;
    while (pairsFound < 6) {
        ASSERT_LT(attempts, 20) << "the game does not end";
        // Turn a new card first, unless two known ones already make a pair.
        std::optional<Cell> first;
        for (int face = 0; face < kFaces.size() && !first; ++face)
            if (const auto a = pick(face, Cell()); a && pick(face, *a))
                first = a;
        if (!first)
            first = pick(kUnknown, Cell());
        ASSERT_TRUE(first) << "no card left to turn with " << pairsFound << " pairs found";
        const int firstFace = turn(*first);
        ASSERT_GE(firstFace, 0) << "card " << first->x() << ',' << first->y() << " did not turn up";
        knownAs(*first) = firstFace;

        std::optional<Cell> second = pick(firstFace, *first);
        if (!second)
            second = pick(kUnknown, *first);
        ASSERT_TRUE(second) << "no partner left for face " << firstFace;
        const int secondFace = turn(*second);
        ASSERT_GE(secondFace, 0) << "card " << second->x() << ',' << second->y() << " did not turn up";
        knownAs(*second) = secondFace;
        ++attempts;

        if (firstFace == secondFace) {
            isFound(*first) = isFound(*second) = true;
            ++pairsFound;
            // The pair is judged 100 ms after the second card; a click before that would be ignored, and
            // nothing on the screen tells when the judging is done.
            QThread::msleep(400);
            continue;
        }

        ++mismatches;
        if (!pendingClickTried) {
            pendingClickTried = true;
            const std::optional<Cell> third = [&]() -> std::optional<Cell> {
                for (const Cell& cell : cells)
                    if (!isFound(cell) && cell != *first && cell != *second)
                        return cell;
                return std::nullopt;
            }();
            ASSERT_TRUE(third);
            x->click(layout(kCols, kRows).card(third->x(), third->y()).center());
            // What must not happen is watched for a while: the pending pair shown, the third card unturned.
            for (int look = 0; look < 2; ++look) {
                const QImage screen = x->screenshot();
                ASSERT_EQ(shownOn(screen, *first), firstFace) << "the mismatch turned back too soon to try a click";
                ASSERT_EQ(shownOn(screen, *second), secondFace);
                EXPECT_EQ(shownOn(screen, *third), kBackShown) << "a click while a pair was pending turned a card";
            }
        }
        EXPECT_TRUE(waitUntilShown({{*first, kBackShown}, {*second, kBackShown}}))
            << "a mismatch of " << first->x() << ',' << first->y() << " and " << second->x() << ',' << second->y()
            << " was not turned back";
    }
    EXPECT_GT(mismatches, 0) << "every turn matched; the turning back went unseen";

    const WindowId results = x->waitForWindow(program->pid(), QStringLiteral("^Výkon$"), 15s);
    // A window is found as soon as it is mapped, which may be before it is drawn or placed for good.
    QRect dialog;
    int shownAttempts = -1;
    PollUntil(
        [&] {
            dialog = x->geometry(results);
            const QRect number(dialog.topLeft() + kNumberAt - QPoint(2, 4), QSize(48, 32));
            return (shownAttempts = readNumber(x->screenshot(), number, 40)) == attempts;
        },
        5s);
    EXPECT_EQ(shownAttempts, attempts) << "the results show another number of attempts";
    // The blink ends with every card shown, face up; the dialog may hide some of them.
    const QRect covered = dialog.adjusted(-5, -40, 5, 5);
    QList<std::pair<Cell, int>> faces;
    for (const Cell& cell : cells)
        if (!covered.intersects(layout(kCols, kRows).picture(cell.x(), cell.y(), kPicture)))
            faces.append({cell, knownAs(cell)});
    EXPECT_TRUE(waitUntilShown(faces)) << "the cards are not all face up after the blink";

    x->click(dialog.topLeft() + kResultsOkAt);
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "OK did not close the results";

    // After the game a card opens its picture at natural size in a navy frame of 10 pixels.
    const Cell shownCard(2, 3);
    x->click(layout(kCols, kRows).card(shownCard.x(), shownCard.y()).center());
    const WindowId preview = x->waitForWindow(program->pid(), QStringLiteral("^Náhled$"));
    QRect frame;
    bool drawn = false;
    const QColor face = kFaces[knownAs(shownCard)];
    const QImage previewed = x->waitForScreen(
        [&](const QImage& shot) {
            frame = x->geometry(preview);
            return Near(AverageColour(shot, QRect(frame.topLeft() + QPoint(14, 14), QSize(4, 4))), face);
        },
        5s, &drawn);
    EXPECT_EQ(frame.size(), kPicture + QSize(20, 20));
    EXPECT_TRUE(drawn) << "the preview does not show the card's picture";
    const QPoint picture = frame.topLeft() + QPoint(10, 10);
    EXPECT_TRUE(Near(AverageColour(previewed, QRect(picture + QPoint(kPicture.width() - 4, kPicture.height() - 4),
                                                    QSize(2, 2))),
                     face))
        << "the picture is not drawn at its natural size";
    const QSize inner = frame.size() - QSize(4, 4);
    for (const QPoint& border : {QPoint(3, 3), QPoint(inner.width(), inner.height()), QPoint(3, inner.height()),
                                 QPoint(inner.width(), 3)})
        EXPECT_TRUE(Near(AverageColour(previewed, QRect(frame.topLeft() + border, QSize(2, 2))), kNavy, 8))
            << "no navy frame at " << border.x() << ',' << border.y();

    x->click(picture + QPoint(kPicture.width() / 2, kPicture.height() / 2));
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Náhled$"))) << "clicking the picture kept it open";
    ASSERT_RUNNING();
}

} // namespace
