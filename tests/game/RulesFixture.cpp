// A game's session with a recording view, dealt from a set that exists only in the game's listing, or
// where the listing is the point from a folder of empty files named like pictures, played by roads of
// steps as a person plays them through the window.
#include "RulesFixture.h"

#include "Random.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 7;

// The pairs' names in the order faces are listed: "aAbB...".
std::string cardNamesInOrder()
{
    // One letter a pair holds only up to 26 pairs; past 'z' the names would no longer be letters.
    std::string names;
    for (int pair = 0; pair < kMaxPairs; ++pair) {
        names += static_cast<char>('a' + pair);
        names += static_cast<char>('A' + pair);
    }
    return names;
}

const std::map<std::string, LevelName> kLevelNames = {
    {"VeryEasy", VeryEasy}, {"Easy", Easy}, {"Medium", Medium}, {"Hard", Hard}, {"VeryHard", VeryHard},
};

// The number after the 'x' must run to the end of the token: "640x480" passes, "640x480a" stops
// short of the end and is refused. The size is written only on success.
bool isSize(const std::string& token, QSize& size)
{
    std::istringstream in(token);
    int width = 0;
    int height = 0;
    char times = 0;
    if (!(in >> width >> times >> height) || times != 'x' || !in.eof())
        return false;
    size = QSize(width, height);
    return true;
}

QStringList faceNames(int faces)
{
    QStringList names;
    for (int face = 1; face <= faces; ++face)
        names << QStringLiteral("face%1.jpg").arg(face, 2, 10, QLatin1Char('0'));
    return names;
}

} // namespace

// For 2 pairs the road is "a A 1 b B 1"; for none it is empty, and play then takes no step.
std::string FlawlessRoad(int pairs)
{
    std::string road;
    for (int pair = 0; pair < pairs; ++pair) {
        const char name = static_cast<char>('a' + pair);
        road += std::string(road.empty() ? "" : " ") + name + ' ' + static_cast<char>(name - 'a' + 'A') + " 1";
    }
    return road;
}

QString RulesFixture::makeSet(int faces, bool withBack)
{
    return listSet(faceNames(faces), withBack ? QStringLiteral("_o.jpg") : QString());
}

// The counter is shared with makeSetFolder, so no two sets of a test get the same number. The
// folder's text, closing slash included, is the key that listing looks up.
QString RulesFixture::listSet(const QStringList& faces, const QString& back)
{
    const QString folder = QStringLiteral("/nowhere/sada%1/").arg(++sets);
    listedSets[folder] = SetPictures{faces, back};
    return folder;
}

// Folders from makeSetFolder are not entered in listedSets, so they fall through to the real
// listing of the disk.
SetPictures RulesFixture::listing(const QString& setDir) const
{
    const auto listed = listedSets.find(setDir);
    return listed != listedSets.end() ? listed->second : ListSetFolder(setDir);
}

