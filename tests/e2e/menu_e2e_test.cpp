// The menu commands, clicked in the menu bar: levels, a new deal, the choice of set, the end of the
// program, too few pictures, and the about dialog.
#include "E2eTest.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

const QSize kPicture(32, 32);
const QColor kBlackBack(0, 0, 0);
const QColor kBrownBack(150, 75, 0);

class MenuE2e : public E2eTest {
protected:
    // Every cell of the grid shows this back or nothing.
    bool allBacks(int cols, int rows, QColor back)
    {
        const QImage screen = x->lastScreenshot();
        for (int row = 1; row <= rows; ++row)
            for (int col = 1; col <= cols; ++col) {
                const QColor shown = layout(cols, rows).cornerColour(screen, col, row, kPicture);
                if (!Near(shown, back) && !Near(shown, kTeal, 16))
                    return false;
            }
        return true;
    }

    bool waitForCaption(const QString& caption)
    {
        return PollUntil([&] { return program->caption() == caption; }, 5s);
    }
};

TEST_F(MenuE2e, eachLevelDealsItsGridFaceDown)
{
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(15), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());

    struct Level {
        int item;
        int cols;
        int rows;
    };
    // The easiest level comes last, so that it has to shrink the largest grid.
    for (const Level& level : {Level{1, 4, 4}, Level{2, 5, 4}, Level{3, 5, 5}, Level{4, 6, 5}, Level{0, 4, 3}}) {
        SCOPED_TRACE(testing::Message() << "Nastavení item " << level.item);
        ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Nastaveni, level.item));
        // An odd grid leaves one cell without a card.
        const int cards = level.cols * level.rows / 2 * 2;
        const BoardCheck board = waitForBoard(level.cols, level.rows, kPicture, cards);
        EXPECT_EQ(board.cards, cards);
        EXPECT_TRUE(board.problems.isEmpty()) << board.problems.join('\n').toStdString();
        EXPECT_TRUE(allBacks(level.cols, level.rows, kBlackBack));
    }
    ASSERT_RUNNING();
}

TEST_F(MenuE2e, novaDealsAgainWithNoCardTurned)
{
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(15), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty());

    const QPoint card = layout(4, 3).card(2, 2).center();
    const auto faceUp = [&](const QImage& screen) {
        return ClosestColour(layout(4, 3).cornerColour(screen, 2, 2, kPicture), FaceColours(15)).has_value();
    };
    bool turned = false;
    x->click(card);
    x->waitForScreen(faceUp, 5s, &turned);
    ASSERT_TRUE(turned) << "the card did not turn up";

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, NewGame));
    const BoardCheck board = waitForBoard(4, 3, kPicture, 12);
    EXPECT_TRUE(board.problems.isEmpty()) << board.problems.join('\n').toStdString();
    EXPECT_TRUE(allBacks(4, 3, kBlackBack)) << "Nová left a card face up";

    // The same card again: the new game has no first card yet, so it turns; the old turn would ignore it.
    x->click(card);
    x->waitForScreen(faceUp, 5s, &turned);
    EXPECT_TRUE(turned) << "after Nová the card turned before could not be turned";
}

TEST_F(MenuE2e, chosenSetIsDealtNamedAndRememberedAfterARestart)
{
    // Sorted without regard to case the sets are akvarel, Barvy, cisla; with regard to it Barvy would be first.
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(8), kBlackBack, kPicture);
    program->addColourSet(QStringLiteral("Barvy"), FaceColours(8), kBrownBack, kPicture);
    program->addColourSet(QStringLiteral("cisla"), FaceColours(8), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - akvarel"));

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Vyber));
    ASSERT_NO_FATAL_FAILURE(chooseSet(1));
    EXPECT_TRUE(waitForCaption(QStringLiteral("Zapamo - Barvy"))) << program->caption().toStdString();
    const BoardCheck board = waitForBoard(4, 3, kPicture, 12);
    EXPECT_TRUE(board.problems.isEmpty()) << "the list of sets stayed on the board: "
                                          << board.problems.join('\n').toStdString();
    EXPECT_TRUE(allBacks(4, 3, kBrownBack)) << "the new deal is not from the chosen set";
    EXPECT_EQ(program->rememberedSet(), 1);

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, EndGame));
    ASSERT_TRUE(program->waitForExit()) << "Konec did not end the program";
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - Barvy"));
    EXPECT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty());
    EXPECT_TRUE(allBacks(4, 3, kBrownBack)) << "the restart did not deal from the remembered set";
}

