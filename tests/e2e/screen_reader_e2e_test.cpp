// The program heard through Debian's screen reader Orca, played with the keyboard alone as a blind
// player plays it: what Orca says at start-up, in the menus, in a message and in the dialogs, in Czech
// and in English.
#include "E2eTest.h"
#include "ScreenReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <array>
#include <iostream>
#include <optional>

namespace {

const QSize kPicture(64, 48);
const QColor kBack(0, 0, 0);
constexpr int kCols = 4;
constexpr int kRows = 3;
constexpr int kPairs = kCols * kRows / 2;
// Orca speaks within a second on a quiet machine; a busy one takes longer.
constexpr auto kHearing = 15s;
// The blink at the end of a game comes before the results.
constexpr auto kResultsHearing = 40s;
// Items of "Nastavení" below its first, "Velmi lehká": after the five levels and "Jeden hráč".
constexpr int kTwoPlayersItem = 6;
constexpr int kComputerItem = 9;

// The words Orca says for each part, anchored so that a longer name does not pass for a shorter one.
QRegularExpression said(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

const QRegularExpression kWindowTitle = said(QStringLiteral("^Zapamo - barvy\\b"));
// A face's name is its picture's file name.
const QRegularExpression kFaceName = said(QStringLiteral("\\bface(\\d\\d)\\b"));

// What Orca says of the program's own words in one language, and the LANG that asks for it.
struct Words {
    const char* name;
    QString lang;
    QString place; // of a card: %1 its column, %2 its row
    QString pairFound;
    QString turnedBack;
    QString attempts;
    // F10, Down, Down, Down, Down, Right, Down, Down, Down, Down, Right, Right: the menus' items one after another.
    QStringList menuWalk;
    QString aboutTitle;
    QString tooFew;
};

const QStringList kCzechMenus = {"Hra",     "Nová",  "Přidat sadu…", "Nejlepší výsledky", "Konec",      "Velmi lehká",
                                 "Lehká",   "Střední", "Těžká",      "Velmi těžká",       "Výběr",      "O programu"};
const Words kCzech{"czech", "cs_CZ.UTF-8", "%1 v řadě %2", "Dvojice nalezena", "Karty otočeny zpět", "Počet pokusů",
                   kCzechMenus, "O programu", "Je málo obrázků"};
const Words kNoLanguage{"noLanguage", "C", "%1 v řadě %2", "Dvojice nalezena", "Karty otočeny zpět", "Počet pokusů",
                        kCzechMenus, "O programu", "Je málo obrázků"};
const Words kEnglish{"english", "en_US.UTF-8", "%1 in row %2", "Pair found", "Cards turned back", "Attempts",
                     {"Game", "New", "Add a set…", "Best results", "Quit", "Very easy", "Easy", "Medium", "Hard", "Very hard",
                      "Choose set", "About"},
                     "About", "Too few pictures"};

// The words, anchored at the start of what Orca says and ending where no letter follows (a word boundary
// would need a letter before it, and "…" ends a menu item).
QRegularExpression saidFirst(const QString& words)
{
    return said(u'^' + QRegularExpression::escape(words) + QStringLiteral("(?!\\w)"));
}

class ScreenReaderE2e : public E2eTest {
protected:
    using Cell = QPoint; // column and row, from 1

    void SetUp() override
    {
        // Made before the X session, which copies the environment it sets for the program under test.
        reader = std::make_unique<ScreenReader>();
        E2eTest::SetUp();
        reader->start(*x);
    }

    void TearDown() override
    {
        if (HasFailure() && reader) {
            reader->keepRunFolder();
            const QStringList spoken = reader->spoken();
            std::cerr << (spoken.isEmpty() ? "Orca said nothing" : "Orca said:\n  ")
                      << spoken.join(QStringLiteral("\n  ")).toStdString()
                      << "\nits log: " << reader->logPath().toStdString() << '\n';
        }
        // The program goes before Orca, and Orca before the display.
        program.reset();
        reader.reset();
        E2eTest::TearDown();
    }

    // Starts a game of six coloured pairs and waits until Orca has read the main window's title.
    void startGame()
    {
        program->addColourSet(QStringLiteral("barvy"), FaceColours(pairFile ? 2 * kPairs : kPairs), kBack, kPicture);
        if (pairFile) {
            ASSERT_NO_FATAL_FAILURE(writePairFile());
        }
        program->writeSettings(settings);
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(reader->waitForSpeech(0, kWindowTitle, kHearing)) << "Orca did not read the window's title";
    }

    // Presses a key and returns what Orca says since then that matches, if it says it in time.
    std::optional<QString> pressAndHear(const QString& key, const QRegularExpression& heard,
                                        std::chrono::milliseconds timeout = kHearing)
    {
        sinceKey = reader->mark();
        x->key({key});
        return reader->waitForSpeech(sinceKey, heard, timeout);
    }

    // Opens "Nastavení" by the keys and chooses the players' item there, heard by its caption.
    void choosePlayers(int item, const QString& caption)
    {
        EXPECT_TRUE(pressAndHear(QStringLiteral("F10"), said(QStringLiteral("^Hra\\b")))) << heardSinceKey();
        EXPECT_TRUE(pressAndHear(QStringLiteral("Right"), said(QStringLiteral("^Velmi lehká\\b")))) << heardSinceKey();
        for (int step = 1; step < item; ++step)
            x->key({QStringLiteral("Down")});
        ASSERT_TRUE(pressAndHear(QStringLiteral("Down"), said(u'^' + caption + QStringLiteral("\\b")))) << heardSinceKey();
        x->key({QStringLiteral("Return")});
    }

    // Turns the pairs of cards side by side in the first row until two of them differ, hearing after each
    // pair who found it or, at last, that the turn passed.
    void missInTheFirstRow(const QRegularExpression& found, const QRegularExpression& passed)
    {
        const QRegularExpression outcome = said(found.pattern() + u'|' + passed.pattern());
        const QStringList roads[] = {{QStringLiteral("Home"), QStringLiteral("space"), QStringLiteral("Right")},
                                     {QStringLiteral("space"), QStringLiteral("Right")},
                                     {QStringLiteral("space"), QStringLiteral("Right")}};
        for (const QStringList& road : roads) {
            x->key(road);
            ASSERT_TRUE(pressAndHear(QStringLiteral("space"), kFaceName)) << heardSinceKey();
            const std::optional<QString> heard = reader->waitForSpeech(sinceKey, outcome, kHearing);
            ASSERT_TRUE(heard) << "who found the pair or whose turn it is was not heard: " << heardSinceKey();
            if (passed.match(*heard).hasMatch())
                return;
            x->key({QStringLiteral("Right")});
        }
        ADD_FAILURE() << "no mismatch in the first row";
    }

    // What Orca has said since the last key, for failure messages.
    std::string heardSinceKey() const
    {
        return reader->spokenSince(sinceKey).join(QStringLiteral(" | ")).toStdString();
    }

    // Line n of the pair file pairs face n with face n + kPairs.
    void writePairFile() const
    {
        QFile file(program->folder() + QStringLiteral("barvy/dvojice.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int line = 1; line <= kPairs; ++line)
            file.write(QStringLiteral("face%1.jpg = face%2.jpg\n")
                           .arg(line, 2, 10, QLatin1Char('0'))
                           .arg(line + kPairs, 2, 10, QLatin1Char('0'))
                           .toUtf8());
    }

    std::unique_ptr<ScreenReader> reader;
    SpeechMark sinceKey = 0;
    bool pairFile = false;
    QByteArray settings = "[Form1]\nCB=0\n";
};

// The list of sets is heard by its name, whatever set it shows, and a set chosen from it is named.
TEST_F(ScreenReaderE2e, setListIsHeardByNameAndTheChosenSetIsSaid)
{
    program->addColourSet(QStringLiteral("tvary"), FaceColours(kPairs), kBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(startGame());
    // Each key waits for what Orca says, as a listener does: the accessibility bridge hands a key to the
    // widget that had the keys when the key came, and a key typed before the last one is handled may go
    // to a menu already closed.
    ASSERT_TRUE(pressAndHear(QStringLiteral("F10"), said(QStringLiteral("\\bHra\\b")))) << heardSinceKey();
    ASSERT_TRUE(pressAndHear(QStringLiteral("Right"), said(QStringLiteral("\\bVelmi lehká\\b")))) << heardSinceKey();
    ASSERT_TRUE(pressAndHear(QStringLiteral("Right"), said(QStringLiteral("\\bVýběr\\b")))) << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Return"), said(QStringLiteral("^Sada obrázků editable combo box\\b"))))
        << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("t"), said(QStringLiteral("\\bSada obrázků: tvary\\b")))) << heardSinceKey();
    ASSERT_RUNNING();
}

// A whole game by ear: the player knows a card only from what Orca says when the card is framed or
// turned, and how each turn came out only from what Orca says after it.
class ScreenReaderGameByEar : public ScreenReaderE2e {
protected:
    static constexpr int kUnknown = -1;

    // Moves the frame one step at a time; each step must name the framed place and, while that card lies
    // face down, never its face.
    void frame(Cell cell)
    {
        while (framed != cell) {
            const QString key = step(cell);
            const QRegularExpression place =
                said(QStringLiteral("\\b%1\\b").arg(words.place.arg(framed.x()).arg(framed.y())));
            const std::optional<QString> heard = pressAndHear(key, place);
            ASSERT_TRUE(heard) << key.toStdString() << " to " << framed.x() << ',' << framed.y()
                               << " did not say the place: " << heardSinceKey();
            if (!faceUp(framed)) {
                EXPECT_FALSE(kFaceName.match(*heard).hasMatch())
                    << "a face-down card told its picture: " << heard->toStdString();
            }
        }
    }

    // The arrow key that takes the frame one step nearer the cell, with the frame moved on.
    QString step(Cell cell)
    {
        if (framed.x() != cell.x()) {
            const bool right = framed.x() < cell.x();
            framed.rx() += right ? 1 : -1;
            return right ? QStringLiteral("Right") : QStringLiteral("Left");
        }
        const bool down = framed.y() < cell.y();
        framed.ry() += down ? 1 : -1;
        return down ? QStringLiteral("Down") : QStringLiteral("Up");
    }

    // Frames the card, turns it with Space and returns the face Orca says, remembering it.
    int turn(Cell cell)
    {
        frame(cell);
        if (HasFatalFailure())
            return kUnknown;
        const std::optional<QString> heard = pressAndHear(QStringLiteral("space"), kFaceName);
        EXPECT_TRUE(heard) << "turning " << cell.x() << ',' << cell.y()
                           << " did not say its face: " << heardSinceKey();
        if (!heard)
            return kUnknown;
        lastFaceHeard = kFaceName.match(*heard).captured(1).toInt();
        // In a pair file's set a card is known by its line.
        knownAs(cell) = (lastFaceHeard - 1) % kPairs;
        return knownAs(cell);
    }

    int& knownAs(Cell cell) { return known[cell.x()][cell.y()]; }
    bool& isFound(Cell cell) { return found[cell.x()][cell.y()]; }
    bool faceUp(Cell cell) { return isFound(cell) || cell == turnedFirst; }

    // An unfound card other than the given one, heard to show the face, or else not heard yet.
    std::optional<Cell> pick(int face, Cell other)
    {
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kCols; ++col)
                if (const Cell cell(col, row); !isFound(cell) && cell != other && knownAs(cell) == face)
                    return cell;
        return std::nullopt;
    }

    // One of a pair already heard, or else a card not heard yet.
    std::optional<Cell> nextFirstCard()
    {
        for (int face = 0; face < kPairs; ++face)
            if (const auto a = pick(face, Cell()); a && pick(face, *a))
                return a;
        return pick(kUnknown, Cell());
    }

    // Turns a first card and its partner, or a card not heard yet, and waits until the pair is judged.
    void playTurn()
    {
        const std::optional<Cell> first = nextFirstCard();
        ASSERT_TRUE(first) << "no card left to turn with " << pairsFound << " pairs found";
        const int firstFace = turn(*first);
        ASSERT_NE(firstFace, kUnknown);
        const int firstHeard = lastFaceHeard;
        turnedFirst = *first;
        std::optional<Cell> second = pick(firstFace, *first);
        if (!second)
            second = pick(kUnknown, *first);
        ASSERT_TRUE(second) << "no partner left for face " << firstFace;
        const int secondFace = turn(*second);
        turnedFirst.reset();
        ASSERT_NE(secondFace, kUnknown);
        ++attempts;
        // How the turn came out is heard once the pair is judged: found, or both cards turned back.
        const bool pair = firstFace == secondFace;
        const QRegularExpression outcome =
            said(QStringLiteral("\\b%1\\b").arg(pair ? words.pairFound : words.turnedBack));
        ASSERT_TRUE(reader->waitForSpeech(sinceKey, outcome, kHearing))
            << "the outcome of the turn was not heard: " << heardSinceKey();
        if (pair) {
            isFound(*first) = isFound(*second) = true;
            ++pairsFound;
            pairsOfTwoNames += firstHeard != lastFaceHeard ? 1 : 0;
        }
    }

    // Plays every pair by ear and returns the attempts the results are heard to say, if they are.
    std::optional<int> playToTheResults()
    {
        while (pairsFound < kPairs) {
            EXPECT_LT(attempts, 30) << "the game does not end";
            if (attempts >= 30)
                return std::nullopt;
            playTurn();
            if (HasFatalFailure())
                return std::nullopt;
        }
        // The results may come in one utterance or in several: they are read together.
        const SpeechMark sinceLastPair = sinceKey;
        const QRegularExpression results = said(QStringLiteral("%1\\W*(\\d+)").arg(words.attempts));
        std::optional<int> attemptsHeard;
        PollUntil(
            [&] {
                const QRegularExpressionMatch heard = results.match(reader->spokenSince(sinceLastPair).join(u' '));
                if (heard.hasMatch())
                    attemptsHeard = heard.captured(1).toInt();
                return attemptsHeard.has_value();
            },
            kResultsHearing);
        EXPECT_TRUE(attemptsHeard) << "the results were not read: "
                                   << reader->spokenSince(sinceLastPair).join(QStringLiteral(" | ")).toStdString();
        return attemptsHeard;
    }

    Words words = kNoLanguage;
    Cell framed{1, 1};
    std::optional<Cell> turnedFirst;
    int attempts = 0;
    int pairsFound = 0;
    // Pairs whose two cards were heard by two different names.
    int pairsOfTwoNames = 0;
    int lastFaceHeard = 0;

private:
    std::array<std::array<int, kRows + 1>, kCols + 1> known = [] {
        std::array<std::array<int, kRows + 1>, kCols + 1> all{};
        for (auto& column : all)
            column.fill(kUnknown);
        return all;
    }();
    std::array<std::array<bool, kRows + 1>, kCols + 1> found{};
};

TEST_F(ScreenReaderE2e, startUpReadsTheTitleAndAMessageIsReadWhole)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_RUNNING();

    // Lehká needs eight pictures and the set has six: a message says so, and the game goes on.
    EXPECT_TRUE(pressAndHear(QStringLiteral("F10"), said(QStringLiteral("^Hra\\b"))))
        << "F10 did not open Hra: " << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Right"), said(QStringLiteral("^Velmi lehká\\b"))))
        << "Right did not open Nastavení: " << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Down"), said(QStringLiteral("^Lehká\\b"))))
        << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Return"), said(QStringLiteral("^Je málo obrázků\\b"))))
        << "the message was not read: " << heardSinceKey();
    EXPECT_TRUE(reader->waitForSpeech(sinceKey, said(QStringLiteral("^OK push button\\b")), kHearing))
        << "the message's OK was not read: " << heardSinceKey();

    EXPECT_TRUE(pressAndHear(QStringLiteral("Return"), kWindowTitle))
        << "closing the message did not go back to the main window: " << heardSinceKey();
    ASSERT_RUNNING();
}

TEST_F(ScreenReaderE2e, menuBarAndTheAboutDialogAreHeard)
{
    ASSERT_NO_FATAL_FAILURE(startGame());

    EXPECT_TRUE(pressAndHear(QStringLiteral("F10"), said(QStringLiteral("^Hra\\b")))) << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Down"), said(QStringLiteral("^Nová\\b")))) << heardSinceKey();
    // Right opens the next menu at its first item, and goes on over the bar's commands.
    EXPECT_TRUE(pressAndHear(QStringLiteral("Right"), said(QStringLiteral("^Velmi lehká\\b")))) << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Right"), said(QStringLiteral("^Výběr\\b")))) << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Right"), said(QStringLiteral("^O programu\\b")))) << heardSinceKey();
    EXPECT_TRUE(pressAndHear(QStringLiteral("Return"), said(QStringLiteral("^O programu\\b"))))
        << "the about dialog's title was not read: " << heardSinceKey();
    EXPECT_TRUE(reader->waitForSpeech(sinceKey, said(QStringLiteral("^OK push button\\b")), kHearing))
        << "the about dialog's OK was not read: " << heardSinceKey();
    ASSERT_NO_THROW(x->waitForWindow(program->pid(), QStringLiteral("^O programu$")));

    EXPECT_TRUE(pressAndHear(QStringLiteral("Return"), kWindowTitle))
        << "closing the dialog did not go back to the main window: " << heardSinceKey();
    ASSERT_RUNNING();
}

