// A whole game played by clicking, with the program's own timers: turning, matching, turning back,
// the results dialog and the preview of a picture afterwards.
#include "E2eTest.h"

#include "support/JpegWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace {

// Wider than tall and small, so that the preview's size tells the natural size from any scaling.
const QSize kPicture(64, 48);
const QColor kBack(0, 0, 0);
const QList<QColor> kFaces = {QColor(230, 30, 30),  QColor(30, 200, 30),  QColor(40, 40, 230),
                              QColor(240, 220, 20), QColor(220, 40, 220), QColor(245, 245, 245)};
constexpr int kCols = 4;
constexpr int kRows = 3;
// A pair file's set: its line n pairs face n with face n + 6, each in a colour of its own.
// Full hues 30 degrees apart, so that no two are near.
const QList<QColor> kLineFaces = [] {
    QList<QColor> colours;
    for (int n = 0; n < 12; ++n)
        colours.append(QColor::fromHsv(n * 30, 255, 255));
    return colours;
}();
// The drawn back is square, and so are the faces beside it, so the board's layout is that of any set.
const QSize kSquarePicture(48, 48);
// The game's own back, drawn for a set without a back picture.
const QColor kDrawnBack(0, 70, 110);
constexpr int kBackShown = -1;
constexpr int kUnknown = -2;

// The cells of the results dialog's number, its time and its new best, from its design; OK lies in the
// middle of the dialog's width.
const QPoint kNumberAt(176, 24);
const QPoint kTimeAt(176, 56);
const QPoint kNewBestAt(24, 88);
constexpr int kResultsOkMiddle = 136 + 33 / 2;
// The best results dialog's cells of a level's attempts and time.
constexpr int kBestRowTop = 24;
constexpr int kBestRowHeight = 32;
constexpr int kBestAttemptsLeft = 200;
constexpr int kBestTimeLeft = 300;
const QString kNewBest = QStringLiteral("Nový nejlepší výsledek!");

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

// Reads a text drawn in the dialogs' font by drawing every candidate the same way and taking the closest.
QString readText(const QImage& screen, QRect area, const QStringList& candidates)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(21);
    const QImage seen = inkOf(screen, area);
    QString best;
    int bestDifference = -1;
    for (const QString& candidate : candidates) {
        QImage drawn(area.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(drawn.rect(), Qt::AlignCenter, candidate);
        painter.end();
        const int difference = differingPixels(seen, inkOf(drawn, drawn.rect()));
        if (bestDifference < 0 || difference < bestDifference) {
            best = candidate;
            bestDifference = difference;
        }
    }
    return best;
}

QStringList numbersUpTo(int largest)
{
    QStringList numbers;
    for (int n = 0; n <= largest; ++n)
        numbers << QString::number(n);
    return numbers;
}

int readNumber(const QImage& screen, QRect area, int largest)
{
    return readText(screen, area, numbersUpTo(largest)).toInt();
}

// Every time of a game up to the minutes given, as the game writes it: "0:00" ... "4:59".
QStringList timesUpTo(int minutes)
{
    QStringList times;
    for (int seconds = 0; seconds < minutes * 60; ++seconds)
        times << QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return times;
}

// A text cell of a dialog, with room around it for the ink.
QRect cellAt(const QRect& dialog, QPoint at, int width)
{
    return {dialog.topLeft() + at - QPoint(2, 4), QSize(width, 32)};
}

class GameE2e : public E2eTest {
protected:
    using Cell = QPoint; // column and row, from 1

