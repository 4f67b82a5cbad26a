// The sequence tester itself: rows read back as written, a seed replays exactly, shrinking keeps the failure,
// and its own reckoning of best results.
#include "sequence/BestReckoning.h"
#include "sequence/ChosenSteps.h"
#include "sequence/Shrinker.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Parsing and printing must undo each other: the row goes through ParseSteps, and StepsText has to
// give the same words in the same order.
TEST(SequenceText, everyStepReadsBackAsWritten)
{
    const QString text = QStringLiteral("Left F10 Return a A Card2,3 Board Corner Nov1 Velmitk1 Hra1 Nastaven1 Pick2 "
                                        "OK Picture Size640x480 Ti Ti2 Ti3 Release");
    const std::optional<Steps> steps = ParseSteps(text);
    // Stops the test when a word is not understood, as the lines below read the optional's value.
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->size(), 20u);
    // Counted from zero, step 10 is Hra1. Its word is built like Nov1 and Velmitk1, so its kind is
    // checked apart from the text.
    EXPECT_EQ(steps->at(10).kind, StepKind::Title);
    EXPECT_EQ(StepsText(*steps), text);
}

TEST(SequenceText, unknownWordIsNamed)
{
    QString bad;
    // The words on both sides are good ones, so bad has to name the word that fails, not the first
    // or the last.
    EXPECT_FALSE(ParseSteps(QStringLiteral("Left Card7,1 Right"), &bad));
    EXPECT_EQ(bad, "Card7,1");
}

TEST(SequenceText, worldReadsBackAsWritten)
{
    // Each row has three sets, so that the checks below can index them. A world of one player has
    // no players= word, and Text() must not add one.
    const struct {
        const char* text;
        bool x11;
        int players;
        std::size_t past;
    } worlds[] = {{"seed=42 abeceda:10 Abeceda:15 zadni:8:_O.JPG ini=1", false, 1, 0},
                  {"seed=42 x11 abeceda:10 Abeceda:15 zadni:8:_O.JPG ini=1", true, 1, 0},
                  {"seed=42 abeceda:10 Abeceda:15 zadni:8:_O.JPG ini=1 players=3", false, 3, 0},
                  {"seed=42 abeceda:10 slova:12/6:- zadni:8:_O.JPG", false, 1, 0},
                  {"seed=42 abeceda:10 Abeceda:15 zadni:8:_O.JPG best=Abeceda/0:6,0 best=zadni/4:45,3600", false, 1, 2},
                  {"seed=42 abeceda:10 Abeceda:15 zadni:8:_O.JPG ini=0 best=abeceda/2:11,1 oldbests", false, 1, 1}};
    for (const auto& [text, x11, players, past] : worlds) {
        const std::optional<World> world = World::Parse(QString::fromLatin1(text));
        ASSERT_TRUE(world) << text;
        EXPECT_EQ(world->sets.size(), 3u) << text;
        // In slova:12/6:- the 6 after the slash is pairLines and the dash means an empty back
        // name. Abeceda:15, without those parts, has 0 and a back name that is not empty.
        EXPECT_EQ(world->sets[1].pairLines, world->sets[1].name == "slova" ? 6 : 0) << text;
        EXPECT_EQ(world->sets[1].backName.isEmpty(), world->sets[1].name == "slova") << text;
        EXPECT_EQ(world->sets[2].backName, "_O.JPG") << text;
        EXPECT_EQ(world->x11, x11) << text;
        EXPECT_EQ(world->players, players) << text;
        EXPECT_EQ(world->past.size(), past) << text;
        EXPECT_EQ(world->Text(), QString::fromLatin1(text));
    }
}