// A letter typed into the list's field chooses the first set it starts; afterwards the list is hidden and
// keys pressed over the board reach nothing that would change the set.
TEST_F(MenuE2e, typedLetterChoosesTheSetAndLaterKeysChangeNothing)
{
    // No set remembered: the default set is dealt and the list's field is empty.
    program->addColourSet(QStringLiteral("abeceda"), FaceColours(8), kBlackBack, kPicture);
    program->addColourSet(QStringLiteral("Barvy"), FaceColours(8), kBrownBack, kPicture);
    program->addColourSet(QStringLiteral("cisla"), FaceColours(8), kBlackBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(start());

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Vyber));
    ASSERT_NO_FATAL_FAILURE(typeIntoSetList({QStringLiteral("b")}));
    EXPECT_TRUE(waitForCaption(QStringLiteral("Zapamo - Barvy"))) << program->caption().toStdString();
    EXPECT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty()) << "the list of sets stayed on the board";
    EXPECT_TRUE(allBacks(4, 3, kBrownBack)) << "the new deal is not from the chosen set";
    EXPECT_EQ(program->rememberedSet(), 1);

    x->key({QStringLiteral("Down"), QStringLiteral("c"), QStringLiteral("Up"), QStringLiteral("BackSpace"),
            QStringLiteral("Delete"), QStringLiteral("a")});
    // Nothing should happen, so there is nothing to wait for but a while.
    QThread::msleep(700);
    ASSERT_RUNNING();
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - Barvy"));
    EXPECT_EQ(program->rememberedSet(), 1);
    x->screenshot();
    EXPECT_TRUE(allBacks(4, 3, kBrownBack)) << "keys over the board dealt again";
}

// A name pasted into the list's field is typing of that name: its set is dealt at once and remembered.
TEST_F(MenuE2e, pastedNameChoosesTheSet)
{
    program->addColourSet(QStringLiteral("abeceda"), FaceColours(8), kBlackBack, kPicture);
    program->addColourSet(QStringLiteral("Barvy"), FaceColours(8), kBrownBack, kPicture);
    program->addColourSet(QStringLiteral("cisla"), FaceColours(8), kBlackBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(start());

    // xclip stays behind to hand the text to whoever pastes it, until the display goes.
    const QString clip = program->folder() + QStringLiteral("clip.txt");
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Barvy");
    file.close();
    x->runOk(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), clip});

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Vyber));
    ASSERT_NO_FATAL_FAILURE(typeIntoSetList({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(waitForCaption(QStringLiteral("Zapamo - Barvy"))) << program->caption().toStdString();
    EXPECT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty()) << "the list of sets stayed on the board";
    EXPECT_TRUE(allBacks(4, 3, kBrownBack)) << "the new deal is not from the pasted set";
    EXPECT_EQ(program->rememberedSet(), 1);
    ASSERT_RUNNING();
}

TEST_F(MenuE2e, konecWritesTheSettingsAndEnds)
{
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(8), kBlackBack, kPicture);
    program->addColourSet(QStringLiteral("Barvy"), FaceColours(8), kBrownBack, kPicture);
    program->addColourSet(QStringLiteral("cisla"), FaceColours(8), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=2\n");
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - cisla"));
    // Gone while the program runs, so only Konec can bring the file back.
    ASSERT_TRUE(QFile::remove(program->settingsPath()));

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, EndGame));
    ASSERT_TRUE(program->waitForExit()) << "Konec did not end the program";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_EQ(program->rememberedSet(), 2);
}