    void SetUp() override
    {
        E2eTest::SetUp();
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kCols; ++col) {
                cells.append(Cell(col, row));
                knownAs(Cell(col, row)) = kUnknown;
            }
    }

    // The set played: a picture of each face's colour, and the back, all of them picture()'s shape; with a
    // pair file of two colours a line, or without the back.
    virtual void addSet()
    {
        program->addColourSet(QStringLiteral("barvy"), pairFile ? kLineFaces : kFaces, kBack, picture());
        const QString set = program->folder() + QStringLiteral("barvy/");
        if (pairFile)
            writePairFile(set + QStringLiteral("dvojice.txt"));
        if (drawnBack) {
            ASSERT_TRUE(QFile::remove(set + QStringLiteral("_o.jpg")));
        }
    }

    // Starts a game of the set and waits until every card lies face down.
    void startGame()
    {
        ASSERT_NO_FATAL_FAILURE(addSet());
        program->writeSettings("[Form1]\nCB=0\n");
        ASSERT_NO_FATAL_FAILURE(start());
        const BoardCheck dealt = waitForBoard(kCols, kRows, picture(), 12);
        ASSERT_TRUE(dealt.problems.isEmpty()) << dealt.problems.join('\n').toStdString();
        QList<std::pair<Cell, int>> allBacks;
        for (const Cell& cell : cells)
            allBacks.append({cell, kBackShown});
        ASSERT_TRUE(waitUntilShown(allBacks)) << "a new game does not start with every card face down";
    }

    static void writePairFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int line = 1; line <= kFaces.size(); ++line)
            file.write(QStringLiteral("face%1.jpg = face%2.jpg\n")
                           .arg(line, 2, 10, QLatin1Char('0'))
                           .arg(line + kFaces.size(), 2, 10, QLatin1Char('0'))
                           .toUtf8());
    }

    // The pair a card shows (its face, or its line in a pair file's set), kBackShown for the back, or
    // kUnknown for neither.
    int shownOn(const QImage& screen, Cell cell) const
    {
        const QColor colour = drawnBack ? backSpotColour(screen, cell)
                                        : layout(kCols, kRows).cornerColour(screen, cell.x(), cell.y(), picture());
        if (Near(colour, drawnBack ? kDrawnBack : kBack))
            return kBackShown;
        const std::optional<int> face = ClosestColour(colour, pairFile ? kLineFaces : kFaces);
        return face ? *face % static_cast<int>(kFaces.size()) : kUnknown;
    }

    QSize picture() const { return drawnBack ? kSquarePicture : kPicture; }

    // The drawn back's lines cross at its centre: a spot just beside it shows the back's ground, as it
    // shows a flat face's colour.
    QColor backSpotColour(const QImage& screen, Cell cell) const
    {
        const QRect square = layout(kCols, kRows).picture(cell.x(), cell.y(), kSquarePicture);
        return AverageColour(screen, QRect(square.center() + QPoint(square.width() / 12, 0), QSize(2, 2)));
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

    // A click on the card, or with the keyboard, the arrow keys to it and Space.
    void clickCard(Cell cell)
    {
        if (!byKeyboard) {
            x->click(layout(kCols, kRows).card(cell.x(), cell.y()).center());
            return;
        }
        QStringList keys;
        for (; marked.x() < cell.x(); marked.rx()++)
            keys.append(QStringLiteral("Right"));
        for (; marked.x() > cell.x(); marked.rx()--)
            keys.append(QStringLiteral("Left"));
        for (; marked.y() < cell.y(); marked.ry()++)
            keys.append(QStringLiteral("Down"));
        for (; marked.y() > cell.y(); marked.ry()--)
            keys.append(QStringLiteral("Up"));
        keys.append(QStringLiteral("space"));
        x->key(keys);
    }

    // Clicks a face-down card and returns the face it turns up, remembering it.
    int turn(Cell cell)
    {
        clickCard(cell);
        int face = kUnknown;
        x->waitForScreen(
            [&](const QImage& screen) {
                face = shownOn(screen, cell);
                return face >= 0;
            },
            5s, nullptr);
        knownAs(cell) = face;
        return face;
    }

    int& knownAs(Cell cell) { return known[cell.x()][cell.y()]; }
    bool& isFound(Cell cell) { return found[cell.x()][cell.y()]; }

    // An unfound card other than the given one, known to show the face, or else not known yet.
    std::optional<Cell> pick(int face, Cell other)
    {
        for (const Cell& cell : cells)
            if (!isFound(cell) && cell != other && knownAs(cell) == face)
                return cell;
        return std::nullopt;
    }

    // A card to turn first: one of a known pair, or else one not seen yet.
    std::optional<Cell> nextFirstCard()
    {
        for (int face = 0; face < kFaces.size(); ++face)
            if (const auto a = pick(face, Cell()); a && pick(face, *a))
                return a;
        return pick(kUnknown, Cell());
    }

    // With the first card face up, turns its known partner or a card not seen yet, and waits until the
    // pair is judged. Counts the turn; whilePending runs as a mismatch is being shown.
    void finishTurn(Cell first, const std::function<void(Cell, Cell)>& whilePending = {})
    {
        const int firstFace = knownAs(first);
        std::optional<Cell> second = pick(firstFace, first);
        if (!second)
            second = pick(kUnknown, first);
        ASSERT_TRUE(second) << "no partner left for face " << firstFace;
        const int secondFace = turn(*second);
        ASSERT_GE(secondFace, 0) << "card " << second->x() << ',' << second->y() << " did not turn up";
        ++attempts;
        if (firstFace == secondFace) {
            isFound(first) = isFound(*second) = true;
            ++pairsFound;
            // The pair is judged 100 ms after the second card; a click before that would be ignored, and
            // nothing on the screen tells when the judging is done.
            QThread::msleep(400);
            return;
        }
        ++mismatches;
        if (whilePending)
            whilePending(first, *second);
        EXPECT_TRUE(waitUntilShown({{first, kBackShown}, {*second, kBackShown}}))
            << "a mismatch of " << first.x() << ',' << first.y() << " and " << second->x() << ',' << second->y()
            << " was not turned back";
    }

    void playToTheLastPair(const std::function<void(Cell, Cell)>& whilePending = {})
    {
        while (pairsFound < static_cast<int>(kFaces.size())) {
            ASSERT_LT(attempts, 20) << "the game does not end";
            const std::optional<Cell> first = nextFirstCard();
            ASSERT_TRUE(first) << "no card left to turn with " << pairsFound << " pairs found";
            ASSERT_GE(turn(*first), 0) << "card " << first->x() << ',' << first->y() << " did not turn up";
            ASSERT_NO_FATAL_FAILURE(finishTurn(*first, whilePending));
        }
    }

    // Waits for the results and reads the number of attempts they show.
    int shownAttempts(QRect& dialog)
    {
        const WindowId results = x->waitForWindow(program->pid(), QStringLiteral("^Výkon$"), 15s);
        // A window is found as soon as it is mapped, which may be before it is drawn or placed for good.
        int shown = -1;
        PollUntil(
            [&] {
                dialog = x->geometry(results);
                return (shown = readNumber(x->screenshot(), cellAt(dialog, kNumberAt, 48), 40)) == attempts;
            },
            5s);
        return shown;
    }

    QList<Cell> cells;
    bool pairFile = false;
    bool drawnBack = false;
    bool byKeyboard = false;
    Cell marked{1, 1};
    int attempts = 0;
    int pairsFound = 0;
    int mismatches = 0;

private:
    std::array<std::array<int, kRows + 1>, kCols + 1> known{};
    std::array<std::array<bool, kRows + 1>, kCols + 1> found{};
};

