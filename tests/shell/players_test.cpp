// Players taking turns in the window: the menu items, the line below the board, the finder's mark on the
// found cards, what screen readers hear and the results.
#include "Announcer.h"
#include "Random.h"
#include "TImage.h"
#include "TLabel.h"
#include "shell/Language.h"
#include "shell/Unit1.h"
#include "windows/Unit3.h"

#include "support/GameFixture.h"

#include <QAction>

#include <cstdint>

namespace {

const QString kTooFew = QStringLiteral("Je málo obrázků");

class PlayersTest : public GameFixture {
protected:
    void startFor(int players, int faces = 6)
    {
        folder.addSet("abeceda", faces);
        start();
        choose(form->PlayersItem(players));
    }

    // The first card still in play and the next one of another pair: a mismatch, turned back.
    void miss()
    {
        const QPoint first = cardInPlayOtherThan(kNone);
        const QPoint other = cardInPlayOtherThan(form->board().Cards[first.x()][first.y()].Id);
        click(first.x(), first.y());
        click(other.x(), other.y());
        tick(form->Timer(GameTimer::PairCheck));
        tick(form->Timer(GameTimer::TurnBack));
    }

    QPoint cardInPlayOtherThan(int pair) const
    {
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows)) {
            const int id = form->board().Cards[col][row].Id;
            if (id != kNone && id != pair)
                return {col, row};
        }
        return {0, 0};
    }

    // Finds the pair of the first card still in play; returns its slot.
    QPoint findAPair()
    {
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows)) {
            if (form->board().Cards[col][row].Id == kNone)
                continue;
            const QPoint partner = partnerOf(col, row);
            click(col, row);
            click(partner.x(), partner.y());
            tick(form->Timer(GameTimer::PairCheck));
            return {col, row};
        }
        return {0, 0};
    }

    QString line() const { return form->PlayersLine()->isVisible() ? form->PlayersLine()->Caption() : QString(); }

    // Runs the blink to its end; the players' lines of the results, as the dialog showed them.
    QString resultsShown()
    {
        QString shown = QStringLiteral("no results");
        dialogs.whileModal = [&](TForm&) {
            shown = GameFixture::results->_players->isVisibleTo(GameFixture::results) ? GameFixture::results->_players->Caption() : QString();
        };
        for (int step = 0; step < 6; ++step)
            tick(form->Timer(GameTimer::Blink));
        return shown;
    }
};

TEST_F(PlayersTest, onePlayerIsCheckedAtTheStartAndShowsNothing)
{
    folder.addSet("abeceda", 6);
    start();
    EXPECT_TRUE(form->PlayersItem(1)->isChecked());
    EXPECT_EQ(line(), "");
    EXPECT_EQ(form->CardRoom(), QSize(form->ClientWidth(), form->ClientHeight()));
    findAPair();
    EXPECT_EQ(form->Announcements()->accessibleName(), "Dvojice nalezena");
    miss();
    EXPECT_EQ(form->Announcements()->accessibleName(), "Karty otočeny zpět");
}

// The cards are laid out in the room above the line, as the layout lays them out in a smaller window.
TEST_F(PlayersTest, playersItemDealsForThemWithTheLineBelowTheBoard)
{
    startFor(3);
    EXPECT_TRUE(form->PlayersItem(3)->isChecked());
    EXPECT_FALSE(form->PlayersItem(1)->isChecked());
    EXPECT_EQ(line(), "Na tahu: Hráč 1 · Hráč 1: 0 · Hráč 2: 0 · Hráč 3: 0");
    const QSize room = form->CardRoom();
    EXPECT_LT(room.height(), form->ClientHeight());
    EXPECT_LE(form->PlayersLine()->y(), form->ClientHeight() - form->PlayersLine()->height());
    for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows)) {
        const TImage& card = *form->CardImage(col, row);
        EXPECT_LE(card.Top() + card.Height(), room.height()) << col << ',' << row;
        EXPECT_LE(card.Top() + card.Height(), form->PlayersLine()->y()) << col << ',' << row;
    }
    choose(form->PlayersItem(1));
    EXPECT_EQ(line(), "");
    EXPECT_EQ(form->CardRoom(), QSize(form->ClientWidth(), form->ClientHeight()));
}