// Two players by ear: the players' item is heard in "Nastavení", and once two cards are judged, who found
// the pair or whose turn it is now.
TEST_F(ScreenReaderE2e, twoPlayersHearWhoseTurnItIs)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(choosePlayers(kTwoPlayersItem, QStringLiteral("Dva hráči")));
    ASSERT_NO_FATAL_FAILURE(missInTheFirstRow(said(QStringLiteral("\\bDvojice nalezena, Hráč 1\\b")),
                                              said(QStringLiteral("\\bKarty otočeny zpět\\W+Na tahu\\W+Hráč 2\\b"))));
    ASSERT_RUNNING();
}

// Against the computer by ear: its item is heard in "Nastavení"; once the person's mismatch passes the
// turn, each card the computer turns is heard by its place and face, and then how its turn came out.
TEST_F(ScreenReaderE2e, theComputersCardsAndTurnAreHeard)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(choosePlayers(kComputerItem, QStringLiteral("Proti počítači")));
    ASSERT_NO_FATAL_FAILURE(missInTheFirstRow(said(QStringLiteral("\\bDvojice nalezena, Hráč 1\\b")),
                                              said(QStringLiteral("\\bKarty otočeny zpět\\W+Na tahu\\W+počítač\\b"))));
    const SpeechMark sincePassed = sinceKey;
    const QRegularExpression turned = said(QStringLiteral("\\bPočítač otočil kartu (\\d) v řadě (\\d)\\W+face\\d\\d\\b"));
    QSet<QString> places;
    PollUntil(
        [&] {
            for (const QString& utterance : reader->spokenSince(sincePassed))
                for (const QRegularExpressionMatch& card : turned.globalMatch(utterance))
                    places.insert(card.captured(1) + u',' + card.captured(2));
            return places.size() >= 2;
        },
        kHearing);
    EXPECT_EQ(places.size(), 2) << "the computer's two cards were not heard: " << heardSinceKey();
    const QRegularExpression outcome =
        said(QStringLiteral("\\bDvojice nalezena, počítač\\b|\\bKarty otočeny zpět\\W+Na tahu\\W+Hráč 1\\b"));
    EXPECT_TRUE(reader->waitForSpeech(sincePassed, outcome, kHearing))
        << "how the computer's turn came out was not heard: " << heardSinceKey();
    ASSERT_RUNNING();
}