TEST_F(GameE2e, wholeGameByClickingEndsWithTheAttemptsAndPreviews)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    bool pendingClickTried = false;
    // Once, while a mismatch is shown, a click on a third card must turn nothing.
    const auto clickWhilePending = [&](Cell first, Cell second) {
        if (std::exchange(pendingClickTried, true))
            return;
        const std::optional<Cell> third = [&]() -> std::optional<Cell> {
            for (const Cell& cell : cells)
                if (!isFound(cell) && cell != first && cell != second)
                    return cell;
            return std::nullopt;
        }();
        ASSERT_TRUE(third);
        clickCard(*third);
        // What must not happen is watched for a while: the pending pair shown, the third card unturned.
        for (int look = 0; look < 2; ++look) {
            const QImage screen = x->screenshot();
            ASSERT_EQ(shownOn(screen, first), knownAs(first)) << "the mismatch turned back too soon to try a click";
            ASSERT_EQ(shownOn(screen, second), knownAs(second));
            EXPECT_EQ(shownOn(screen, *third), kBackShown) << "a click while a pair was pending turned a card";
        }
    };
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair(clickWhilePending));
    EXPECT_GT(mismatches, 0) << "every turn matched; the turning back went unseen";

    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    // The blink ends with every card shown, face up; the dialog may hide some of them.
    const QRect covered = dialog.adjusted(-5, -40, 5, 5);
    QList<std::pair<Cell, int>> faces;
    for (const Cell& cell : cells)
        if (!covered.intersects(layout(kCols, kRows).picture(cell.x(), cell.y(), kPicture)))
            faces.append({cell, knownAs(cell)});
    EXPECT_TRUE(waitUntilShown(faces)) << "the cards are not all face up after the blink";

    x->click(dialog.topLeft() + QPoint(dialog.width() / 2, kResultsOkMiddle));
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