struct NarrowLineRow {
    const char* name;
    Language language;
    const char* player4;
    const char* winner;
    const char* draw;
    const char* toPlay;
};

void PrintTo(const NarrowLineRow& row, std::ostream* out)
{
    *out << row.name;
}

class NarrowLineTest : public PlayersTest, public testing::WithParamInterface<NarrowLineRow> {};

// Four players in a window 500 pixels wide: the line wraps rather than cutting a score off, the cards keep
// clear of it, and once every pair is found it says who won instead of whose turn it is.
TEST_P(NarrowLineTest, showsEveryScoreAndTheEnd)
{
    const NarrowLineRow& row = GetParam();
    const Translations translations = InstallTranslations(row.language);
    folder.addSet("abeceda", 6);
    start(QSize(500, 400));
    choose(form->PlayersItem(4));
    const TLabel& shown = *form->PlayersLine();
    const QRect client(QPoint(0, 0), QSize(form->ClientWidth(), form->ClientHeight()));
    EXPECT_TRUE(line().contains(QString::fromUtf8(row.player4))) << line().toStdString();
    EXPECT_TRUE(client.contains(shown.geometry())) << "the line reaches past the window";
    EXPECT_GE(shown.height(), shown.heightForWidth(shown.width())) << "the wrapped line is cut";
    EXPECT_GT(shown.height(), shown.fontMetrics().height()) << "the line does not wrap";
    for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows)) {
        const TImage& card = *form->CardImage(col, row);
        EXPECT_LE(card.Top() + card.Height(), shown.y()) << col << ',' << row;
    }

    EXPECT_TRUE(line().contains(QString::fromUtf8(row.toPlay))) << line().toStdString();

    findEveryPair();
    EXPECT_TRUE(line().startsWith(QString::fromUtf8(row.winner)) || line().startsWith(QString::fromUtf8(row.draw)))
        << line().toStdString();
    EXPECT_FALSE(line().contains(QString::fromUtf8(row.toPlay))) << line().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, NarrowLineTest,
                         testing::Values(NarrowLineRow{"czech", Language::Czech, "Hráč 4: 0", "Vítěz: ", "Remíza: ", "Na tahu"},
                                         NarrowLineRow{"english", Language::English, "Player 4: 0", "Winner: ", "Draw: ",
                                                       "to play"}),
                         [](const testing::TestParamInfo<NarrowLineRow>& info) { return std::string(info.param.name); });

TEST_F(PlayersTest, turnPassesOnAMismatchAndIsShownAndSaid)
{
    startFor(2);
    miss();
    EXPECT_EQ(line(), "Na tahu: Hráč 2 · Hráč 1: 0 · Hráč 2: 0");
    EXPECT_EQ(form->Announcements()->accessibleName(), "Karty otočeny zpět. Na tahu: Hráč 2");
    const QPoint found = findAPair();
    EXPECT_EQ(line(), "Na tahu: Hráč 2 · Hráč 1: 0 · Hráč 2: 1");
    EXPECT_EQ(form->Announcements()->accessibleName(), "Dvojice nalezena, Hráč 2");
    const TImage& card = *form->CardImage(found.x(), found.y());
    EXPECT_EQ(card.MarkText(), "2");
    EXPECT_TRUE(card.accessibleName().endsWith(", nalezená dvojice, Hráč 2")) << card.accessibleName().toStdString();
}

// The finder's mark is drawn over the card's picture: a frame in the player's colour and the number.
TEST_F(PlayersTest, foundCardIsFramedInTheFindersColour)
{
    startFor(2);
    click(1, 1);
    const QImage unmarked = form->CardImage(1, 1)->grab().toImage();
    click(partnerOf(1, 1).x(), partnerOf(1, 1).y());
    tick(form->Timer(GameTimer::PairCheck));
    const QImage marked = form->CardImage(1, 1)->grab().toImage();
    EXPECT_NE(marked, unmarked);
    EXPECT_EQ(form->CardImage(1, 1)->MarkText(), "1");
    choose(form->CommandItem(MenuCommand::NewGame));
    EXPECT_EQ(form->CardImage(1, 1)->MarkText(), "") << "a new deal clears the marks";
}

