// "Je málo obrázků" on each road that says it: the message stays the game's own, and under it how many
// pictures the set has and the level needs, the read-only pictures left out, and where the game then
// ends, that it ends now.
#include "TApplication.h"
#include "shell/Language.h"
#include "shell/Unit1.h"

#include "support/GameFixture.h"

#include <QFile>

#include <string>

namespace {

// NewGame and Players both start from a level already refused, and SetChosen and NoSuchSet differ
// only in the letter typed into the set list.
enum class Road { Start, StartWithReadOnly, Level, NewGame, Players, Hard, SetChosen, NoSuchSet };

struct RoadRow {
    const char* name;
    Road road;
    // The whole text expected under the message, in UTF-8; it is compared exactly, so a change of
    // wording or of a count's form fails the row.
    const char* informative;
    bool ends;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const RoadRow& row, std::ostream* out)
{
    *out << row.name;
}

class TooFewPicturesTest : public GameFixture, public testing::WithParamInterface<RoadRow> {
protected:
    // A set of so many faces, the last ones read-only.
    void addSet(const QString& name, int faces, int readOnly = 0)
    {
        const QString set = folder.addSet(name, faces);
        // With 8 faces and 3 read-only the loop covers face06.jpg to face08.jpg, leaving 5 that
        // count; with 0 it starts past the last face and touches none.
        for (int face = faces - readOnly + 1; face <= faces; ++face)
            QFile::setPermissions(set + QStringLiteral("face%1.jpg").arg(face, 2, 10, QLatin1Char('0')), QFile::ReadOwner);
    }

    // Each road must leave exactly one message recorded, because the test compares the whole
    // lists; any set-up step that also speaks has to be cleared on the way.
    void travel(Road road)
    {
        switch (road) {
        case Road::Start:
            addSet("abeceda", 5);
            start();
            return;
        case Road::StartWithReadOnly:
            addSet("abeceda", 8, 3);
            start();
            return;
        case Road::Level:
            // Six pictures are just enough for the opening level, so the start is silent and only
            // Easy, which needs 8, is refused.
            addSet("abeceda", 6);
            start();
            choose(form->LevelItem(Easy));
            return;
        case Road::NewGame:
        case Road::Players:
            addSet("abeceda", 6);
            start();
            choose(form->LevelItem(Easy));
            // The refused level has already recorded its message; without clearing both lists the
            // second command's message would be the second entry.
            dialogs.messages.clear();
            dialogs.informatives.clear();
            choose(road == Road::NewGame ? form->CommandItem(MenuCommand::NewGame) : form->PlayersItem(2));
            return;
        case Road::Hard:
            addSet("abeceda", 10);
            start();
            choose(form->LevelItem(Hard));
            return;
        case Road::SetChosen:
        case Road::NoSuchSet:
            addSet("abeceda", 6);
            // One picture short of the 6 needed, while "abeceda" has enough for a silent start.
            addSet("malo", 5);
            start();
            choose(form->CommandItem(MenuCommand::ChooseSet));
            // "m" begins "malo" alone, so one key chooses it; "x" begins neither set and is itself
            // reported as the name.
            type(road == Road::SetChosen ? QStringLiteral("m") : QStringLiteral("x"));
            return;
        }
    }
};

TEST_P(TooFewPicturesTest, saysWhyAndWhetherTheGameEnds)
{
    const RoadRow& row = GetParam();
    // Czech as the program speaks it, with the forms a count takes.
    const Translations czech = InstallTranslations(Language::Czech);
    travel(row.road);
    EXPECT_EQ(dialogs.messages, QStringList({"Je málo obrázků"}));
    EXPECT_EQ(dialogs.informatives, QStringList({QString::fromUtf8(row.informative)}));
    // The fixture's constructor replaces Application with a fresh one, so an end seen here comes
    // from this road and not from an earlier test.
    EXPECT_EQ(Application.Terminated(), row.ends);
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Roads, TooFewPicturesTest,
    testing::Values(
        RoadRow{"atStart", Road::Start, "Sada „abeceda“ má 5 obrázků. Obtížnost „Velmi lehká“ potřebuje 6 obrázků.", false},
        RoadRow{"atStartWithReadOnlyPictures", Road::StartWithReadOnly,
                "Sada „abeceda“ má 5 obrázků. Obtížnost „Velmi lehká“ potřebuje 6 obrázků. 3 obrázky jen pro čtení se "
                "nepočítají.",
                false},
        RoadRow{"level", Road::Level, "Sada „abeceda“ má 6 obrázků. Obtížnost „Lehká“ potřebuje 8 obrázků.", false},
        RoadRow{"newGameAfterARefusedLevel", Road::NewGame,
                "Sada „abeceda“ má 6 obrázků. Obtížnost „Lehká“ potřebuje 8 obrázků.", false},
        RoadRow{"playersAfterARefusedLevel", Road::Players,
                "Sada „abeceda“ má 6 obrázků. Obtížnost „Lehká“ potřebuje 8 obrázků.", false},
        RoadRow{"hardLevelEndsTheGame", Road::Hard,
                "Sada „abeceda“ má 10 obrázků. Obtížnost „Těžká“ potřebuje 12 obrázků. Hra teď skončí.", true},
        RoadRow{"setChosenEndsTheGame", Road::SetChosen,
                "Sada „malo“ má 5 obrázků. Obtížnost „Velmi lehká“ potřebuje 6 obrázků. Hra teď skončí.", true},
        RoadRow{"nameOfNoSetEndsTheGame", Road::NoSuchSet, "Žádná sada se nejmenuje „x“. Hra teď skončí.", true}),
    [](const testing::TestParamInfo<RoadRow>& info) { return std::string(info.param.name); });

} // namespace