// With one switch each stop is heard once as the frame comes to it, and a press is heard by what it did,
// then the stop the scan starts again at.
TEST_F(ScreenReaderE2e, oneSwitchHearsEachStopOnceThenWhatAPressDid)
{
    settings = "[Form1]\nCB=0\nOneSwitch=1\n";
    ASSERT_NO_FATAL_FAILURE(startGame());
    const SpeechMark sinceStart = reader->mark();
    const QRegularExpression stop = said(QStringLiteral("\\b(Řada \\d|Karta \\d v řadě \\d)\\W*$"));
    ASSERT_TRUE(reader->waitForSpeech(sinceStart, said(QStringLiteral("\\bŘada 3\\b")), kHearing))
        << "the rows were not heard: " << reader->spokenSince(sinceStart).join(QStringLiteral(" | ")).toStdString();
    sinceKey = reader->mark();
    ASSERT_TRUE(reader->waitForSpeech(sinceKey, said(QStringLiteral("\\bŘada 2\\b")), kHearing)) << heardSinceKey();
    ASSERT_TRUE(pressAndHear(QStringLiteral("space"), said(QStringLiteral("\\bKarta 1 v řadě 2\\W*$")))) << heardSinceKey();
    // A deliberate second press, after the time a tremor would take.
    QThread::msleep(700);
    EXPECT_TRUE(pressAndHear(QStringLiteral("space"), said(QStringLiteral("\\bKarta 1 v řadě 2: face\\d\\d\\W+Řada 1\\b"))))
        << "the turned card and the stop after it were not heard: " << heardSinceKey();
    QStringList stops;
    for (const QString& utterance : reader->spokenSince(sinceStart))
        if (const QRegularExpressionMatch heard = stop.match(utterance); heard.hasMatch())
            stops.append(heard.captured(1));
    for (qsizetype next = 1; next < stops.size(); ++next)
        EXPECT_NE(stops[next], stops[next - 1]) << "a stop was heard twice: " << stops.join(QStringLiteral(" | ")).toStdString();
    ASSERT_RUNNING();
}