struct CommandRow {
    const char* name;
    QAction* (*item)(const TForm1& form);
};

class CommandsTest : public PlayersTest, public testing::WithParamInterface<CommandRow> {};

// "Nová" and a level deal for the same players, from player 1.
TEST_P(CommandsTest, keepThePlayersAndStartFromTheFirst)
{
    startFor(2);
    miss();
    findAPair();
    choose(GetParam().item(*form));
    EXPECT_EQ(line(), "Na tahu: Hráč 1 · Hráč 1: 0 · Hráč 2: 0");
    EXPECT_TRUE(form->PlayersItem(2)->isChecked());
    EXPECT_EQ(form->board().Attempts, 0);
}

const CommandRow kCommands[] = {
    {"newGame", [](const TForm1& form) { return form.CommandItem(MenuCommand::NewGame); }},
    {"level", [](const TForm1& form) { return form.LevelItem(VeryEasy); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, CommandsTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<CommandRow>& info) { return std::string(info.param.name); });

// Too few pictures for the level asked refuse the players' command as they refuse "Nová".
TEST_F(PlayersTest, refusedCommandChangesNothing)
{
    startFor(2);
    click(1, 1);
    choose(form->LevelItem(Easy));
    dialogs.messages.clear();
    choose(form->PlayersItem(4));
    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_TRUE(form->PlayersItem(2)->isChecked());
    EXPECT_EQ(form->board().PlayerCount, 2);
    EXPECT_EQ(form->board().TurnState, kFirstCardTurned);
    EXPECT_EQ(line(), "Na tahu: Hráč 1 · Hráč 1: 0 · Hráč 2: 0");
}

struct ResultRow {
    const char* name;
    const char* road; // "f" finds a pair, "m" misses
    const char* results;
};

class ResultsTest : public PlayersTest, public testing::WithParamInterface<ResultRow> {};

TEST_P(ResultsTest, nameTheWinnerOrADraw)
{
    startFor(2);
    for (const char step : std::string(GetParam().road)) {
        if (step == 'f')
            findAPair();
        else
            miss();
    }
    EXPECT_EQ(resultsShown(), GetParam().results);
}

const ResultRow kResults[] = {
    {"draw", "fffmfff", "Remíza: Hráč 1, Hráč 2\nHráč 1 – dvojice: 3, pokusy: 4\nHráč 2 – dvojice: 3, pokusy: 3"},
    {"firstWins", "ffmffmff", "Vítěz: Hráč 1\nHráč 1 – dvojice: 4, pokusy: 5\nHráč 2 – dvojice: 2, pokusy: 3"},
    {"secondWins", "mffffmff", "Vítěz: Hráč 2\nHráč 1 – dvojice: 2, pokusy: 3\nHráč 2 – dvojice: 4, pokusy: 5"},
};

INSTANTIATE_TEST_SUITE_P(Results, ResultsTest, testing::ValuesIn(kResults),
                         [](const testing::TestParamInfo<ResultRow>& info) { return std::string(info.param.name); });

// With one player the results are as they always were, even after a game of several.
TEST_F(PlayersTest, onePlayersResultsShowNoPlayers)
{
    // A best no game beats: the one player's results have no new best's row either.
    folder.writeBestResults("[BestResults]\nabeceda/0=1,0\n");
    startFor(2);
    const QSize alone = GameFixture::results->size();
    findEveryPair();
    resultsShown();
    ASSERT_GT(GameFixture::results->height(), alone.height());
    choose(form->PlayersItem(1));
    findEveryPair();
    EXPECT_EQ(resultsShown(), "");
    EXPECT_EQ(GameFixture::results->size(), alone) << "the dialog is back to its size for one player";
}

// Against the computer, chosen and played by the person's clicks; the computer's cards come on its timer.
class AgainstTheComputerTest : public PlayersTest {
protected:
    void startAgainstTheComputer()
    {
        folder.addSet("abeceda", 6);
        start();
        choose(form->ComputerItem());
    }
    int cardsFaceUp() const
    {
        int faceUp = 0;
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            faceUp += form->board().Cards[col][row].FaceUp ? 1 : 0;
        return faceUp;
    }
};

TEST_F(AgainstTheComputerTest, isChosenInTheMenuAndNamedOnTheLine)
{
    startAgainstTheComputer();
    EXPECT_TRUE(form->ComputerItem()->isChecked());
    EXPECT_TRUE(form->StrengthItem(ComputerStrength::Medium)->isChecked());
    EXPECT_EQ(line(), "Na tahu: Hráč 1 · Hráč 1: 0 · Počítač: 0");
    choose(form->StrengthItem(ComputerStrength::Strong));
    EXPECT_TRUE(form->StrengthItem(ComputerStrength::Strong)->isChecked());
    EXPECT_TRUE(form->ComputerItem()->isChecked());
    choose(form->PlayersItem(1));
    EXPECT_EQ(line(), "");
}

// In its turn a person's clicks change nothing and the cards say so; each tick of its timer turns a card,
// heard by a screen reader, and the game's own rhythm follows.
TEST_F(AgainstTheComputerTest, playsItsTurnWhileThePersonsClicksChangeNothing)
{
    startAgainstTheComputer();
    miss();
    EXPECT_EQ(line(), "Na tahu: počítač · Hráč 1: 0 · Počítač: 0");
    EXPECT_EQ(form->Announcements()->accessibleName(), "Karty otočeny zpět. Na tahu: počítač");
    EXPECT_EQ(static_cast<const QWidget*>(form->CardImage(1, 1))->cursor().shape(), Qt::WaitCursor);
    click(1, 1);
    EXPECT_EQ(cardsFaceUp(), 0);
    tick(form->Timer(GameTimer::ComputerMove));
    EXPECT_EQ(cardsFaceUp(), 1);
    EXPECT_TRUE(form->Announcements()->accessibleName().startsWith("Počítač otočil kartu "));
    tick(form->Timer(GameTimer::ComputerMove));
    EXPECT_EQ(cardsFaceUp(), 2);
    EXPECT_FALSE(form->Timer(GameTimer::ComputerMove).Enabled());
    EXPECT_TRUE(form->Timer(GameTimer::PairCheck).Enabled());
}

// In its turn the keys still move the frame, but neither Space nor Enter turns a card.
TEST_F(AgainstTheComputerTest, keysInItsTurnTurnNoCard)
{
    startAgainstTheComputer();
    miss();
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(cardsFaceUp(), 0);
    tick(form->Timer(GameTimer::ComputerMove));
    EXPECT_EQ(cardsFaceUp(), 1) << "the computer's own card still turns";
}

// A resize only moves the cards: the computer's first card stays up and its timer runs on to the second.
TEST_F(AgainstTheComputerTest, resizeInItsTurnKeepsItWhole)
{
    startAgainstTheComputer();
    miss();
    tick(form->Timer(GameTimer::ComputerMove));
    form->SetClientWidth(form->ClientWidth() + 100);
    form->SetClientHeight(form->ClientHeight() - 60);
    EXPECT_EQ(cardsFaceUp(), 1);
    EXPECT_EQ(form->board().TurnState, kFirstCardTurned);
    EXPECT_TRUE(form->Timer(GameTimer::ComputerMove).Enabled());
    tick(form->Timer(GameTimer::ComputerMove));
    EXPECT_EQ(cardsFaceUp(), 2);
    EXPECT_EQ(line(), "Na tahu: počítač · Hráč 1: 0 · Počítač: 0");
}

TEST_F(AgainstTheComputerTest, newGameStopsItsTurn)
{
    startAgainstTheComputer();
    miss();
    tick(form->Timer(GameTimer::ComputerMove));
    choose(form->CommandItem(MenuCommand::NewGame));
    EXPECT_FALSE(form->Timer(GameTimer::ComputerMove).Enabled());
    EXPECT_EQ(cardsFaceUp(), 0);
    EXPECT_EQ(line(), "Na tahu: Hráč 1 · Hráč 1: 0 · Počítač: 0");
    EXPECT_EQ(static_cast<const QWidget*>(form->CardImage(1, 1))->cursor().shape(), Qt::PointingHandCursor);
}

struct ComputerResultRow {
    const char* name;
    // Whether the person, in a turn with more than one pair left, finds one, from the pairs each has.
    bool (*findsAPair)(int persons, int computers);
    const char* winner;
};

class ComputerResultsTest : public AgainstTheComputerTest, public testing::WithParamInterface<ComputerResultRow> {
protected:
    struct Tally {
        int personsPairs = 0;
        int personsAttempts = 0;
        int computersPairs = 0;
        int computersAttempts = 0;
    };

    // Plays to the last pair: the person finds or misses as the row says (the last pair is always found),
    // and the computer's turns run on its timer and the game's rhythm.
    Tally playToTheEnd()
    {
        Tally tally;
        while (!form->game().AllPairsFound() && tally.personsAttempts + tally.computersAttempts < 100) {
            const int pairsBefore = pairsLeft();
            if (form->board().Player == form->board().Computer) {
                tick(form->Timer(GameTimer::ComputerMove));
                tick(form->Timer(GameTimer::ComputerMove));
                tick(form->Timer(GameTimer::PairCheck));
                tick(form->Timer(GameTimer::TurnBack));
                ++tally.computersAttempts;
                tally.computersPairs += pairsBefore - pairsLeft();
                continue;
            }
            ++tally.personsAttempts;
            if (pairsBefore == 1 || GetParam().findsAPair(tally.personsPairs, tally.computersPairs)) {
                findAPair();
                ++tally.personsPairs;
            } else {
                miss();
            }
        }
        return tally;
    }

    int pairsLeft() const { return cardsInPlay() / 2; }
    int cardsInPlay() const
    {
        int cards = 0;
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            cards += form->board().Cards[col][row].Id != kNone ? 1 : 0;
        return cards;
    }
    static QString winnerOf(const Tally& tally)
    {
        if (tally.personsPairs == tally.computersPairs)
            return QStringLiteral("Remíza: Hráč 1, Počítač");
        return tally.personsPairs > tally.computersPairs ? QStringLiteral("Vyhrál jsi!") : QStringLiteral("Vyhrál počítač");
    }
};

// The results say who won, or the draw, and both players' pairs and attempts. The computer's cards come
// from the program's generator, so each seed is a game of its own: the first whose end the row wants is
// the one judged, and a person who always finds or always misses gets it at the first.
TEST_P(ComputerResultsTest, nameWhoWonWithBothScores)
{
    folder.addSet("abeceda", 6);
    start();
    choose(form->StrengthItem(ComputerStrength::Strong));
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SetRandSeed(seed);
        choose(form->CommandItem(MenuCommand::NewGame));
        const Tally tally = playToTheEnd();
        ASSERT_TRUE(form->game().AllPairsFound()) << "the game did not end";
        if (winnerOf(tally) != GetParam().winner)
            continue;
        EXPECT_EQ(resultsShown(), QStringLiteral("%1\nHráč 1 – dvojice: %2, pokusy: %3\nPočítač – dvojice: %4, pokusy: %5")
                                      .arg(GetParam().winner)
                                      .arg(tally.personsPairs)
                                      .arg(tally.personsAttempts)
                                      .arg(tally.computersPairs)
                                      .arg(tally.computersAttempts));
        EXPECT_EQ(line().section(QStringLiteral(" · "), 0, 0), GetParam().winner) << "the players' line names the end too";
        return;
    }
    FAIL() << "no game of 50 ended as the row wants";
}

const ComputerResultRow kComputerResults[] = {
    {"personWins", [](int, int) { return true; }, "Vyhrál jsi!"},
    {"computerWins", [](int, int) { return false; }, "Vyhrál počítač"},
    {"draw", [](int persons, int computers) { return persons < computers; }, "Remíza: Hráč 1, Počítač"},
};

INSTANTIATE_TEST_SUITE_P(Results, ComputerResultsTest, testing::ValuesIn(kComputerResults),
                         [](const testing::TestParamInfo<ComputerResultRow>& info) { return std::string(info.param.name); });

} // namespace