// A resize moves the face-up first card; clicked at its new place it is still the first card, so the
// game can be finished and the results count exactly the turns made.
TEST_F(GameE2e, firstCardMovedByAResizeStaysTheFirstCard)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const Cell moving(2, 2);
    ASSERT_GE(turn(moving), 0) << "the card did not turn up";
    const QRect before = layout(kCols, kRows).card(moving.x(), moving.y());
    ASSERT_NO_FATAL_FAILURE(restoreFromMaximized());
    ASSERT_NE(layout(kCols, kRows).card(moving.x(), moving.y()), before) << "the card did not move";
    ASSERT_TRUE(waitUntilShown({{moving, knownAs(moving)}})) << "the first card is not face up after the resize";

    clickCard(moving);
    QThread::msleep(400);
    ASSERT_NO_FATAL_FAILURE(finishTurn(moving));
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    ASSERT_RUNNING();
}

// The same game without touching the mouse: arrow keys and Space over the board, Enter for the results'
// OK, and Escape to close the preview.
TEST_F(GameE2e, wholeGameByKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    byKeyboard = true;
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    x->key({QStringLiteral("Return")});
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "Enter did not close the results";

    const Cell shownCard(3, 2);
    clickCard(shownCard);
    const WindowId preview = x->waitForWindow(program->pid(), QStringLiteral("^Náhled$"));
    bool drawn = false;
    x->waitForScreen(
        [&](const QImage& shot) {
            const QRect frame = x->geometry(preview);
            return Near(AverageColour(shot, QRect(frame.topLeft() + QPoint(14, 14), QSize(4, 4))),
                        kFaces[knownAs(shownCard)]);
        },
        5s, &drawn);
    EXPECT_TRUE(drawn) << "Space after the game did not show the card's picture";
    x->key({QStringLiteral("Escape")});
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Náhled$"))) << "Escape kept the preview open";
    ASSERT_RUNNING();
}

// A phone's folder has no back: the game deals it with its own drawn back, and it plays to the results.
TEST_F(GameE2e, setWithoutABackPlaysToTheEndWithTheGamesOwnBack)
{
    drawnBack = true;
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    ASSERT_RUNNING();
}

// Two cards of different colours make a pair when the pair file puts them on one line.
TEST_F(GameE2e, pairFileSetPlaysToTheEndByClicking)
{
    pairFile = true;
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    ASSERT_RUNNING();
}

TEST_F(GameE2e, pairFileSetPlaysToTheEndByKeyboard)
{
    pairFile = true;
    ASSERT_NO_FATAL_FAILURE(startGame());
    byKeyboard = true;
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    x->key({QStringLiteral("Return")});
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "Enter did not close the results";
    ASSERT_RUNNING();
}

} // namespace