TEST_F(ScreenReaderGameByEar, keyOnlyGameIsHeardCardByCardAndTheResultsAreRead)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const SpeechMark sinceStart = reader->mark();
    const std::optional<int> attemptsHeard = playToTheResults();
    ASSERT_FALSE(HasFatalFailure());
    // The board's size is said when the board comes into view, not again with every turn.
    EXPECT_LE(reader->spokenSince(sinceStart).join(u'|').count(QStringLiteral("4 × 3")), 1);
    ASSERT_TRUE(attemptsHeard);
    EXPECT_EQ(*attemptsHeard, attempts);
    ASSERT_RUNNING();
}

// A pair file's set by ear: each card of a pair says its own picture's name, and the two make a pair.
TEST_F(ScreenReaderGameByEar, pairFileSetIsHeardByBothNamesOfEachPair)
{
    pairFile = true;
    ASSERT_NO_FATAL_FAILURE(startGame());
    const std::optional<int> attemptsHeard = playToTheResults();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(pairsOfTwoNames, kPairs) << "a pair was not heard as its two pictures";
    ASSERT_TRUE(attemptsHeard);
    EXPECT_EQ(*attemptsHeard, attempts);
    ASSERT_RUNNING();
}

// One whole road in the language the desktop asks for: the menu tree item by item, the about dialog,
// the message of too few pictures, and a game by ear to its results.
class ScreenReaderLanguage : public ScreenReaderGameByEar, public testing::WithParamInterface<Words> {
protected:
    ScreenReaderLanguage() { words = GetParam(); }

