// The installed game as an ordinary user meets it: a program folder that user may not write, a fresh
// home; a set of the user's own is listed, chosen, remembered in the user's config folder and dealt
// again on the next start. The package test runs this against the installed .deb.
#include "E2eTest.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QSize kPicture(32, 32);
const QColor kBrownBack(150, 75, 0);
const QString kCaptionOfOwnSet = QStringLiteral("Zapamo - Moje barvy");

class InstalledE2e : public E2eTest {
protected:
    void SetUp() override
    {
        E2eTest::SetUp();
        ASSERT_TRUE(home.isValid());
        for (const char* set : {"abeceda", "cisla", "tvary"})
            program->copyShippedSet(QString::fromLatin1(set));
        program->runInstalledFor(home.path());
    }

    QString setFolder() const { return home.path() + QStringLiteral("/.local/share/zapamo/"); }
    QString settingsPath() const { return home.path() + QStringLiteral("/.config/zapamo/zapamo.ini"); }

    // The user's set is dealt: every card of the easiest grid shows its brown back.
    bool ownSetDealt()
    {
        bool dealt = false;
        x->waitForScreen(
            [&](const QImage& screen) {
                for (int row = 1; row <= 3; ++row)
                    for (int col = 1; col <= 4; ++col)
                        if (!Near(layout(4, 3).cornerColour(screen, col, row, kPicture), kBrownBack))
                            return false;
                return true;
            },
            5s, &dealt);
        return dealt;
    }

    void endAndExpectCleanExit(const char* how)
    {
        ASSERT_TRUE(program->waitForExit()) << how << " did not end the program:\n" << program->output().toStdString();
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << how;
        EXPECT_EQ(program->exitCode(), 0) << how;
    }

    QTemporaryDir home;
};

TEST_F(InstalledE2e, usersOwnSetIsListedChosenAndRememberedInTheHome)
{
    // A fresh home: the shipped default set is dealt, and the user's set folder is there to be found.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - "));
    EXPECT_TRUE(QFileInfo(setFolder()).isDir()) << program->output().toStdString();
    EXPECT_TRUE(QDir(setFolder()).isEmpty());
    x->activate(program->mainWindow());
    x->key({QStringLiteral("alt+F4")});
    ASSERT_NO_FATAL_FAILURE(endAndExpectCleanExit("closing the window"));
    EXPECT_FALSE(QFileInfo::exists(settingsPath())) << "closing the window saves nothing";

    program->addColourSetIn(setFolder(), QStringLiteral("Moje barvy"), FaceColours(8), kBrownBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Vyber));
    ASSERT_NO_FATAL_FAILURE(typeIntoSetList({QStringLiteral("m")}));
    EXPECT_TRUE(PollUntil([&] { return program->caption() == kCaptionOfOwnSet; }, 5s)) << "the user's set was not chosen";
    EXPECT_TRUE(ownSetDealt());
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, EndGame));
    // A failed save would show a message and keep the window open.
    ASSERT_NO_FATAL_FAILURE(endAndExpectCleanExit("Konec"));
    // abeceda, cisla, Moje barvy, tvary
    EXPECT_EQ(program->rememberedSet(settingsPath()), 2);
    EXPECT_FALSE(QFileInfo::exists(program->settingsPath())) << "nothing is written beside the program";

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), kCaptionOfOwnSet);
    EXPECT_TRUE(ownSetDealt());
}

} // namespace
