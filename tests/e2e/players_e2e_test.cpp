// Two players at one board, and a person against the computer, by clicks and by keys: the turn passes on a
// mismatch, each found pair is framed in its finder's colour, the cards lie above the players' line, the
// person's clicks and keys in the computer's turn change nothing, and the results grow their lines.
#include "E2eTest.h"
#include "PerfectMemory.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace {

const QSize kPicture(64, 48);
const QColor kBack(0, 0, 0);
// Away from the players' colours (red, blue, yellow, purple), so a frame is told from a face.
const QList<QColor> kFaces = {QColor(120, 230, 120), QColor(140, 240, 240), QColor(250, 160, 80),
                              QColor(200, 200, 200), QColor(250, 180, 210), QColor(170, 150, 90)};
const std::array<QColor, 2> kPlayerColours = {QColor(220, 30, 30), QColor(30, 90, 230)};
const QColor kComputerColour(20, 150, 80);
constexpr int kCols = 4;
constexpr int kRows = 3;
// The players' line below the board, in logical pixels: the cards are laid out in the room above it.
constexpr int kPlayersLineHeight = 28;
// "Dva hráči" after the five levels and "Jeden hráč"; "Proti počítači" after "Čtyři hráči".
constexpr int kTwoPlayersItem = 6;
constexpr int kComputerItem = 9;
// The results of one player's game, from the dialog's design.
constexpr int kOnePlayerResultsHeight = 122;

using Cell = QPoint; // column and row, from 1

struct WayToPlay {
    const char* name;
    bool byKeys;
};

class PlayersE2e : public E2eTest, public testing::WithParamInterface<WayToPlay> {
protected:
    void startForTwo() { startWith(kTwoPlayersItem); }