// A whole game by clicking shows its time and the new best, kept in the results file while the settings
// file waits for "Konec"; restarted, the program still knows the best, and "Nejlepší výsledky" shows it
// in the row of the level played and a dash in the others.
TEST_F(GameE2e, bestResultIsShownKeptAcrossARestartAndListed)
{
    const auto settings = [this] {
        QFile file(program->settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    const QImage results = x->screenshot();
    const QString time = readText(results, cellAt(dialog, kTimeAt, 80), timesUpTo(5));
    EXPECT_EQ(readText(results, cellAt(dialog, kNewBestAt, dialog.width() - kNewBestAt.x()), {QString(), kNewBest}),
              kNewBest)
        << "the first game is not the new best";
    x->click(dialog.topLeft() + QPoint(dialog.width() / 2, kResultsOkMiddle));
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "OK did not close the results";
    EXPECT_EQ(settings(), "[Form1]\nCB=0\n") << "the finished game wrote the settings file";

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, EndGame));
    ASSERT_TRUE(program->waitForExit()) << "Konec did not end the program";
    EXPECT_EQ(settings(), "[Form1]\nCB=0\nSetName=barvy\n");
    QFile bestResults(program->bestResultsPath());
    ASSERT_TRUE(bestResults.open(QIODevice::ReadOnly));
    const QString kept = QString::fromUtf8(bestResults.readAll());
    const QString seconds = QString::number(time.section(':', 0, 0).toInt() * 60 + time.section(':', 1).toInt());
    EXPECT_TRUE(kept.contains(QStringLiteral("\nbarvy/0=%1,%2\n").arg(attempts).arg(seconds))) << kept.toStdString();

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(waitForBoard(kCols, kRows, kPicture, 12).problems.isEmpty());
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, BestResults));
    const WindowId table = x->waitForWindow(program->pid(), QStringLiteral("^Nejlepší výsledky - barvy$"));
    const auto row = [](int level) { return kBestRowTop + (level + 1) * kBestRowHeight; };
    QRect place;
    int shownBest = -1;
    PollUntil(
        [&] {
            place = x->geometry(table);
            return (shownBest = readNumber(x->screenshot(), cellAt(place, QPoint(kBestAttemptsLeft, row(0)), 48), 40))
                   == attempts;
        },
        5s);
    EXPECT_EQ(shownBest, attempts) << "the table does not show the best of the level played";
    const QImage listed = x->screenshot();
    EXPECT_EQ(readText(listed, cellAt(place, QPoint(kBestTimeLeft, row(0)), 80), timesUpTo(5)), time);
    QStringList dashOrNumber = numbersUpTo(40);
    dashOrNumber << QStringLiteral("—");
    EXPECT_EQ(readText(listed, cellAt(place, QPoint(kBestAttemptsLeft, row(1)), 48), dashOrNumber), QStringLiteral("—"))
        << "a level not played shows a result";
    x->key({QStringLiteral("Escape")});
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Nejlepší výsledky"))) << "Escape kept the table open";
    ASSERT_RUNNING();
}

// A best that cannot be written is said in a message box; the results follow, with the new best, and the
// game goes on to its previews. (The tests may run as root, whom no permission stops: a folder in the
// results file's place makes the write fail all the same.)
TEST_F(GameE2e, bestThatCannotBeWrittenSaysSoAndTheResultsFollow)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_TRUE(QDir().mkdir(program->bestResultsPath()));
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    acceptMessage(x->waitForWindow(program->pid(), QStringLiteral("^zapamo$"), 15s));
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^zapamo$"))) << "OK did not close the message";
    QRect dialog;
    EXPECT_EQ(shownAttempts(dialog), attempts) << "the results show another number of attempts";
    EXPECT_EQ(readText(x->screenshot(), cellAt(dialog, kNewBestAt, dialog.width() - kNewBestAt.x()),
                       {QString(), kNewBest}),
              kNewBest);
    x->key({QStringLiteral("Return")});
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "Enter did not close the results";
    EXPECT_TRUE(QFileInfo(program->bestResultsPath()).isDir()) << "the folder in the file's place was replaced";
    ASSERT_RUNNING();
}

namespace {

// A phone's photo on a laptop's screen: the preview is scaled down to fit the screen's free area.
const QSize kSmallScreen(1280, 800);
const QSize kPhoto(4000, 3000);

// How sharp a row of the screen is across an edge from one colour to another: the pixels that are
// neither near the one nor near the other.
int blurredAcross(const QImage& screen, int y, int fromX, int toX, QColor left, QColor right)
{
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const int span = distance(left, right);
    int blurred = 0;
    for (int x = fromX; x <= toX; ++x) {
        const QColor pixel(screen.pixel(x, y));
        if (distance(pixel, left) > span * 15 / 100 && distance(pixel, right) > span * 15 / 100)
            ++blurred;
    }
    return blurred;
}

// The desktop's free area as the window manager publishes it, in device pixels.
QRect workArea(const XSession& x)
{
    const QString line = QString::fromUtf8(x.runOk(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                                             QStringLiteral("_NET_WORKAREA")}));
    const QStringList numbers = line.section(u'=', 1).split(u',');
    if (numbers.size() < 4)
        return QRect(QPoint(0, 0), x.screenSize());
    return QRect(numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt(), numbers[2].trimmed().toInt(),
                 numbers[3].trimmed().toInt());
}

// A 4000 x 3000 photo per face, its colour on the left half and black on the right, made at run time.
class LargePhotoE2e : public GameE2e, public testing::WithParamInterface<int> {
protected:
    LargePhotoE2e()
    {
        screenSize = kSmallScreen;
        screenScale = GetParam();
    }

