// The shelf of sets: the list's order, a set's folder, and the start set as the settings remember it.
#include "SetShelf.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral("/hra/");
const QString kOwnSets = QStringLiteral("/home/u/.local/share/zapamo/sady/");

SetShelf shelfOf(const RememberedChoice& remembered = {})
{
    const GameFolders folders{kProgram, QString(), kProgram + QStringLiteral("zapamo.ini"), QString()};
    // As listed: in name order, with the user's own "tvary" in place of the bundled one.
    const std::vector<PictureSet> listed = {{"abeceda", kProgram + "abeceda/"}, {"čísla", kProgram + "čísla/"},
                                            {"chrobáci", kOwnSets + "chrobáci/"}, {"Hrady", kProgram + "Hrady/"},
                                            {"tvary", kOwnSets + "tvary/"}, {"cesty", kProgram + "cesty/"}};
    return SetShelf(folders, listed, remembered);
}

// Czech order, case aside: "č" after "c", "ch" after "h".
TEST(SetShelf, keepsTheListsOrderAndEachSetsFolder)
{
    const SetShelf shelf = shelfOf();
    EXPECT_EQ(shelf.Names(), QStringList({"abeceda", "cesty", "čísla", "Hrady", "chrobáci", "tvary"}));
    EXPECT_EQ(shelf.FolderOf("chrobáci"), kOwnSets + "chrobáci/");
    EXPECT_EQ(shelf.FolderOf("zvířata"), kProgram + "zvířata/") << "an unlisted name lies beside the program";
    EXPECT_EQ(shelf.ListedName("HRADY"), "Hrady");
    EXPECT_EQ(shelf.ListedName("hrad"), "");
}

TEST(SetShelf, startsWhereTheSettingsRememberedTheSet)
{
    const struct {
        const char* name;
        RememberedChoice remembered;
        int index;
        QString folder;
    } cases[] = {
        {"nothing remembered", {}, -1, kProgram + "abeceda/"},
        {"a name still listed", {0, "tvary", {}}, 5, kOwnSets + "tvary/"},
        {"a name gone, its position kept", {3, "lodě", {}}, 3, kProgram + "Hrady/"},
        {"a position only, as older files keep it", {1, "", {}}, 1, kProgram + "cesty/"},
        {"a position past the list", {9, "", {}}, 9, kProgram + "abeceda/"},
    };
    for (const auto& c : cases) {
        const SetShelf shelf = shelfOf(c.remembered);
        EXPECT_EQ(shelf.StartIndex(), c.index) << c.name;
        EXPECT_EQ(shelf.StartFolder(), c.folder) << c.name;
    }
}

// The guess that lets the start set's back be read while the sets are listed is the start set the listed
// shelf settles on, or no guess at all.
TEST(SetShelf, likelyStartFolderIsTheListedShelfsStartOrNone)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/hra/");
    const QString own = dir.path() + QStringLiteral("/sady/");
    for (const QString& folder : {program + "abeceda", program + "tvary", own + "tvary", own + "chrobáci"})
        ASSERT_TRUE(QDir().mkpath(folder));
    const GameFolders folders{program, own, program + QStringLiteral("zapamo.ini"), QString()};
    const struct {
        const char* name;
        RememberedChoice remembered;
        QString likely;
    } cases[] = {
        {"nothing remembered", {}, program + "abeceda/"},
        {"a name in both places", {0, "tvary", {}}, own + "tvary/"},
        {"a name in the user's place alone", {0, "chrobáci", {}}, own + "chrobáci/"},
        {"a name gone", {1, "lodě", {}}, ""},
        {"a position only", {1, "", {}}, ""},
        {"a name with a slash", {-1, "../hra/abeceda", {}}, ""},
    };
    for (const auto& c : cases) {
        const QString likely = SetShelf::LikelyStartFolder(folders, c.remembered);
        EXPECT_EQ(likely, c.likely) << c.name;
        if (!likely.isEmpty()) {
            EXPECT_EQ(likely, SetShelf::Listed(folders, c.remembered).StartFolder()) << c.name;
        }
    }
}

} // namespace
