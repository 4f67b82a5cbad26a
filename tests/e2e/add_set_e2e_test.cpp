// "Přidat sadu…" on the person's road: the desktop's folder chooser driven by the keyboard, a folder
// dragged from another program and dropped on the window, and the set chosen by name after a restart
// that shifted its position in the list.
#include "E2eTest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QSize kPicture(32, 32);
const QColor kBlackBack(0, 0, 0);
const QColor kBrownBack(150, 75, 0);
const QColor kGreyBack(128, 128, 128);

class AddSetE2e : public E2eTest {
protected:
    // A folder of pictures outside the game, as a phone's photos copied to the disk.
    QString photos(const QString& name, QColor back)
    {
        program->addColourSetIn(outside.path() + u'/', name, FaceColours(8), back, kPicture);
        return outside.path() + u'/' + name;
    }

    bool waitForCaption(const QString& caption)
    {
        return PollUntil([&] { return program->caption() == caption; }, 10s);
    }

    // The board dealt from the new set: its backs are the folder's own.
    bool dealtWithBack(QColor back)
    {
        if (!waitForBoard(4, 3, kPicture, 12).problems.isEmpty())
            return false;
        return Near(layout(4, 3).cornerColour(x->lastScreenshot(), 1, 1, kPicture), back);
    }

    QTemporaryDir outside;
};

TEST_F(AddSetE2e, aFolderTypedIntoTheDesktopsChooserBecomesTheDealtSet)
{
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(15), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    const QString folder = photos(QStringLiteral("vylet"), kBrownBack);
    ASSERT_NO_FATAL_FAILURE(start());

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, AddSet));
    const WindowId chooser = x->waitForWindow(program->pid(), QStringLiteral("^Přidat sadu$"));
    x->activate(chooser);
    x->runOk(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), folder});
    x->key({QStringLiteral("Return")});

    EXPECT_TRUE(waitForCaption(QStringLiteral("Zapamo - vylet"))) << program->caption().toStdString();
    EXPECT_TRUE(dealtWithBack(kBrownBack));
    EXPECT_TRUE(QFileInfo(program->folder() + QStringLiteral("vylet/face08.jpg")).isFile());
    // akvarel, vylet
    EXPECT_EQ(program->rememberedSet(), 1);
    ASSERT_RUNNING();
}

TEST_F(AddSetE2e, aFolderDroppedOnTheWindowBecomesTheDealtSet)
{
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(15), kBlackBack, kPicture);
    program->writeSettings("[Form1]\nCB=0\n");
    const QString folder = photos(QStringLiteral("zahrada"), kBrownBack);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty());

    QProcess source;
    source.setProcessEnvironment(x->environment());
    source.start(QStringLiteral(ZAPAMO_DRAG_FOLDER), {folder});
    ASSERT_TRUE(source.waitForStarted());
    const WindowId sourceWindow = x->waitForWindow(source.processId(), QStringLiteral("^drag-folder$"));
    x->activate(sourceWindow);
    const QRect from = x->geometry(sourceWindow);
    // Onto the board, well away from the source window.
    const QPoint to = from.center().x() < client().center().x() ? client().bottomRight() - QPoint(80, 80)
                                                                  : client().topLeft() + QPoint(80, 80);
    x->move(from.center());
    x->runOk(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 10; ++step)
        x->move(from.center() + (to - from.center()) * step / 10);
    x->runOk(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});

    EXPECT_TRUE(waitForCaption(QStringLiteral("Zapamo - zahrada"))) << program->caption().toStdString();
    // The source window goes first, as it may lie over a card.
    source.kill();
    source.waitForFinished();
    EXPECT_TRUE(dealtWithBack(kBrownBack));
    ASSERT_RUNNING();
}

// The chosen set is remembered by name: a set added before it shifts its position, and it still opens.
TEST_F(AddSetE2e, theSetChosenIsTheSetThatOpensAfterAnotherWasAdded)
{
    program->addColourSet(QStringLiteral("akvarel"), FaceColours(15), kBlackBack, kPicture);
    program->addColourSet(QStringLiteral("zula"), FaceColours(15), kGreyBack, kPicture);
    program->writeSettings("[Form1]\nCB=1\n");
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - zula"));
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Hra, EndGame));
    ASSERT_TRUE(program->waitForExit());

    program->addColourSet(QStringLiteral("barvy"), FaceColours(15), kBrownBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - zula"));
    EXPECT_TRUE(dealtWithBack(kGreyBack));
}

} // namespace