    void hearKey(const QString& key, const QString& heard, const char* what)
    {
        EXPECT_TRUE(pressAndHear(key, saidFirst(heard)))
            << key.toStdString() << " did not say " << what << " \"" << heard.toStdString() << "\": " << heardSinceKey();
    }
};

TEST_P(ScreenReaderLanguage, menusDialogsMessagesAndAWholeGameAreHeardInTheLanguage)
{
    program->setLanguage(words.lang);
    ASSERT_NO_FATAL_FAILURE(startGame());

    const QStringList keys = {"F10",  "Down", "Down", "Down", "Down",  "Right",
                              "Down", "Down", "Down", "Down", "Right", "Right"};
    for (qsizetype n = 0; n < keys.size(); ++n)
        hearKey(keys[n], words.menuWalk[n], "the menu item");
    hearKey(QStringLiteral("Return"), words.aboutTitle, "the about dialog's title");
    EXPECT_TRUE(pressAndHear(QStringLiteral("Return"), kWindowTitle)) << heardSinceKey();

    // Lehká needs eight pictures and the set has six.
    hearKey(QStringLiteral("F10"), words.menuWalk[0], "the first menu");
    hearKey(QStringLiteral("Right"), words.menuWalk[5], "the first level");
    hearKey(QStringLiteral("Down"), words.menuWalk[6], "the second level");
    hearKey(QStringLiteral("Return"), words.tooFew, "the message");
    EXPECT_TRUE(pressAndHear(QStringLiteral("Return"), kWindowTitle)) << heardSinceKey();
    ASSERT_RUNNING();

    const std::optional<int> attemptsHeard = playToTheResults();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(attemptsHeard);
    EXPECT_EQ(*attemptsHeard, attempts);
    ASSERT_RUNNING();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenReaderLanguage, testing::Values(kEnglish, kCzech, kNoLanguage),
                         [](const testing::TestParamInfo<Words>& info) { return std::string(info.param.name); });

} // namespace