// The failure needs "Vbr1" somewhere before "Return"; everything else goes.
TEST(Shrinking, keepsOnlyTheStepsTheFailureNeeds)
{
    const Steps steps = *ParseSteps(QStringLiteral("Ti Left Vbr1 Right Ti2 Down Return Up Ti3"));
    // Looks for Return only from where Vbr1 stands. In the full row they are at 8 and 28, so it
    // fails; with Return gone or before Vbr1, indexOf gives -1, which is not above list. The world
    // is ignored.
    const StillFails needsBoth = [](const World&, const Steps& candidate) {
        const QString text = StepsText(candidate);
        const qsizetype list = text.indexOf(QLatin1String("Vbr1"));
        return list >= 0 && text.indexOf(QLatin1String("Return"), list) > list;
    };
    const World world = *World::Parse(QStringLiteral("seed=1 abeceda:6 cisla:6 ini=1 best=cisla/1:8,0 oldbests"));
    const Shrunk shrunk = Shrink(world, steps, needsBoth, {1000, std::chrono::steady_clock::now() + std::chrono::minutes(1)});
    EXPECT_EQ(StepsText(shrunk.steps), "Vbr1 Return");
    EXPECT_EQ(shrunk.world.Text(), "seed=1 abeceda:6") << "sets and bests the failure does not need go";
}

// The tester's own comparison, and a results file read back as written; a line the tester never writes
// stays in sight, so that it can never compare equal.
TEST(BestReckoning, comparesAndReadsBackOnItsOwn)
{
    EXPECT_TRUE(IsNewBest({40, 600}, std::nullopt));
    // The first number decides: 8 beats 9 in spite of 90 against 30, and 10 loses in spite of 5.
    // The second counts only between equals, and an equal result is no new best.
    EXPECT_TRUE(IsNewBest({8, 90}, Best{9, 30}));
    EXPECT_FALSE(IsNewBest({10, 5}, Best{9, 30}));
    EXPECT_TRUE(IsNewBest({9, 29}, Best{9, 30}));
    EXPECT_FALSE(IsNewBest({9, 30}, Best{9, 30}));
    EXPECT_EQ(LevelOf(QSize(5, 5)), 3);
    // 6 by 4 has 24 cells, room for 12 pairs as 5 by 5 has, but it belongs to no level.
    EXPECT_EQ(LevelOf(QSize(6, 4)), std::nullopt);
    EXPECT_EQ(PairsAt(4), 15);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vysledky.ini"));
    EXPECT_EQ(ReadBests(path), std::nullopt) << "no file";
    const Bests bests = {{{"Abeceda", 0}, {6, 0}}, {{"Výlet do ZOO", 4}, {23, 3725}}};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; a line before the section\n" + BestsText(bests) + "rozbito\n");
    // Closing writes out what QFile still buffers, so that ReadBests sees the whole file.
    file.close();
    Bests withTheBadLine = bests;
    // The bad line comes back under level -1 with a default result, while the line before the
    // section leaves no entry.
    withTheBadLine[{"rozbito", -1}] = Best{};
    EXPECT_EQ(ReadBests(path), withTheBadLine);
}

// What a seed chose, replayed as a row, plays out the same: the same steps and the same end.
TEST(Replaying, aChosenRunPlaysTheSameAsItsRow)
{
    for (const std::uint32_t seed : {3u, 11u, 2024u}) {
        const World world = World::Random(seed);
        ChosenSteps chosen(seed, 80);
        const Outcome first = Play(world, chosen);
        // Plays the steps the first run recorded instead of choosing again from the seed.
        const Outcome again = Replay(world, first.played);
        EXPECT_EQ(StepsText(again.played), StepsText(first.played)) << seed;
        EXPECT_EQ(again.breach.has_value(), first.breach.has_value()) << seed;
        // A breach alone does not fail this test. One found in only one of the runs is already
        // reported above, so the rules are compared where both have one.
        if (first.breach && again.breach) {
            EXPECT_EQ(again.breach->rule, first.breach->rule) << seed;
        }
        EXPECT_EQ(again.programEnded, first.programEnded) << seed;
    }
}

} // namespace