    void addSet() override
    {
        const QString set = program->folder() + QStringLiteral("barvy/");
        ASSERT_TRUE(QDir().mkpath(set));
        WriteJpeg(set + QStringLiteral("_o.jpg"), kPhoto.width(), kPhoto.height(), kBack);
        for (int n = 0; n < kFaces.size(); ++n) {
            QImage photo(kPhoto, QImage::Format_RGB32);
            photo.fill(Qt::black);
            QPainter(&photo).fillRect(QRect(0, 0, kPhoto.width() / 2, kPhoto.height()), kFaces[n]);
            WriteJpegImage(set + QStringLiteral("face%1.jpg").arg(n + 1, 2, 10, QLatin1Char('0')), photo);
        }
    }

    // Opens the card's picture by a click and waits until the preview shows it; the window's rectangle.
    QRect openPreview(Cell card, QColor face)
    {
        x->click(layout(kCols, kRows).card(card.x(), card.y()).center());
        const WindowId preview = x->waitForWindow(program->pid(), QStringLiteral("^Náhled$"));
        QRect frame;
        bool drawn = false;
        const int inset = 14 * x->scale();
        x->waitForScreen(
            [&](const QImage& shot) {
                frame = x->geometry(preview);
                return Near(AverageColour(shot, QRect(frame.topLeft() + QPoint(inset, inset), QSize(4, 4))), face);
            },
            5s, &drawn);
        EXPECT_TRUE(drawn) << "the preview does not show the card's picture";
        return frame;
    }
};

TEST_P(LargePhotoE2e, previewFitsTheScreenSharpAndClosesByClickAndKey)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(playToTheLastPair());
    x->waitForWindow(program->pid(), QStringLiteral("^Výkon$"), 15s);
    x->key({QStringLiteral("Return")});
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "Enter did not close the results";

    const Cell shownCard(2, 3);
    const QColor face = kFaces[knownAs(shownCard)];
    const QRect frame = openPreview(shownCard, face);
    const QRect free = workArea(*x);
    const int ratio = x->scale();
    EXPECT_TRUE(free.contains(frame)) << "the preview at " << frame.x() << ',' << frame.y() << ' ' << frame.width()
                                      << 'x' << frame.height() << " leaves the screen";
    EXPECT_EQ(frame.height(), free.height()) << "a landscape photo on a wide screen fills its height";
    EXPECT_LE(std::abs((frame.left() - free.left()) - (free.right() - frame.right())), ratio) << "not centred";
    const QRect picture = frame.adjusted(10 * ratio, 10 * ratio, -10 * ratio, -10 * ratio);
    EXPECT_LE(std::abs(picture.width() * kPhoto.height() - picture.height() * kPhoto.width()), kPhoto.width() * ratio)
        << "the photo's shape changed: " << picture.width() << 'x' << picture.height();

    const QImage shown = x->lastScreenshot();
    const QSize corner(4, 4);
    EXPECT_TRUE(Near(AverageColour(shown, QRect(picture.bottomLeft() + QPoint(4, -8), corner)), face))
        << "the photo's bottom-left corner is not on the screen";
    EXPECT_TRUE(Near(AverageColour(shown, QRect(picture.bottomRight() - QPoint(8, 8), corner)), Qt::black))
        << "the photo's bottom-right corner is not on the screen";
    for (const QPoint& border : {frame.topLeft() + QPoint(3, 3), frame.bottomRight() - QPoint(5, 5)})
        EXPECT_TRUE(Near(AverageColour(shown, QRect(border, QSize(2, 2))), kNavy, 8))
            << "no navy frame at " << border.x() << ',' << border.y();
    // Made for the screen's device pixels, the edge down the middle stays as sharp as the screen shows it.
    const int edge = picture.left() + picture.width() / 2;
    for (const int y : {picture.top() + picture.height() / 4, picture.center().y()})
        EXPECT_LE(blurredAcross(shown, y, edge - 8, edge + 8, face, Qt::black), 1) << "the edge blurs at y " << y;

    x->click(picture.center());
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Náhled$"))) << "clicking the picture kept it open";
    openPreview(shownCard, face);
    x->key({QStringLiteral("Escape")});
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Náhled$"))) << "Escape kept the preview open";
    ASSERT_RUNNING();
}

INSTANTIATE_TEST_SUITE_P(Scales, LargePhotoE2e, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

} // namespace
