// The keyboard where it meets the set list, the menus and a refused level: whatever was used last, the
// keys come back to the board, and the frame only ever marks a card that is laid out.
#include "E2eTest.h"

namespace {

const QSize kPicture(32, 32);
const QColor kBlackBack(0, 0, 0);
const QColor kMarkYellow(255, 215, 0);
// The frame's yellow line runs this far outside the marked card.
constexpr int kMarkYellowDistance = 5;

class KeyboardE2e : public E2eTest {
protected:
    void startWith(int faces)
    {
        program->addColourSet(QStringLiteral("akvarel"), FaceColours(faces), kBlackBack, kPicture);
        program->writeSettings("[Form1]\nCB=0\n");
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty());
    }

    bool faceUpIn(const QImage& screen, int cols, int rows, int col, int row) const
    {
        return !Near(layout(cols, rows).cornerColour(screen, col, row, kPicture), kBlackBack);
    }

    // Waits until the card shows its face; the screenshot it was seen on is the session's last.
    bool waitForFace(int cols, int rows, int col, int row)
    {
        bool up = false;
        x->waitForScreen([&](const QImage& screen) { return faceUpIn(screen, cols, rows, col, row); }, 5s, &up);
        return up;
    }
};

TEST_F(KeyboardE2e, commandsChosenWithF10AfterVyberLeaveTheKeysOnTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(startWith(8));
    const struct {
        const char* name;
        QStringList keys;
        int rows;
    } commands[] = {
        {"Nová", {QStringLiteral("F10"), QStringLiteral("Down"), QStringLiteral("Return")}, 3},
        {"Lehká",
         {QStringLiteral("F10"), QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Return")},
         4},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Vyber));
        ASSERT_NO_FATAL_FAILURE(waitForSetList());
        x->key(command.keys);
        ASSERT_NO_FATAL_FAILURE(waitForNoSetList());
        ASSERT_TRUE(waitForBoard(4, command.rows, kPicture, 4 * command.rows).problems.isEmpty()) << "no new deal";
        x->key({QStringLiteral("Home"), QStringLiteral("Right"), QStringLiteral("space")});
        EXPECT_TRUE(waitForFace(4, command.rows, 2, 1)) << "the framed card did not turn: the keys are elsewhere";
    }
    ASSERT_RUNNING();
}

// The list takes Enter for itself: it goes away, and the card framed before it came stays as it was.
TEST_F(KeyboardE2e, enterInTheSetListPutsItAwayWithoutTurningTheFramedCard)
{
    ASSERT_NO_FATAL_FAILURE(startWith(8));
    x->key({QStringLiteral("Right")});
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Vyber));
    ASSERT_NO_FATAL_FAILURE(waitForSetList());
    x->key({QStringLiteral("Return")});
    ASSERT_NO_FATAL_FAILURE(waitForNoSetList());
    x->key({QStringLiteral("Right"), QStringLiteral("space")});
    ASSERT_TRUE(waitForFace(4, 3, 3, 1)) << "the keys did not come back to the board";
    EXPECT_FALSE(faceUpIn(x->lastScreenshot(), 4, 3, 2, 1)) << "Enter in the list turned the framed card";
    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - akvarel"));
    ASSERT_RUNNING();
}

// After a refused level the old cards keep their places; the frame stops at the last laid-out card and
// never strays over the menu bar.
TEST_F(KeyboardE2e, afterARefusedLevelTheFrameStaysOnTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(startWith(10));
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Nastaveni, 2));
    ASSERT_TRUE(waitForBoard(5, 4, kPicture, 20).problems.isEmpty());
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Nastaveni, 4));
    acceptMessage(x->waitForWindow(program->pid(), QStringLiteral("^zapamo$")));
    ASSERT_TRUE(x->waitForNoWindow(program->pid(), QStringLiteral("^zapamo$"))) << "OK did not close the message";

    x->key({QStringLiteral("End"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
            QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("space")});
    ASSERT_TRUE(waitForFace(5, 4, 5, 4)) << "Space did not turn the last card of the board";
    const QImage& screen = x->lastScreenshot();
    const QRect card = layout(5, 4).card(5, 4);
    EXPECT_TRUE(Near(QColor(screen.pixel(card.left() - kMarkYellowDistance, card.center().y())), kMarkYellow))
        << "the frame is not around the last card";
    const QRect window = x->geometry(program->mainWindow());
    const QRect menuBar(window.left(), window.top(), window.width(), client().top() - window.top());
    int yellow = 0;
    for (int y = menuBar.top(); y <= menuBar.bottom(); ++y)
        for (int x = menuBar.left(); x <= menuBar.right(); ++x)
            yellow += Near(QColor(screen.pixel(x, y)), kMarkYellow, 30) ? 1 : 0;
    EXPECT_EQ(yellow, 0) << "a frame shows over the menu bar";
    ASSERT_RUNNING();
}

} // namespace
