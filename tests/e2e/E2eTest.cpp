// A test that plays the real program on its own X display, as a person would: by clicking and looking.
#include "E2eTest.h"

#include <QDir>

#include <iostream>

// The program is built on the session, so the session has to exist first. Nothing is launched
// here: a test calls start() when it wants the program running.
void E2eTest::SetUp()
{
    x = std::make_unique<XSession>(screenSize, screenScale);
    program = std::make_unique<ProgramUnderTest>(*x);
}

// Runs after failed tests too, so x is checked before use in case SetUp did not get as far as
// creating it.
void E2eTest::TearDown()
{
    // The last screen seen is what a failure is best understood by.
    if (HasFailure() && x && !x->lastScreenshot().isNull()) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        const QString folder = QStringLiteral(ZAPAMO_E2E_ARTIFACTS);
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/%1.%2.png").arg(test->test_suite_name(), test->name());
        if (x->lastScreenshot().save(file))
            std::cerr << "last screenshot: " << file.toStdString() << '\n';
    }
    // The reverse of SetUp: the program refers to the session, so it goes first.
    program.reset();
    x.reset();
}

// Later steps measure from clientArea, so a test starts here before it clicks on the board or the
// menus.
void E2eTest::start()
{
    program->start();
    // A fatal assertion leaves only the function it stands in, so calls to helpers that assert are
    // wrapped to stop the caller as well.
    ASSERT_NO_FATAL_FAILURE(locateClientArea());
}

void E2eTest::restoreFromMaximized()
{
    const QRect maximized = x->geometry(program->mainWindow());
    // The window manager's title bar lies just above the window's own rectangle.
    const QPoint title(maximized.center().x(), maximized.top() - 8);
    x->run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(title.x()),
                                      QString::number(title.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                                      QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
                                      QStringLiteral("1")});
    // Any change of the rectangle counts as restored, since the restored size is not known
    // beforehand.
    const bool restored = PollUntil([&] { return x->geometry(program->mainWindow()) != maximized; }, 5s);
    ASSERT_TRUE(restored) << "double-clicking the title bar did not change the window's size";
    // The old client area belonged to the maximized window, and clicks measured from it would now
    // miss.
    ASSERT_NO_FATAL_FAILURE(locateClientArea());
}

void E2eTest::locateClientArea()
{
    const QRect window = x->geometry(program->mainWindow());
    bool found = false;
    // Each look at the screen overwrites clientArea, so it ends up as the last result, which is
    // empty when the wait fails.
    x->waitForScreen([&](const QImage& screen) { return !(clientArea = FindClientArea(screen, window)).isEmpty(); },
                     5s, &found);
    ASSERT_TRUE(found) << "no teal client area in the main window at " << window.x() << ',' << window.y();
}

// Items count from zero, and a negative item leaves the menu open for the caller. Every menu must
// be closed on entry, because findTitles takes the colours it sees as those of closed menus.
void E2eTest::chooseFromMenu(Title title, int item)
{
    QList<MenuTitle> titles;
    ASSERT_NO_FATAL_FAILURE(findTitles(&titles));
    const MenuTitle& menu = titles[title];
    x->click(menu.title.center());
    if (item < 0)
        return;
    bool open = false;
    x->waitForScreen([&](const QImage& screen) { return menu.coveredIn(screen); }, 5s, &open);
    ASSERT_TRUE(open) << "menu " << title << " did not open";
    // One Down more than the index: item 0 takes one Down and item 2 takes three, then Return
    // chooses it.
    QStringList keys(item + 1, QStringLiteral("Down"));
    keys.append(QStringLiteral("Return"));
    x->key(keys);
    // An item may end the program, and the menu with it.
    bool gone = false;
    x->waitForScreen([&](const QImage& screen) { return !program->running() || !menu.coveredIn(screen); }, 5s,
                     &gone);
    ASSERT_TRUE(gone) << "menu " << title << " stayed open";
}

// The tolerance of 8 is much tighter than the default 40, so a menu whose colour is fairly close
// to what it covers still counts.
bool E2eTest::MenuTitle::coveredIn(const QImage& screen) const
{
    return !Near(AverageColour(screen, below), closed, 8);
}