// A settings file of 64 GiB (sparse: it takes no room) is no settings file: the game starts at once as
// with none, and Konec says that the choice is not kept and ends, leaving the file as it was.
TEST_F(MenuE2e, hugeSettingsFileStartsAsNoneAndKonecStillEnds)
{
    program->addColourSet(QStringLiteral("abeceda"), FaceColours(8), kBlackBack, kPicture);
    program->addColourSet(QStringLiteral("Barvy"), FaceColours(8), kBrownBack, kPicture);
    program->writeSettings("[Form1]\nCB=1\n");
    constexpr qint64 kSize = 64LL * 1024 * 1024 * 1024;
    ASSERT_TRUE(QFile::resize(program->settingsPath(), kSize));
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - "));
    EXPECT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty());
    EXPECT_TRUE(allBacks(4, 3, kBlackBack)) << "not dealt from the default set";

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, EndGame));
    const WindowId box = x->waitForWindow(program->pid(), QStringLiteral("^zapamo$"));
    acceptMessage(box);
    ASSERT_TRUE(program->waitForExit()) << "Konec did not end the program";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(QFileInfo(program->settingsPath()).size(), kSize);
    QFile settings(program->settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.read(32), QByteArray("[Form1]\nCB=1\n") + QByteArray(32 - 13, '\0'));
}

TEST_F(MenuE2e, tooFewPicturesForTezkaEndsTheProgramAfterTheMessage)
{
    program->addColourSet(QStringLiteral("deset"), FaceColours(10), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());
    // Střední needs all ten pictures, and has them.
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Nastaveni, 2));
    EXPECT_TRUE(waitForBoard(5, 4, kPicture, 20).problems.isEmpty());
    EXPECT_TRUE(x->findWindows(program->pid(), QStringLiteral("^zapamo$")).isEmpty());

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Nastaveni, 3));
    const WindowId box = x->waitForWindow(program->pid(), QStringLiteral("^zapamo$"));
    EXPECT_TRUE(program->running()) << "the program ended before the message was read";
    acceptMessage(box);
    ASSERT_TRUE(program->waitForExit()) << "the program goes on after too few pictures for Těžká";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

TEST_F(MenuE2e, tooFewPicturesForOtherLevelsKeepsTheGame)
{
    program->addColourSet(QStringLiteral("deset"), FaceColours(10), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Nastaveni, 4));
    const WindowId box = x->waitForWindow(program->pid(), QStringLiteral("^zapamo$"));
    acceptMessage(box);
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^zapamo$"))) << "OK did not close the message";
    ASSERT_RUNNING();
    const BoardCheck board = waitForBoard(4, 3, kPicture, 12);
    EXPECT_TRUE(board.problems.isEmpty()) << board.problems.join('\n').toStdString();
    EXPECT_TRUE(allBacks(4, 3, kBlackBack));
}

TEST_F(MenuE2e, aboutDialogOpensAndClosesWithOk)
{
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(8), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Oprogramu));
    const WindowId about = x->waitForWindow(program->pid(), QStringLiteral("^O programu$"));
    // Its OK button, from the dialog's design.
    x->click(x->geometry(about).topLeft() + QPoint(216 + 75 / 2, 184 + 33 / 2));
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^O programu$"))) << "OK did not close the dialog";
    ASSERT_RUNNING();

    // Closed by the window manager, as by its close box, it goes just the same.
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Oprogramu));
    const WindowId again = x->waitForWindow(program->pid(), QStringLiteral("^O programu$"));
    x->activate(again);
    x->key({QStringLiteral("alt+F4")});
    EXPECT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^O programu$"))) << "closing did not end the dialog";
    ASSERT_RUNNING();
}

} // namespace
