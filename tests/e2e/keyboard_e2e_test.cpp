// The keyboard where it meets the set list, the menus, the mouse and a refused level: whatever was used
// last, the keys come back to the board, and the frame only ever marks a card that is laid out.
#include "E2eTest.h"

#include <optional>
#include <thread>
#include <string>

namespace {

const QSize kPicture(32, 32);
const QColor kBlackBack(0, 0, 0);
const QColor kMarkYellow(255, 215, 0);
// The frame's yellow line runs this far outside the marked card.
constexpr int kMarkYellowDistance = 5;
const std::string kTitles[] = {"Hra", "Nastavení", "Výběr", "O programu"};
const QString kF10 = QStringLiteral("F10");
const QString kEscape = QStringLiteral("Escape");
const QString kRight = QStringLiteral("Right");
const QString kDown = QStringLiteral("Down");
const QString kReturn = QStringLiteral("Return");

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

    // The frame surrounds the card as drawn, which is narrower or lower than its slot.
    bool framedIn(const QImage& screen, int cols, int rows, int col, int row) const
    {
        const QRect card = layout(cols, rows).picture(col, row, kPicture);
        const auto yellow = [&](int x, int y) { return Near(QColor(screen.pixel(x, y)), kMarkYellow); };
        return yellow(card.left() - kMarkYellowDistance, card.center().y())
               && yellow(card.right() + kMarkYellowDistance, card.center().y())
               && yellow(card.center().x(), card.bottom() + kMarkYellowDistance);
    }

    // One thing a person does on the way through the menus, and the drop-down that then shows, if any.
    struct Step {
        QString key = {};                   // a key pressed, or else
        std::optional<Title> click = {};    // a title clicked, or else
        std::optional<Title> passOver = {}; // a title the pointer passes over from the board and back
        std::optional<Title> dropDown = {};
    };

    // Each step as a person takes it: the next only once the screen shows what the last did.
    void walk(const QList<Step>& road)
    {
        QList<MenuTitle> titles;
        ASSERT_NO_FATAL_FAILURE(findTitles(&titles));
        for (const Step& step : road) {
            std::string done;
            if (step.click) {
                x->click(titles[*step.click].title.center());
                done = kTitles[*step.click] + " clicked";
            } else if (step.passOver) {
                x->move(titles[*step.passOver].title.center());
                x->move(client().center());
                done = "the pointer passed over " + kTitles[*step.passOver];
            } else {
                x->key({step.key});
                done = step.key.toStdString();
            }
            bool shown = false;
            x->waitForScreen([&](const QImage& screen) { return openDropDown(titles, screen) == step.dropDown; }, 5s,
                             &shown);
            ASSERT_TRUE(shown) << "after " << done << " the screen should show "
                               << (step.dropDown ? "the drop-down of " + kTitles[*step.dropDown] : "no drop-down");
        }
    }

    // A fresh program with the road walked, then the keys tried on the board and a click on a title.
    void walkThenPlay(const QList<Step>& road)
    {
        program = std::make_unique<ProgramUnderTest>(*x);
        ASSERT_NO_FATAL_FAILURE(startWith(8));
        ASSERT_NO_FATAL_FAILURE(walk(road));
        expectBoardKeysAndOneClickOnHra();
    }

    // Výběr reached by F10 and the arrows, and Enter on it: the set list shows.
    void openSetListByKeys()
    {
        ASSERT_NO_FATAL_FAILURE(
            walk({{.key = kF10, .dropDown = Hra}, {.key = kRight, .dropDown = Nastaveni}, {.key = kRight}}));
        x->key({kReturn});
        ASSERT_NO_FATAL_FAILURE(waitForSetList());
    }

