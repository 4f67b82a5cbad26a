// The two layouts: a program folder the user may write keeps everything beside the program; any other
// sends the user's own sets and settings to the XDG folders, named by the variables or under HOME.
#include "BestResults.h"
#include "GameFolders.h"
#include "Settings.h"

#include "support/ProgramFolder.h"
#include "support/UserHome.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The owner can still list and enter such a folder but cannot create anything in it.
constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions kWritableFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Masking with 07777 drops the file type, so a folder whose st_mode is 040700 gives 0700. A path
// that stat cannot find gives 0, so a missing folder fails a comparison with 0700.
mode_t modeOf(const QString& path)
{
    // The word struct is needed here because stat is also the name of the function called below.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The layout is decided by the effective user's right to write, whoever owns the folder.
GameFolders foldersForReadOnly(const ProgramFolder& program, GameFolders (*decide)(const QString&) = FoldersFor)
{
    QFile::setPermissions(program.path(), kReadOnlyFolder);
    // Mode bits do not stop root, so the guard has to be in force before decide looks at the
    // folder.
    const WithoutWriteOverride permissionsBind;
    // The result is held so that the folder can be made writable again before returning; the table
    // of cases uses the same program folder in each round.
    GameFolders folders = decide(program.path());
    QFile::setPermissions(program.path(), kWritableFolder);
    return folders;
}

TEST(GameFolders, writableProgramFolderKeepsEverythingBesideTheProgram)
{
    const ProgramFolder program;
    // The XDG variables are named here, yet the paths must still lie beside the program: a
    // writable program folder outweighs them.
    const UserHome home(UserHome::Xdg::Named);
    const GameFolders folders = FoldersFor(program.path());
    EXPECT_TRUE(folders.Portable());
    EXPECT_EQ(folders.SetPlaces(), QStringList({program.path()}));
    EXPECT_EQ(folders.settingsPath, program.settingsPath());
    EXPECT_EQ(folders.bestResultsPath, program.bestResultsPath());
}

TEST(GameFolders, programFolderTheUserMayNotWriteSendsTheUsersDataToTheXdgFolders)
{
    const ProgramFolder program;
    const struct {
        const char* name;
        UserHome::Xdg xdg;
        const char* dataHome; // relative to the home; nullptr leaves the variable as the home set it
        const char* configHome;
        const char* stateHome;
    } cases[] = {
        {"named", UserHome::Xdg::Named, nullptr, nullptr, nullptr},
        {"defaults under HOME", UserHome::Xdg::Defaults, nullptr, nullptr, nullptr},
        {"relative paths are ignored", UserHome::Xdg::Defaults, "data", "config", "state"},
    };
    for (const auto& c : cases) {
        const UserHome home(c.xdg);
        // A row gives all three variables or none, as dataHome alone is tested. They are set after
        // the home is made, because the home sets them too.
        if (c.dataHome) {
            qputenv("XDG_DATA_HOME", c.dataHome);
            qputenv("XDG_CONFIG_HOME", c.configHome);
            qputenv("XDG_STATE_HOME", c.stateHome);
        }
        const GameFolders folders = foldersForReadOnly(program);
        EXPECT_FALSE(folders.Portable()) << c.name;
        // The order counts: the program's own sets come first, then the user's.
        EXPECT_EQ(folders.SetPlaces(), QStringList({program.path(), home.setFolder()})) << c.name;
        EXPECT_EQ(folders.settingsPath, home.settingsPath()) << c.name;
        EXPECT_EQ(folders.bestResultsPath, home.bestResultsPath()) << c.name;
    }
}

TEST(GameFolders, installedGameMakesItsPrivateSetFolderWhenSetUpAndItsOtherFoldersWithTheirFirstSave)
{
    const ProgramFolder program;
    const UserHome home(UserHome::Xdg::Named);
    const GameFolders folders = foldersForReadOnly(program, SetUpFolders);
    EXPECT_EQ(modeOf(home.setFolder()), 0700u);
    // This has to be asked before the first save, which makes the folder.
    EXPECT_FALSE(QFileInfo::exists(home.configFolder()));

    SaveRememberedSet(folders, 2);
    EXPECT_EQ(modeOf(home.configFolder()), 0700u);
    EXPECT_EQ(ReadRememberedChoice(home.settingsPath()).index, 2);

    // Saving the set choice must not have made the state folder; that is left to the first best
    // result.
    EXPECT_FALSE(QFileInfo::exists(home.stateFolder()));
    SaveBestResult(folders, {"abeceda", 0}, {6, 30});
    EXPECT_EQ(modeOf(home.stateFolder()), 0700u);
    EXPECT_EQ(ReadBestResults(home.bestResultsPath()).size(), 1u);
}

TEST(GameFolders, portableGameMakesNothingInTheHome)
{
    const ProgramFolder program;
    const UserHome home(UserHome::Xdg::Named);
    // SetUpFolders runs again for the second save and must decide the same way with a settings
    // file already beside the program.
    SaveRememberedSet(SetUpFolders(program.path()), 1);
    SaveBestResult(SetUpFolders(program.path()), {"abeceda", 0}, {6, 30});
    EXPECT_FALSE(QFileInfo::exists(home.setFolder()));
    EXPECT_FALSE(QFileInfo::exists(home.configFolder()));
    EXPECT_FALSE(QFileInfo::exists(home.stateFolder()));
    EXPECT_EQ(ReadRememberedChoice(program.settingsPath()).index, 1);
    EXPECT_EQ(ReadBestResults(program.bestResultsPath()).size(), 1u);
}

TEST(GameFolders, privateFolderIsMadeWithItsMissingParents)
{
    const UserHome home;
    const QString folder = home.path() + QStringLiteral(".local/share/zapamo/");
    ASSERT_TRUE(MakePrivateFolder(folder));
    // Each parent made on the way must be as private as the last folder, not left to the default
    // mode.
    for (const QString& made : {home.path() + ".local", home.path() + ".local/share", folder})
        EXPECT_EQ(modeOf(made), 0700u) << made.toStdString();
    EXPECT_TRUE(MakePrivateFolder(folder)) << "a folder that is there already";

    // A regular file stands where a parent folder is needed, so nothing can be made below it; the
    // failure comes back as false.
    QFile file(home.path() + QStringLiteral("soubor"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(MakePrivateFolder(file.fileName() + QStringLiteral("/zapamo")));
}

} // namespace