QString RulesFixture::makeSetFolder(int faces, const QStringList& otherFiles)
{
    const QString folder = dir.path() + QStringLiteral("/sada%1/").arg(++sets);
    EXPECT_TRUE(QDir().mkpath(folder));
    for (const QString& name : otherFiles + faceNames(faces)) {
        // Opening for writing creates the file, and leaving the loop body closes it, still empty.
        QFile file(folder + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    return folder;
}

void RulesFixture::start(int faces, LevelName level)
{
    // Seeding comes before the deal, which draws from this generator; the other way round, the
    // cards would depend on what was drawn earlier.
    generator.Seed(kSeed);
    session.AskLevel(level);
    ASSERT_TRUE(startWith(makeSet(faces))) << "the set has too few pictures for the level";
}

void RulesFixture::startPairs(int lines, LevelName level)
{
    // Each line adds two faces to the listing, so 3 lines make a set of 6 faces and 3 pairs, the
    // first being picture01.jpg with word01.jpg.
    std::vector<PicturePair> pairs;
    QStringList faces;
    for (int line = 1; line <= lines; ++line) {
        pairs.push_back({QStringLiteral("picture%1.jpg").arg(line, 2, 10, QLatin1Char('0')),
                         QStringLiteral("word%1.jpg").arg(line, 2, 10, QLatin1Char('0'))});
        faces << pairs.back().first << pairs.back().second;
    }
    generator.Seed(kSeed);
    session.AskLevel(level);
    ASSERT_TRUE(startWith(listSet(faces, QStringLiteral("_o.jpg")), PairFile{true, {}, pairs, {}}))
        << "the set has too few pairs for the level";
}

bool RulesFixture::startWith(const QString& setFolder, const PairFile& pairFile)
{
    return dealt(session.Start({QDir(setFolder).dirName(), setFolder, pairFile}));
}

bool RulesFixture::chooseSet(const QString& setFolder)
{
    return dealt(session.ChooseSet({QDir(setFolder).dirName(), setFolder, {}}));
}

bool RulesFixture::chooseLevel(LevelName level)
{
    return dealt(session.ChangeLevel(level));
}

bool RulesFixture::newGame()
{
    return dealt(session.NewGame());
}

bool RulesFixture::choosePlayers(int players)
{
    return dealt(session.ChangePlayers(players));
}

bool RulesFixture::playAgainstComputer(ComputerStrength strength)
{
    return dealt(session.PlayAgainstComputer(strength));
}

// Every command that may deal passes through here, so the letters follow the new board. After a
// command that did not deal, the letters of the earlier deal stay in force.
bool RulesFixture::dealt(const CommandReport& outcome)
{
    lastOutcome = outcome.kind;
    if (outcome.kind != CommandOutcome::Dealt)
        return false;
    nameCards();
    return true;
}

// Letters come from the Ids as dealt: the first card of Id 3 in the scan is 'c', the second 'C'. A
// letter then stays with its slot until the next deal, whatever happens on the board meanwhile.
void RulesFixture::nameCards()
{
    cards.clear();
    const Board& board = game.board();
    for (const Slot slot : GridScan(board.Cols, board.Rows)) {
        const int id = board.Cards[slot.col][slot.row].Id;
        if (id == kNone) {
            // try_emplace keeps an entry that is already there, so '.' stays with the first empty
            // slot of the scan.
            cards.try_emplace('.', slot);
            continue;
        }
        const char first = static_cast<char>('a' + id - 1);
        if (!cards.contains(first))
            cards[first] = slot;
        else
            cards[static_cast<char>('A' + id - 1)] = slot;
    }
    // Without an empty slot in the grid, the first one outside it.
    for (const Slot slot : GridScan(kMaxCols, kMaxRows)) {
        if (slot.col > board.Cols || slot.row > board.Rows)
            cards.try_emplace('.', slot);
    }
}

void RulesFixture::play(const std::string& road)
{
    std::istringstream in(road);
    std::string token;
    while (in >> token)
        step(token);
}

// Fixed words and ticks are tried before card letters. A letter that this deal did not give out
// matches nothing and fails the test as an unknown step, and so does "." when no slot is empty.
// "@1500" sets the clock rather than advancing it.
void RulesFixture::step(const std::string& token)
{
    QSize size;
    if (token == "1")
        tick(GameTimer::PairCheck);
    else if (token == "2")
        tick(GameTimer::TurnBack);
    else if (token == "3")
        tick(GameTimer::Blink);
    else if (token == "4")
        tick(GameTimer::ComputerMove);
    else if (token == "new")
        newGame();
    else if (token.starts_with("players"))
        choosePlayers(std::stoi(token.substr(std::string("players").size())));
    else if (kLevelNames.contains(token))
        chooseLevel(kLevelNames.at(token));
    else if (token.size() > 1 && token[0] == '@')
        clockMs = std::stoll(token.substr(1));
    else if (isSize(token, size)) {
        // The view must have its new size before the layout, which is given none and can learn it
        // only through ClientSize.
        view.clientSize = size;
        session.LayoutBoard();
    } else if (token.size() == 1 && cards.contains(token[0]))
        session.ClickCard(card(token[0]));
    else
        ADD_FAILURE() << "no such step: " << token;
}

// A timer that does not run does not tick.
void RulesFixture::tick(GameTimer timer)
{
    // The view's record of running timers decides. A tick that is skipped is no failure, so a road
    // may say "1 2" whether or not the turn-back was started.
    if (view.runs(timer))
        session.Tick(timer);
}

// Walks the names rather than the map, whose keys sort capitals before small letters; the answer
// thus reads "aAb", not "Aab". The '.' slot is never among them.
QString RulesFixture::cardsWhere(const std::function<bool(Slot)>& test) const
{
    static const std::string names = cardNamesInOrder();
    QString found;
    for (const char name : names) {
        const auto named = cards.find(name);
        if (named != cards.end() && test(named->second))
            found += QLatin1Char(name);
    }
    return found;
}

// Asks what the view was told, so a card counts until its back is shown or its slot cleared, even
// while ShowCard has hidden it.
QString RulesFixture::facesUp() const
{
    return cardsWhere([this](Slot slot) { return view.at(slot).side == RecordingView::Side::Face; });
}

// Reads the game's own state instead of the view's, so a test can tell the two apart when they
// differ.
QString RulesFixture::cardsFaceUpOnTheBoard() const
{
    return cardsWhere([this](Slot slot) { return game.board().Cards[slot.col][slot.row].FaceUp; });
}

QString RulesFixture::waitingCards() const
{
    return cardsWhere([this](Slot slot) { return view.at(slot).waiting; });
}