    // The board has the keys: the arrows show the frame and move it, Space turns the framed card; and one
    // click on Hra opens its drop-down.
    void expectBoardKeysAndOneClickOnHra()
    {
        x->key({QStringLiteral("Home"), QStringLiteral("Right")});
        bool framed = false;
        x->waitForScreen([&](const QImage& screen) { return framedIn(screen, 4, 3, 2, 1); }, 5s, &framed);
        EXPECT_TRUE(framed) << "no frame on the board: the keys are elsewhere";
        x->key({QStringLiteral("space")});
        EXPECT_TRUE(waitForFace(4, 3, 2, 1)) << "Space did not turn the framed card";
        EXPECT_NO_FATAL_FAILURE(walk({{.click = Hra, .dropDown = Hra}}))
            << "one click on Hra did not open its drop-down";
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

// The set list has the keys back once Escape has left the menus opened over it: a letter chooses a set.
TEST_F(KeyboardE2e, escapeFromTheMenusOverTheSetListGivesTheListTheKeysBack)
{
    program->addColourSet(QStringLiteral("cisla"), FaceColours(8), kBlackBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(startWith(8));
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(Vyber));
    ASSERT_NO_FATAL_FAILURE(waitForSetList());
    x->key({kF10, kEscape, QStringLiteral("c")});
    ASSERT_NO_FATAL_FAILURE(waitForNoSetList());
    EXPECT_TRUE(PollUntil([&] { return program->caption() == QStringLiteral("Zapamo - cisla"); }, 5s))
        << program->caption().toStdString();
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
    EXPECT_TRUE(framedIn(screen, 5, 4, 5, 4)) << "the frame is not around the last card";
    const QRect window = x->geometry(program->mainWindow());
    const QRect menuBar(window.left(), window.top(), window.width(), client().top() - window.top());
    int yellow = 0;
    for (int y = menuBar.top(); y <= menuBar.bottom(); ++y)
        for (int x = menuBar.left(); x <= menuBar.right(); ++x)
            yellow += Near(QColor(screen.pixel(x, y)), kMarkYellow, 30) ? 1 : 0;
    EXPECT_EQ(yellow, 0) << "a frame shows over the menu bar";
    ASSERT_RUNNING();
}

// However a person leaves the menus, by the keys, the mouse or both in turn (or never opens them, with Alt
// alone), the keys are back on the board and a click on a title opens its drop-down at once. Each road is walked in a program of its own.
TEST_F(KeyboardE2e, everyWayOutOfTheMenusGivesTheBoardTheKeysAndATitleOpensOnOneClick)
{
    const struct {
        const char* name;
        QList<Step> steps;
    } roads[] = {
        {"F10, Escape", {{.key = kF10, .dropDown = Hra}, {.key = kEscape}}},
        {"F10, Right, Escape",
         {{.key = kF10, .dropDown = Hra}, {.key = kRight, .dropDown = Nastaveni}, {.key = kEscape}}},
        {"F10 over to Výběr, Escape",
         {{.key = kF10, .dropDown = Hra}, {.key = kRight, .dropDown = Nastaveni}, {.key = kRight}, {.key = kEscape}}},
        {"F10 over to Výběr, the pointer passing over it",
         {{.key = kF10, .dropDown = Hra},
          {.key = kRight, .dropDown = Nastaveni},
          {.key = kRight},
          {.passOver = Vyber}}},
        {"Nová by F10", {{.key = kF10, .dropDown = Hra}, {.key = kDown, .dropDown = Hra}, {.key = kReturn}}},
        {"Nastavení clicked, Escape twice",
         {{.click = Nastaveni, .dropDown = Nastaveni}, {.key = kEscape}, {.key = kEscape}}},
        {"Nastavení clicked, Right over to Výběr, Escape",
         {{.click = Nastaveni, .dropDown = Nastaveni}, {.key = kRight}, {.key = kEscape}}},
        {"Hra clicked, Escape, F10, Escape",
         {{.click = Hra, .dropDown = Hra}, {.key = kEscape}, {.key = kF10, .dropDown = Hra}, {.key = kEscape}}},
        {"Hra clicked, Nová by the keys",
         {{.click = Hra, .dropDown = Hra}, {.key = kDown, .dropDown = Hra}, {.key = kReturn}}},
        {"F10, Hra clicked to close it", {{.key = kF10, .dropDown = Hra}, {.click = Hra}}},
        {"Alt alone, as a hand leaves Alt+Tab", {{.key = QStringLiteral("alt")}}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        walkThenPlay(road.steps);
    }
    ASSERT_RUNNING();
}

// Výběr reached by the keys and a set typed into the list: the new deal plays from the keys, and a click on
// Hra opens its drop-down at once.
TEST_F(KeyboardE2e, setTypedAfterVyberByTheKeysLeavesTheBoardTheKeysAndHraToOneClick)
{
    program->addColourSet(QStringLiteral("cisla"), FaceColours(8), kBlackBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(startWith(8));
    ASSERT_NO_FATAL_FAILURE(openSetListByKeys());
    x->key({QStringLiteral("c")});
    ASSERT_NO_FATAL_FAILURE(waitForNoSetList());
    ASSERT_TRUE(PollUntil([&] { return program->caption() == QStringLiteral("Zapamo - cisla"); }, 5s))
        << program->caption().toStdString();
    ASSERT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty());
    expectBoardKeysAndOneClickOnHra();
    ASSERT_RUNNING();
}


// "Tvary a" typed as a person types it after Výběr: its "T" chooses "tvary" and hides the list, and the
// rest of the word, on the board, turns no card; Space after a pause turns the framed one.
TEST_F(KeyboardE2e, theRestOfANameTypedOnAfterTheListHidDoesNothingOnTheBoard)
{
    program->addColourSet(QStringLiteral("tvary"), FaceColours(8), kBlackBack, kPicture);
    program->addColourSet(QStringLiteral("Tvary a slova"), FaceColours(8), kBlackBack, kPicture);
    ASSERT_NO_FATAL_FAILURE(startWith(8));
    ASSERT_NO_FATAL_FAILURE(openSetListByKeys());
    x->key({QStringLiteral("T"), QStringLiteral("v"), QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("y"),
            QStringLiteral("space"), QStringLiteral("a")});
    ASSERT_TRUE(PollUntil([&] { return program->caption() == QStringLiteral("Zapamo - tvary"); }, 5s))
        << program->caption().toStdString();
    ASSERT_TRUE(waitForBoard(4, 3, kPicture, 12).problems.isEmpty());
    std::this_thread::sleep_for(1s);
    const QImage screen = x->screenshot();
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_FALSE(faceUpIn(screen, 4, 3, col, row)) << "the rest of the name turned the card " << col << ',' << row;


    x->key({QStringLiteral("space")});
    EXPECT_TRUE(waitForFace(4, 3, 1, 1)) << "Space after a pause turns no card";
    ASSERT_RUNNING();
}

} // namespace
