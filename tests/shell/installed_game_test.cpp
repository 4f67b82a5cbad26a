// The game installed in a program folder its user may not write: the user's own sets beside the shipped
// ones, the choice kept in the user's config folder; and a portable game that leaves the home alone.
#include "shell/Unit1.h"

#include "support/GameFixture.h"
#include "support/UserHome.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions kWritableFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

class InstalledGameTest : public GameFixture {
protected:
    // The layout is decided when the program starts, by the effective user's right to write its folder;
    // the folder is read-only for that moment, even for root, and writable again afterwards.
    TForm1& startInstalled()
    {
        QFile::setPermissions(folder.path(), kReadOnlyFolder);
        {
            const WithoutWriteOverride permissionsBind;
            start();
        }
        QFile::setPermissions(folder.path(), kWritableFolder);
        return *form;
    }

    // Konec as the player chooses it, with the permission bits binding.
    void endGame()
    {
        const WithoutWriteOverride permissionsBind;
        choose(form->CommandItem(MenuCommand::End));
    }
};

TEST_F(InstalledGameTest, usersSetsJoinTheShippedOnesAndASameNamedOneWins)
{
    const UserHome home;
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    home.addSet("abeceda", 7);
    home.addSet("Moje fotky", 8);
    home.addSet(".skryta", 8);
    QFile::setPermissions(home.addSet("jen-cteni", 8), kReadOnlyFolder);

    TForm1& game = startInstalled();
    EXPECT_EQ(game.SetList()->Items(), QStringList({"abeceda", "cisla", "Moje fotky"}));
    EXPECT_EQ(game.ProgramFolder(), folder.path());
    // The default set is the user's own "abeceda".
    EXPECT_EQ(game.board().SetDir, home.setFolder() + "abeceda/");
    EXPECT_EQ(game.board().BackFile, home.setFolder() + "abeceda/_o.jpg");
    EXPECT_EQ(game.board().PictureCount, 7);

    choose(game.CommandItem(MenuCommand::ChooseSet));
    type("c");
    EXPECT_EQ(game.Caption(), "Zapamo - cisla");
    EXPECT_EQ(game.board().SetDir, folder.path() + "cisla/");
    choose(game.CommandItem(MenuCommand::ChooseSet));
    type("m");
    EXPECT_EQ(game.Caption(), "Zapamo - Moje fotky");
    EXPECT_EQ(game.board().SetDir, home.setFolder() + "Moje fotky/");
    EXPECT_EQ(game.board().PictureCount, 8);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();
}

// The first start makes the user's set folder, empty, so that the user finds where sets go.
TEST_F(InstalledGameTest, firstStartMakesTheUsersSetFolder)
{
    folder.addSet("abeceda", 6);
    for (const UserHome::Xdg xdg : {UserHome::Xdg::Defaults, UserHome::Xdg::Named}) {
        const UserHome home(xdg);
        TForm1& game = startInstalled();
        EXPECT_TRUE(QFileInfo(home.setFolder()).isDir());
        EXPECT_TRUE(QDir(home.setFolder()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(home.configFolder())) << "the config folder waits for the first save";
        EXPECT_EQ(game.SetList()->Items(), QStringList({"abeceda"}));
        EXPECT_EQ(game.Caption(), "Zapamo - ");
    }
}

TEST_F(InstalledGameTest, chosenSetIsKeptInTheConfigFolderAndDealtOnTheNextStart)
{
    folder.addSet("abeceda", 6);
    for (const UserHome::Xdg xdg : {UserHome::Xdg::Defaults, UserHome::Xdg::Named}) {
        const UserHome home(xdg);
        home.addSet("Moje fotky", 8);
        startInstalled();
        choose(form->CommandItem(MenuCommand::ChooseSet));
        type("m");
        endGame();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(home.readSettings(), "[Form1]\nCB=1\nSetName=%4Doje%20fotky\n");
        EXPECT_FALSE(QFileInfo::exists(folder.settingsPath())) << "nothing is written beside the program";

        TForm1& next = startInstalled();
        EXPECT_EQ(next.Caption(), "Zapamo - Moje fotky");
        EXPECT_EQ(next.board().SetDir, home.setFolder() + "Moje fotky/");
        EXPECT_EQ(next.board().BackFile, home.setFolder() + "Moje fotky/_o.jpg");
        EXPECT_TRUE(next.board().Cards[1][1].FileName.startsWith(home.setFolder() + "Moje fotky/face"));
    }
}

TEST_F(InstalledGameTest, endThatCannotSaveInTheConfigFolderSaysSoAndStaysOpen)
{
    folder.addSet("abeceda", 6);
    const struct {
        const char* name;
        const char* readOnly; // under the home
    } cases[] = {
        {"read-only config folder", "config/zapamo"},
        {"config home where no folder can be made", "config"},
    };
    for (const auto& c : cases) {
        const UserHome home(UserHome::Xdg::Named);
        const QString readOnly = home.path() + c.readOnly;
        ASSERT_TRUE(QDir().mkpath(readOnly));
        QFile::setPermissions(readOnly, kReadOnlyFolder);
        startInstalled();
        endGame();
        QFile::setPermissions(readOnly, kWritableFolder);
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].startsWith("Do souboru „" + home.settingsPath() + "“ nelze zapisovat"))
            << c.name << ": " << dialogs.messages[0].toStdString();
        EXPECT_TRUE(form->isVisible()) << c.name;
        dialogs.messages.clear();
    }
}

// A portable game neither lists the user's sets nor reads the user's settings, and writes nothing in
// the home, not even the folders an installed game would make.
TEST_F(InstalledGameTest, portableGameLeavesTheHomeAlone)
{
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    for (const bool furnished : {false, true}) {
        const UserHome home;
        if (furnished) {
            home.addSet("aaa", 8);
            home.writeSettings("[Form1]\nCB=0\n");
        }
        const QStringList before = home.snapshot();
        QFile::remove(folder.settingsPath());

        TForm1& game = start();
        EXPECT_EQ(game.SetList()->Items(), QStringList({"abeceda", "cisla"})) << furnished;
        EXPECT_EQ(game.SetList()->ItemIndex(), -1) << furnished;
        EXPECT_EQ(game.board().SetDir, folder.path() + "abeceda/") << furnished;
        choose(game.CommandItem(MenuCommand::ChooseSet));
        type("c");
        choose(game.CommandItem(MenuCommand::End));
        EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=1\nSetName=cisla\n") << furnished;
        EXPECT_EQ(home.snapshot(), before) << furnished;
    }
}

} // namespace
