// A test that plays the real program on its own X display, as a person would: by clicking and looking.
#pragma once

#include "BoardOnScreen.h"
#include "ProgramUnderTest.h"
#include "support/XSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

class E2eTest : public testing::Test {
protected:
    // The menu bar's titles, left to right.
    enum Title { Hra, Nastaveni, Vyber, Oprogramu };
    // The items of "Hra", top to bottom.
    enum GameItem { NewGame, AddSet, BestResults, EndGame };

    void SetUp() override;
    void TearDown() override;

    // Starts the program and learns where its client area is.
    void start();
    // Double-clicks the main window's title bar, which takes a maximized window back to its own size,
    // and learns where the client area is then.
    void restoreFromMaximized();
    QRect client() const { return clientArea; }
    BoardLayout layout(int cols, int rows) const { return {clientArea, cols, rows, x->scale()}; }

    // Opens a menu by clicking its title and picks an item by the keyboard, as the menu is laid out
    // by the toolkit; a title without items is only clicked.
    void chooseFromMenu(Title title, int item = -1);

    // A title of the menu bar as a screenshot with no menu open shows it, and a spot of the board just
    // below it, which the title's drop-down covers while it is open.
    struct MenuTitle {
        QRect title;
        QRect below;
        QColor closed; // the spot with the menu closed
        bool coveredIn(const QImage& screen) const;
    };
    // The four titles, left to right, found with no menu open.
    void findTitles(QList<MenuTitle>* titles);
    // The title whose drop-down a screenshot shows, if any. A drop-down hangs down and to the right of its
    // title, so the open one is the leftmost title whose spot is covered.
    static std::optional<Title> openDropDown(const QList<MenuTitle>& titles, const QImage& screen);
    // After Výběr: waits until the list of sets is on the board.
    void waitForSetList();
    // Waits until the list of sets has gone from the board.
    void waitForNoSetList();
    // After Výběr: opens the drop-down list of sets and picks the one at this position.
    void chooseSet(int index);
    // After Výběr: clicks into the list's edit field and presses the keys.
    void typeIntoSetList(const QStringList& keys);
    // Screenshots until the board shows this grid with this many cards, and returns the last check.
    BoardCheck waitForBoard(int cols, int rows, QSize pictureSize, int cards);
    // Screenshots until the sample shows one of the colours, for a few seconds: its index, or -1.
    int waitForOneOf(const std::function<QColor(const QImage&)>& sample, const QList<QColor>& colours);
    // Screenshots until every cell of the grid (column and row, from 1) passes the check, for a few
    // seconds; whether they came to.
    bool waitForEveryCell(int cols, int rows, const std::function<bool(const QImage&, QPoint cell)>& check);
    // Clicks the OK of a message box and waits for it to go.
    void acceptMessage(WindowId box);

    // The display a test plays on; a test of another screen sets these in its constructor.
    QSize screenSize = XSession::kDefaultScreen;
    int screenScale = 1;

    std::unique_ptr<XSession> x;
    std::unique_ptr<ProgramUnderTest> program;

private:
    void locateClientArea();

    QRect clientArea;
};

// Gives a readable failure when the program has already ended, for checks that need it running.
#define ASSERT_RUNNING()                                                                                         \
    ASSERT_TRUE(program->running()) << "zapamo ended with " << program->exitCode() << ":\n"                     \
                                    << program->output().toStdString()
