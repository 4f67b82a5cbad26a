// Sets with a pair file: each pair is dealt as its line's two pictures, two cards match by their line
// and never by their pictures, and the rest of the game plays as for any set.
#include "RulesFixture.h"

#include <QFileInfo>

#include <map>

namespace {

class PairSets : public RulesFixture {
protected:
    // The file name of a named card's picture, without the folder.
    QString pictureOf(char name) const
    {
        const Slot slot = card(name);
        return QFileInfo(game.board().Cards[slot.col][slot.row].FileName).fileName();
    }
};

class PairSetsAtEveryLevel : public PairSets, public testing::WithParamInterface<LevelName> {};

// Every line drawn lies on the board once as its picture and once as its word, whatever the level.
TEST_P(PairSetsAtEveryLevel, dealEachPairAsItsLinesTwoPictures)
{
    startPairs(15, GetParam());
    std::map<int, QStringList> picturesOfPair;
    for (const auto [col, row] : GridScan(game.board().Cols, game.board().Rows)) {
        const TCard& card = game.board().Cards[col][row];
        if (card.Id != kNone)
            picturesOfPair[card.Id] << QFileInfo(card.FileName).fileName();
    }
    ASSERT_EQ(static_cast<int>(picturesOfPair.size()), game.board().CardCount / 2);
    for (auto& [pair, pictures] : picturesOfPair) {
        pictures.sort();
        const QString line = QString::number(game.board().Pairs[pair]).rightJustified(2, u'0');
        EXPECT_EQ(pictures, QStringList({"picture" + line + ".jpg", "word" + line + ".jpg"})) << "pair " << pair;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PairSetsAtEveryLevel, testing::Values(VeryEasy, Easy, Medium, Hard, VeryHard),
                         [](const testing::TestParamInfo<LevelName>& info) { return "level" + std::to_string(info.param); });

struct PairRoadRow {
    const char* name;
    int players;
    const char* road;
    const char* facesUp;
    int attempts;
    int player; // whose turn it is at the end
};

void PrintTo(const PairRoadRow& row, std::ostream* out)
{
    *out << row.players << " players: " << row.road;
}

class PairSetRoads : public PairSets, public testing::WithParamInterface<PairRoadRow> {};

// Cards "a" and "A" are the two pictures of one line; "b" is a card of another line.
TEST_P(PairSetRoads, judgeTwoCardsByTheirLine)
{
    const PairRoadRow& row = GetParam();
    startPairs(6);
    if (row.players > 1) {
        ASSERT_TRUE(choosePlayers(row.players));
    }
    ASSERT_NE(pictureOf('a'), pictureOf('A'));
    play(row.road);
    EXPECT_EQ(facesUp(), row.facesUp);
    EXPECT_EQ(game.board().Attempts, row.attempts);
    EXPECT_EQ(game.board().Player, row.player);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PairSetRoads,
    testing::Values(PairRoadRow{"theTwoPicturesOfALineArePair", 1, "a A 1", "aA", 1, 1},
                    PairRoadRow{"theWordFirstIsAPairToo", 1, "A a 1", "aA", 1, 1},
                    PairRoadRow{"picturesOfDifferentLinesAreShownThenTurnedBack", 1, "a b 1", "ab", 1, 1},
                    PairRoadRow{"aMismatchTurnedBackShowsNothing", 1, "a B 1 2", "", 1, 1},
                    PairRoadRow{"aFoundLineStaysUpAfterAMismatch", 1, "a A 1 b c 1 2", "aA", 2, 1},
                    PairRoadRow{"aFoundLineKeepsThePlayersTurn", 2, "a A 1 b B 1", "aAbB", 2, 1},
                    PairRoadRow{"aMismatchPassesTheTurn", 2, "a b 1 2", "", 1, 2},
                    PairRoadRow{"theNextPlayerFindsALine", 3, "a b 1 2 c C 1", "cC", 2, 2}),
    [](const testing::TestParamInfo<PairRoadRow>& info) { return std::string(info.param.name); });

TEST_F(PairSets, aGameOfLinesPlaysToItsResults)
{
    startPairs(6);
    play(FlawlessRoad(6) + " 3 3 3 3 3 3");
    EXPECT_TRUE(game.board().Over);
    ASSERT_EQ(view.results.size(), 1u);
    EXPECT_EQ(view.results.front().attempts, 6);
}

// The set's pictures are its lines: more faces than lines do not make a level playable.
TEST_F(PairSets, countTheLinesNotTheFaces)
{
    startPairs(6);
    EXPECT_FALSE(chooseLevel(Easy));
    EXPECT_TRUE(chooseLevel(VeryEasy));
}

TEST_F(PairSets, aSetWithoutAPairFileAfterOneDealsEachFaceTwice)
{
    startPairs(6);
    ASSERT_TRUE(chooseSet(makeSet(6)));
    EXPECT_EQ(pictureOf('a'), pictureOf('A'));
    EXPECT_TRUE(game.board().PairLines.empty());
}

// Without a back picture the board has no back file, and the window is still told to show each back.
TEST_F(PairSets, aSetWithoutABackShowsBacksAllTheSame)
{
    ASSERT_TRUE(startWith(makeSet(6, false)));
    EXPECT_TRUE(game.board().BackFile.isEmpty());
    play("a b 1 2");
    EXPECT_EQ(view.at(card('a')).side, RecordingView::Side::Back);
    EXPECT_EQ(view.at(card('b')).side, RecordingView::Side::Back);
}

} // namespace