void E2eTest::findTitles(QList<MenuTitle>* titles)
{
    const QRect window = x->geometry(program->mainWindow());
    const QImage screen = x->screenshot();
    const QList<QRect> found = FindMenuTitles(screen, window, clientArea.top());
    // Titles are used as indexes into this list, so exactly four must be found before any is
    // looked up.
    ASSERT_EQ(found.size(), 4) << "the menu bar should show Hra, Nastavení, Výběr and O programu";
    titles->clear();
    // With a title's left edge at 100 and the client area's top at 50, the patch spans x 102 to
    // 107 and y 54 to 59.
    for (const QRect& title : found) {
        // The open menu hangs over the top of the client area below its title.
        const QRect below(title.left() + 2, clientArea.top() + 4, 6, 6);
        titles->append({title, below, AverageColour(screen, below)});
    }
}

// Gives the leftmost title whose patch has changed since findTitles sampled it, or nothing when
// all look closed.
std::optional<E2eTest::Title> E2eTest::openDropDown(const QList<MenuTitle>& titles, const QImage& screen)
{
    for (qsizetype title = 0; title < titles.size(); ++title) {
        if (titles[title].coveredIn(screen))
            return static_cast<Title>(title);
    }
    return std::nullopt;
}

// Relies on the point 5,5 inside the client area being teal whenever the list is hidden.
void E2eTest::waitForSetList()
{
    const QPoint edit = clientArea.topLeft() + QPoint(5, 5);
    bool shown = false;
    x->waitForScreen([&](const QImage& screen) { return !IsTeal(screen, edit); }, 5s, &shown);
    ASSERT_TRUE(shown) << "Výběr did not show the list of sets";
}

void E2eTest::waitForNoSetList()
{
    const QPoint edit = clientArea.topLeft() + QPoint(5, 5);
    bool hidden = false;
    x->waitForScreen([&](const QImage& screen) { return IsTeal(screen, edit); }, 5s, &hidden);
    ASSERT_TRUE(hidden) << "the list of sets stayed on the board";
}

void E2eTest::typeIntoSetList(const QStringList& keys)
{
    ASSERT_NO_FATAL_FAILURE(waitForSetList());
    // The click lands in the list's field before any key is sent, so that the keys go there.
    x->click(clientArea.topLeft() + QPoint(40, 10));
    x->key(keys);
}

// The list is 176 pixels wide at the client area's top-left corner, its arrow at the right end.
void E2eTest::chooseSet(int index)
{
    ASSERT_NO_FATAL_FAILURE(waitForSetList());
    // This comes to 168 pixels from the left, 9 short of the list's right end.
    x->click(clientArea.topLeft() + QPoint(1 + 176 - 9, 10));
    const QPoint dropped = clientArea.topLeft() + QPoint(5, 30);
    bool open = false;
    x->waitForScreen([&](const QImage& screen) { return !IsTeal(screen, dropped); }, 5s, &open);
    ASSERT_TRUE(open) << "the list of sets did not drop down";
    // Home makes the count independent of the set chosen before: index 2 is Home, Down, Down,
    // Return.
    QStringList keys{QStringLiteral("Home")};
    keys += QStringList(index, QStringLiteral("Down"));
    keys.append(QStringLiteral("Return"));
    x->key(keys);
}

// Does not fail by itself: after a timeout the caller gets the last comparison, whose card count
// and problems tell what was wrong.
BoardCheck E2eTest::waitForBoard(int cols, int rows, QSize pictureSize, int cards)
{
    BoardCheck check;
    x->waitForScreen(
        [&](const QImage& screen) {
            check = CheckBoard(screen, layout(cols, rows), pictureSize);
            return check.cards == cards && check.problems.isEmpty();
        },
        5s, nullptr);
    return check;
}

int E2eTest::waitForOneOf(const std::function<QColor(const QImage&)>& sample, const QList<QColor>& colours)
{
    int shown = -1;
    x->waitForScreen(
        [&](const QImage& screen) {
            // Each look replaces the previous answer, so a timeout returns -1 and not a colour
            // seen earlier.
            shown = ClosestColour(sample(screen), colours).value_or(-1);
            return shown >= 0;
        },
        5s, nullptr);
    return shown;
}

// Columns and rows count from 1. All cells must pass on the same screenshot; one failing cell ends
// that look and the wait goes on.
bool E2eTest::waitForEveryCell(int cols, int rows, const std::function<bool(const QImage&, QPoint cell)>& check)
{
    bool every = false;
    x->waitForScreen(
        [&](const QImage& screen) {
            for (int row = 1; row <= rows; ++row)
                for (int col = 1; col <= cols; ++col)
                    if (!check(screen, QPoint(col, row)))
                        return false;
            return true;
        },
        5s, &every);
    return every;
}

void E2eTest::acceptMessage(WindowId box)
{
    // Keys follow the active window, so the box is activated before Return is sent. There is no
    // wait for it to close.
    x->activate(box);
    x->key({QStringLiteral("Return")});
}
