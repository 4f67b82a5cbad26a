// Start-up with the shipped sets: the window as the window manager shows it and the first deal on the screen.
#include "E2eTest.h"

namespace {

// The shipped backs are square.
const QSize kShippedPicture(1024, 1024);

class StartupE2e : public E2eTest {};

TEST_F(StartupE2e, firstRunShowsEasiestGridMaximizedWithoutASetName)
{
    program->copyShippedSet(QStringLiteral("abeceda"));
    program->copyShippedSet(QStringLiteral("cisla"));
    program->copyShippedSet(QStringLiteral("tvary"));
    ASSERT_NO_FATAL_FAILURE(start());

    EXPECT_EQ(program->caption(), QStringLiteral("Zapamo - "));
    const QStringList state = x->wmState(program->mainWindow());
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))) << state.join(' ').toStdString();
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"))) << state.join(' ').toStdString();
    // Maximized under openbox: the full width, and the full height below the title bar.
    const QRect window = x->geometry(program->mainWindow());
    EXPECT_EQ(window.left(), 0);
    EXPECT_EQ(window.width(), x->screenSize().width());
    EXPECT_EQ(window.bottom(), x->screenSize().height() - 1);
    EXPECT_LT(window.top(), 60) << "more than a title bar above the window";

    // The client area is the window below the menu bar.
    EXPECT_EQ(client().left(), window.left());
    EXPECT_EQ(client().right(), window.right());
    EXPECT_EQ(client().bottom(), window.bottom());
    EXPECT_GT(client().top(), window.top() + 10) << "no menu bar above the client area";
    EXPECT_LT(client().top(), window.top() + 50);

    const BoardCheck board = waitForBoard(4, 3, kShippedPicture, 12);
    EXPECT_EQ(board.cards, 12);
    EXPECT_TRUE(board.problems.isEmpty()) << board.problems.join('\n').toStdString();
    // The window manager gets the game's icon.
    const QStringList iconQuery{QStringLiteral("-id"), QString::number(program->mainWindow()), QStringLiteral("_NET_WM_ICON")};
    EXPECT_TRUE(PollUntil([&] { return x->run(QStringLiteral("xprop"), iconQuery).out.contains("Icon ("); }, 5s));

    // Closing the window the usual way ends the program.
    x->activate(program->mainWindow());
    x->key({QStringLiteral("alt+F4")});
    ASSERT_TRUE(program->waitForExit()) << "zapamo still runs after its window was closed";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
