// Best results in the windows: the time and a new best in the results, the best kept in its own file
// only when a game beats it, a write that fails, and the "Nejlepší výsledky" table reached by mouse and keys.
#include "TButton.h"
#include "TLabel.h"
#include "shell/Unit1.h"
#include "windows/GameTimeText.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"

#include "support/GameFixture.h"
#include "support/WriteProtection.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

class BestResultsWindowTest : public GameFixture {
protected:
    // What the results showed of a game.
    struct Shown {
        QString attempts;
        QString time;
        bool newBest = false;
        QString description;
        QSize clientSize;
        QRect button;
    };

    // Plays the dealt game to its end: that many misses first, then every pair at once, and the blink.
    Shown playGame(int misses)
    {
        for (int miss = 0; miss < misses; ++miss) {
            const QPoint first(1, 1);
            const QPoint other = notPartnerOf(first);
            click(first.x(), first.y());
            click(other.x(), other.y());
            tick(form->Timer(GameTimer::PairCheck));
            tick(form->Timer(GameTimer::TurnBack));
        }
        findEveryPair();
        Shown shown;
        dialogs.whileModal = [&](TForm& dialog) {
            if (&dialog != results)
                return;
            shown = {results->_pp->Caption(),
                     results->_cas->Caption(),
                     !results->_best->isHidden(),
                     QAccessible::queryAccessibleInterface(results)->text(QAccessible::Description),
                     QSize(results->ClientWidth(), results->ClientHeight()),
                     results->Button1->geometry()};
        };
        for (int step = 0; step < 6; ++step)
            tick(form->Timer(GameTimer::Blink));
        dialogs.whileModal = nullptr;
        return shown;
    }

    QPoint notPartnerOf(QPoint card) const
    {
        const QPoint partner = partnerOf(card.x(), card.y());
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            if (QPoint(col, row) != card && QPoint(col, row) != partner)
                return {col, row};
        return {};
    }

    // The lines of the best results section, as the file holds them.
    QStringList bestLines() const
    {
        const QString content = QString::fromUtf8(folder.readBestResults());
        const qsizetype section = content.indexOf(QStringLiteral("[BestResults]\n"));
        return section < 0 ? QStringList() : content.mid(section).split('\n', Qt::SkipEmptyParts).mid(1);
    }
};

const QRegularExpression kShortTime(QStringLiteral("^0:0\\d$"));