    void startWith(int playersItem)
    {
        program->addColourSet(QStringLiteral("barvy"), kFaces, kBack, kPicture);
        program->writeSettings("[Form1]\nCB=0\n");
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(waitForBoard(kCols, kRows, kPicture, 12).problems.isEmpty());
        if (GetParam().byKeys) {
            QStringList keys{QStringLiteral("F10"), QStringLiteral("Right")};
            for (int item = 0; item < playersItem; ++item)
                keys.append(QStringLiteral("Down"));
            keys.append(QStringLiteral("Return"));
            x->key(keys);
        } else {
            ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Nastaveni, playersItem));
        }
        const bool dealt =
            waitForEveryCell(kCols, kRows, [&](const QImage& screen, Cell cell) { return Near(centre(screen, cell), kBack); });
        ASSERT_TRUE(dealt) << "the cards do not lie face down in the room above the players' line";
    }

    BoardLayout room() const
    {
        return {client().adjusted(0, 0, 0, -kPlayersLineHeight * x->scale()), kCols, kRows, x->scale()};
    }
    QColor centre(const QImage& screen, Cell cell) const
    {
        const QRect picture = room().picture(cell.x(), cell.y(), kPicture);
        return AverageColour(screen, QRect(picture.center() - QPoint(4, 4), QSize(8, 8)));
    }
    QColor frame(const QImage& screen, Cell cell) const
    {
        const QRect picture = room().picture(cell.x(), cell.y(), kPicture);
        return AverageColour(screen, QRect(QPoint(picture.left() + 1, picture.center().y()), QSize(2, 2)));
    }

    void act(Cell cell)
    {
        if (!GetParam().byKeys) {
            x->click(room().card(cell.x(), cell.y()).center());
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

    // Turns the card and returns the face it shows.
    int turn(Cell cell)
    {
        act(cell);
        const int face = waitForOneOf([&](const QImage& screen) { return centre(screen, cell); }, kFaces);
        memory.Saw(cell, face);
        return face;
    }

    // One turn of two cards, as a player who never forgets chooses them. Returns whether it found a pair.
    bool playTurn()
    {
        const std::optional<Cell> first = memory.FirstCard();
        const int face = turn(*first);
        const std::optional<Cell> second = memory.SecondCard(*first);
        const int secondFace = turn(*second);
        if (face != secondFace) {
            bool back = false;
            x->waitForScreen([&](const QImage& s) { return Near(centre(s, *first), kBack) && Near(centre(s, *second), kBack); },
                             5s, &back);
            EXPECT_TRUE(back) << "the mismatch was not turned back";
            player = 1 - player;
            return false;
        }
        memory.Found(*first);
        memory.Found(*second);
        bool framed = false;
        x->waitForScreen([&](const QImage& s) { return Near(frame(s, *first), kPlayerColours[player]); }, 5s, &framed);
        EXPECT_TRUE(framed) << "the pair found by player " << player + 1 << " is not framed in their colour";
        ++pairs[player];
        return true;
    }

    // The results with the players' lines, closed by the way the game was played.
    void closeTheResults()
    {
        const WindowId results = x->waitForWindow(program->pid(), QStringLiteral("^Výkon$"), 15s);
        QRect dialog;
        PollUntil([&] { return (dialog = x->geometry(results)).height() > kOnePlayerResultsHeight * x->scale(); }, 5s);
        EXPECT_GT(dialog.height(), kOnePlayerResultsHeight * x->scale()) << "the results have no players' lines";
        if (GetParam().byKeys)
            x->key({QStringLiteral("Return")});
        else
            x->click(QPoint(dialog.center().x(), dialog.bottom() - 33));
        EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^Výkon$"))) << "the results stayed open";
    }

    Cell marked{1, 1};
    int player = 0; // from 0
    std::array<int, 2> pairs{};
    PerfectMemory memory{kCols, kRows};
};

TEST_P(PlayersE2e, twoPlayersPlayAWholeGame)
{
    ASSERT_NO_FATAL_FAILURE(startForTwo());
    int mismatches = 0;
    for (int turns = 0; pairs[0] + pairs[1] < kFaces.size(); ++turns) {
        ASSERT_LT(turns, 20) << "the game does not end";
        if (!playTurn())
            ++mismatches;
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GT(mismatches, 0) << "every turn matched: the turn never passed";

    ASSERT_NO_FATAL_FAILURE(closeTheResults());
    ASSERT_RUNNING();
}

// A person against the computer, watching its cards as a person does and never forgetting one.
class AgainstTheComputerE2e : public PlayersE2e {
protected:
    // From the moment the person saw the turn pass: two cards the person tries to turn at once change
    // nothing, and the computer's cards are watched until a mismatch of its own passes the turn back, or
    // until every pair is found.
    void watchTheComputersTurn()
    {
        const auto passed = std::chrono::steady_clock::now();
        tryToTurnTwoCards();
        const QImage afterTrying = x->screenshot();
        // Its first card comes 0.8 s into its turn and its second 0.8 s later: until then at most one card
        // in play lies face up, whoever turned it.
        if (std::chrono::steady_clock::now() - passed < 1200ms) {
            ++turnsCheckedInTime;
            EXPECT_LE(facesUpInPlay(afterTrying), 1) << "the person turned a card in the computer's turn";
        }
        QList<Cell> shown;
        bool ended = false;
        x->waitForScreen([&](const QImage& screen) { return readTheComputersCards(screen, &shown); }, 30s, &ended);
        ASSERT_TRUE(ended) << "the computer's turn did not end";
    }

    void tryToTurnTwoCards()
    {
        int tried = 0;
        for (int row = 1; row <= kRows && tried < 2; ++row)
            for (int col = 1; col <= kCols && tried < 2; ++col)
                if (!memory.IsFound({col, row})) {
                    act({col, row});
                    ++tried;
                }
    }

    int facesUpInPlay(const QImage& screen) const
    {
        int faces = 0;
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kCols; ++col)
                faces += !memory.IsFound({col, row}) && ClosestColour(centre(screen, {col, row}), kFaces) ? 1 : 0;
        return faces;
    }

    // Learns the faces the computer shows and the pairs it finds; true once the cards it showed are all
    // turned back, or every pair is found.
    bool readTheComputersCards(const QImage& screen, QList<Cell>* shown)
    {
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kCols; ++col) {
                const Cell cell(col, row);
                if (memory.IsFound(cell))
                    continue;
                if (Near(frame(screen, cell), kComputerColour)) {
                    memory.Found(cell);
                    shown->removeAll(cell);
                } else if (const std::optional<int> face = ClosestColour(centre(screen, cell), kFaces)) {
                    memory.Saw(cell, *face);
                    if (!shown->contains(cell))
                        shown->append(cell);
                }
            }
        if (memory.PairsFound() == kFaces.size())
            return true;
        return !shown->isEmpty()
            && std::all_of(shown->begin(), shown->end(), [&](Cell cell) { return Near(centre(screen, cell), kBack); });
    }

    int turnsCheckedInTime = 0;
};

TEST_P(AgainstTheComputerE2e, aPersonPlaysAWholeGameAgainstTheComputer)
{
    ASSERT_NO_FATAL_FAILURE(startWith(kComputerItem));
    int computersTurns = 0;
    for (int turns = 0; memory.PairsFound() < kFaces.size(); ++turns) {
        ASSERT_LT(turns, 40) << "the game does not end";
        const bool keptTheTurn = playTurn();
        ASSERT_FALSE(HasFatalFailure());
        if (keptTheTurn)
            continue;
        player = 0;
        ++computersTurns;
        ASSERT_NO_FATAL_FAILURE(watchTheComputersTurn());
    }
    EXPECT_GT(computersTurns, 0) << "the computer never played";
    EXPECT_GT(turnsCheckedInTime, 0) << "no turn of the computer's was seen early enough to try the person's cards";
    ASSERT_NO_FATAL_FAILURE(closeTheResults());
    ASSERT_RUNNING();
}

const WayToPlay kWays[] = {{"byClicks", false}, {"byKeys", true}};

const auto kWayName = [](const testing::TestParamInfo<WayToPlay>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Ways, PlayersE2e, testing::ValuesIn(kWays), kWayName);
INSTANTIATE_TEST_SUITE_P(Ways, AgainstTheComputerE2e, testing::ValuesIn(kWays), kWayName);

} // namespace