TEST_F(BestResultsWindowTest, firstGameShowsItsTimeAndIsTheNewBest)
{
    folder.addSet("abeceda", 6);
    start();
    const Shown shown = playGame(0);
    EXPECT_EQ(shown.attempts, "6");
    EXPECT_TRUE(kShortTime.match(shown.time).hasMatch()) << shown.time.toStdString();
    EXPECT_TRUE(shown.newBest);
    EXPECT_EQ(shown.description, "Počet pokusů: 6 Čas: " + shown.time + " Nový nejlepší výsledek!");
    ASSERT_EQ(bestLines().size(), 1) << folder.readSettings().toStdString();
    EXPECT_TRUE(bestLines()[0].startsWith("abeceda/0=6,")) << bestLines()[0].toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The design's 231 × 122 with its one row, grown by a row for the time and by one more for a new best,
// which alone may make it wider; OK keeps its place below the last row, in the middle.
TEST_F(BestResultsWindowTest, resultsAreTheDesignGrownByTheRowsShown)
{
    folder.addSet("abeceda", 6);
    start();
    const Shown best = playGame(0);
    form->CommandItem(MenuCommand::NewGame)->trigger();
    const Shown worse = playGame(2);

    ASSERT_FALSE(worse.newBest);
    EXPECT_EQ(worse.clientSize, QSize(231, 154));
    EXPECT_EQ(worse.button, QRect(80, 104, 75, 33));

    ASSERT_TRUE(best.newBest);
    const int bestRight = results->_best->geometry().right() + 1;
    EXPECT_EQ(best.clientSize, QSize(std::max(231, bestRight + 24), 186));
    EXPECT_EQ(best.button, QRect(80 + (best.clientSize.width() - 231) / 2, 136, 75, 33));
    EXPECT_EQ(results->Label2->buddy(), results->_cas);
}

struct BeatRow {
    const char* name;
    QByteArray before; // the section's lines before the game
    int misses;
    bool newBest;
    QString after; // the lines after, "*" for the game's own time
    bool keptInTheSettingsFile = false; // before, as versions before the results file kept them
};

void PrintTo(const BeatRow& row, std::ostream* out)
{
    *out << row.name;
}

class BeatingTheBest : public BestResultsWindowTest, public testing::WithParamInterface<BeatRow> {};

// A game of 6 attempts (8 with two misses) lasts well under an hour and at least no time at all.
TEST_P(BeatingTheBest, onlyABetterGameIsRemembered)
{
    const BeatRow& row = GetParam();
    folder.addSet("abeceda", 6);
    const QByteArray settings
        = "[Form1]\nCB=0\n" + (row.keptInTheSettingsFile ? "[BestResults]\n" + row.before : QByteArray());
    folder.writeSettings(settings);
    if (!row.keptInTheSettingsFile)
        folder.writeBestResults("[BestResults]\n" + row.before);
    start();
    const Shown shown = playGame(row.misses);
    EXPECT_EQ(shown.newBest, row.newBest);
    ASSERT_TRUE(kShortTime.match(shown.time).hasMatch()) << shown.time.toStdString();
    const QString seconds = QString::number(shown.time.mid(2).toInt());
    EXPECT_EQ(bestLines().join(' '), QString(row.after).replace('*', seconds));
    EXPECT_EQ(folder.readSettings(), settings) << "a finished game wrote the settings file";
}

INSTANTIATE_TEST_SUITE_P(
    Games, BeatingTheBest,
    testing::Values(BeatRow{"fewerAttemptsBeatAFasterGame", "abeceda/0=7,0\n", 0, true, "abeceda/0=6,*"},
                    BeatRow{"moreAttemptsNeverLowerTheBest", "abeceda/0=6,3600\n", 2, false, "abeceda/0=6,3600"},
                    BeatRow{"equalAttemptsAndShorterTimeBeat", "abeceda/0=6,3600\n", 0, true, "abeceda/0=6,*"},
                    BeatRow{"equalAttemptsAndNoShorterTimeDoNot", "abeceda/0=6,0\n", 0, false, "abeceda/0=6,0"},
                    BeatRow{"otherSetsLevelsAndCasesAreKeptApart",
                            "%41beceda/0=1,0\nabeceda/1=1,0\ncisla/0=1,0\n", 0, true,
                            "%41beceda/0=1,0 abeceda/0=6,* abeceda/1=1,0 cisla/0=1,0"},
                    BeatRow{"damagedSectionIsWrittenAfresh", "abeceda/0=1,0\nrozbito\n", 2, true, "abeceda/0=8,*"},
                    BeatRow{"earlierResultsInTheSettingsFileAreCarriedOver", "abeceda/0=7,0\ncisla/0=1,0\n", 0, true,
                            "abeceda/0=6,* cisla/0=1,0", true}),
    [](const testing::TestParamInfo<BeatRow>& info) { return std::string(info.param.name); });

// The game still ends with its results and its previews; the player hears why the best is not kept.
TEST_F(BestResultsWindowTest, bestThatCannotBeWrittenSaysSo)
{
    folder.addSet("abeceda", 6);
    folder.writeSettings("[Form1]\nCB=0\n");
    start();
    findEveryPair();
    for (int step = 0; step < 5; ++step)
        tick(form->Timer(GameTimer::Blink));
    bool newBest = false;
    dialogs.whileModal = [&](TForm&) { newBest = !results->_best->isHidden(); };
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        const WithoutWriteOverride permissionsBind;
        tick(form->Timer(GameTimer::Blink));
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Do souboru „" + folder.bestResultsPath() + "“ nelze zapisovat"))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(dialogs.modalForms, QList<TForm*>({results}));
    EXPECT_TRUE(newBest);
    EXPECT_TRUE(form->board().Over) << "the game did not end";
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=0\n");
}

TEST_F(BestResultsWindowTest, bestResultsCommandComesBetweenNewAndEnd)
{
    folder.addSet("abeceda", 6);
    start();
    QAction* hra = form->findChild<QMenuBar*>()->actions().value(0);
    ASSERT_TRUE(hra && hra->menu());
    EXPECT_EQ(hra->text(), "Hra");
    EXPECT_EQ(hra->menu()->actions(),
              QList<QAction*>({form->CommandItem(MenuCommand::NewGame), form->CommandItem(MenuCommand::AddSet),
                               form->CommandItem(MenuCommand::BestResults), form->CommandItem(MenuCommand::End)}));
    EXPECT_EQ(form->CommandItem(MenuCommand::BestResults)->text(), "Nejlepší výsledky");
}

// One row a level, each with the set's best there or a dash; other sets' results do not show.
TEST_F(BestResultsWindowTest, tableShowsTheCurrentSetsBestAtEachLevel)
{
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    folder.writeSettings("[Form1]\nCB=0\n");
    folder.writeBestResults("[BestResults]\nabeceda/0=9,83\nabeceda/4=30,3725\ncisla/1=8,20\n%41beceda/2=1,1\n");
    start();
    QStringList rows;
    QString caption;
    QString description;
    dialogs.whileModal = [&](TForm& dialog) {
        const auto* table = qobject_cast<const TForm5*>(&dialog);
        ASSERT_TRUE(table);
        caption = table->Caption();
        description = QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Description);
        for (std::size_t level = 0; level < kLevelCount; ++level)
            rows << table->LevelNames[level]->Caption() + " | " + table->Attempts[level]->Caption() + " | "
                        + table->Times[level]->Caption();
    };
    choose(form->CommandItem(MenuCommand::ChooseSet));
    choose(form->CommandItem(MenuCommand::BestResults));
    EXPECT_FALSE(form->SetList()->Visible()) << "the set list stayed on the board";
    EXPECT_EQ(caption, "Nejlepší výsledky - abeceda");
    EXPECT_EQ(rows,
              QStringList({"Velmi lehká | 9 | 1:23", "Lehká | — | —", "Střední | — | —", "Těžká | — | —",
                           "Velmi těžká | 30 | 1:02:05"}));
    EXPECT_TRUE(description.startsWith("Obtížnost Pokusy Čas Velmi lehká 9 1:23 Lehká — —"))
        << description.toStdString();
}

// F10, down to the third item of "Hra", Enter: the table opens, and Escape closes it.
TEST_F(BestResultsWindowTest, tableIsReachedAndLeftByKeys)
{
    folder.addSet("abeceda", 6);
    start();
    bool closedByEscape = false;
    dialogs.whileModal = [&](TForm& dialog) {
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
                press(Qt::Key_Escape);
            closedByEscape = !dialog.isVisible();
            dialog.Close();
        });
        dialog.RunModalLoop();
    };
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        press(key);
    EXPECT_EQ(dialogs.modalForms, QList<TForm*>({&form->BestResultsDialog()}));
    EXPECT_TRUE(closedByEscape);
}

TEST(GameTimeText, minutesAndSecondsThenHours)
{
    const std::pair<int, const char*> cases[] = {{0, "0:00"},       {9, "0:09"},        {59, "0:59"},
                                                 {83, "1:23"},      {600, "10:00"},     {3599, "59:59"},
                                                 {3600, "1:00:00"}, {3723, "1:02:03"}, {36061, "10:01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameTimeText(seconds), text) << seconds;
}

} // namespace
