// Start-up: which set the program opens with, the first deal, and what it says when pictures are few.
#include "PictureCache.h"
#include "TApplication.h"
#include "TImage.h"
#include "shell/StartAhead.h"
#include "shell/Unit1.h"
#include "windows/Unit3.h"

#include "support/GameFixture.h"
#include "support/JpegWriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

class StartupTest : public GameFixture {
protected:
    // Cards that show a picture; a slot without a card may be laid out, but shows nothing.
    int cardsShown() const
    {
        int shown = 0;
        for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
            const TImage& image = *form->CardImage(col, row);
            shown += image.Visible() && !image.Picture.Image().isNull() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(StartupTest, firstRunDealsEasiestLevelFromTheDefaultSet)
{
    folder.addSet("abeceda", 6);
    folder.addSet("zvirata", 8);
    TForm1& game = start();

    EXPECT_EQ(game.Caption(), "Zapamo - ");
    EXPECT_EQ(game.SetList()->ItemIndex(), -1);
    EXPECT_EQ(game.board().SetDir, folder.path() + "abeceda/");
    EXPECT_EQ(game.board().BackFile, folder.path() + "abeceda/_o.jpg");
    EXPECT_EQ(game.board().PictureCount, 6);
    EXPECT_EQ(game.board().Cols, 4);
    EXPECT_EQ(game.board().Rows, 3);
    EXPECT_EQ(game.board().CardCount, 12);
    EXPECT_TRUE(game.LevelItem(VeryEasy)->isChecked());
    EXPECT_EQ(cardsShown(), 12);
    EXPECT_FALSE(game.SetList()->Visible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(game.Timer(GameTimer::PairCheck).Enabled() || game.Timer(GameTimer::TurnBack).Enabled()
                 || game.Timer(GameTimer::Blink).Enabled());
}

// The settings are written by "Konec" and a set change alone: a whole game keeps its best in a file of its
// own, and "Konec" then keeps that no set was chosen.
TEST_F(StartupTest, firstStartWritesNoSettingsUntilKonec)
{
    folder.addSet("abeceda", 6);
    folder.addSet("zvirata", 8);
    TForm1& game = start();
    ASSERT_EQ(game.Caption(), "Zapamo - ");

    findEveryPair();
    for (int step = 0; step < 6; ++step)
        tick(game.Timer(GameTimer::Blink));
    EXPECT_EQ(dialogs.modalForms, QList<TForm*>({results}));
    EXPECT_FALSE(QFileInfo::exists(folder.settingsPath()));
    EXPECT_TRUE(folder.readBestResults().startsWith("[BestResults]\nabeceda/0=6,"))
        << folder.readBestResults().toStdString();

    choose(game.CommandItem(MenuCommand::End));
    EXPECT_FALSE(game.isVisible());
    EXPECT_EQ(folder.readSettings(), "[Form1]\nCB=-1\n");
    EXPECT_EQ(game.Caption(), "Zapamo - ");
}

TEST_F(StartupTest, rememberedSetIsDealtAndNamedInTheCaption)
{
    folder.addSet("abeceda", 6);
    folder.addSet("Barvy", 7);
    folder.addSet("cisla", 9);
    folder.writeSettings("[Form1]\nCB=2\n");
    TForm1& game = start();

    EXPECT_EQ(game.SetList()->Items(), QStringList({"abeceda", "Barvy", "cisla"}));
    EXPECT_EQ(game.Caption(), "Zapamo - cisla");
    EXPECT_EQ(game.board().SetDir, folder.path() + "cisla/");
    EXPECT_EQ(game.board().PictureCount, 9);
}

// "č" after "c", "ch" after "h", "ř" after "r"; names equal but for case keep one fixed order.
TEST_F(StartupTest, setListIsInCzechOrderWhateverTheCase)
{
    const QStringList ordered{"Abeceda", "abeceda", "cesta", "čáp", "hrad", "Chata", "chrám", "ibis",
                              "rak", "Řeka", "zebra"};
    for (int i = ordered.size() - 1; i >= 0; --i)
        folder.addSet(ordered[i], 6);
    TForm1& game = start();

    EXPECT_EQ(game.SetList()->Items(), ordered);
}

TEST_F(StartupTest, rememberedPositionOutsideTheListFallsBackToTheDefault)
{
    for (const char* name : {"abeceda", "b", "c", "d", "e"})
        folder.addSet(name, 6);
    folder.writeSettings("[Form1]\nCB=99\n");
    TForm1& game = start();

    EXPECT_EQ(game.SetList()->ItemIndex(), -1);
    EXPECT_EQ(game.board().SetDir, folder.path() + "abeceda/");
    EXPECT_EQ(game.Caption(), "Zapamo - ");
}

// The start set's back comes decoded from the start's own thread, chosen as the set list chooses the set.
TEST_F(StartupTest, theStartSetsBackIsDecodedBeforeTheDeal)
{
    const struct {
        const char* settings;
        const char* set;
    } cases[] = {{"", "abeceda"},
                 {"[Form1]\nCB=2\n", "cisla"},
                 {"[Form1]\nCB=2\nSetName=%42arvy\n", "Barvy"},
                 {"[Form1]\nCB=99\n", "abeceda"}};
    for (const char* name : {"abeceda", "Barvy", "cisla"})
        folder.addSet(name, 6);
    for (const auto& c : cases) {
        folder.writeSettings(c.settings);
        const int decodesBefore = SharedPictureCache().Decodes();
        TForm1& game = start();
        EXPECT_EQ(game.board().BackFile, folder.path() + c.set + "/_o.jpg") << c.settings;
        EXPECT_EQ(cardsShown(), 12) << c.settings;
        EXPECT_EQ(SharedPictureCache().Decodes(), decodesBefore) << c.settings;
        SharedPictureCache().Clear();
    }
}

// Before the screens are known the back is decoded for a card on a full HD screen (455 × 333 at the
// start); a larger card has it decoded again, a smaller one takes it as it is.
TEST_F(StartupTest, theBackIsDecodedAgainOnlyForACardLargerThanTheGuess)
{
    const QString back = folder.addSet("abeceda", 6) + "_o.jpg";
    WriteJpeg(back, 1600, 1200);
    const struct {
        QSize card;
        int scaleEighths;
    } cases[] = {{QSize(1000, 700), 5}, {QSize(200, 150), 3}};
    for (const auto& c : cases) {
        StartAhead ahead(folder.path());
        ahead.TakeShelf(); // the remembered set's back comes before the listing
        ahead.SetLargestCard(c.card);
        PictureCache cache;
        ahead.HandBackTo(cache);
        int scaleEighths = 0;
        EXPECT_FALSE(cache.LargestDecoded(PictureCache::Identify(back), scaleEighths).isNull()) << c.card.width();
        EXPECT_EQ(scaleEighths, c.scaleEighths) << c.card.width();
    }
}

TEST_F(StartupTest, tooFewPicturesLeaveTheBoardEmpty)
{
    const struct {
        const char* name;
        int faces; // -1: no default set at all
    } cases[] = {{"fivePictures", 5}, {"noDefaultSet", -1}};
    for (const auto& c : cases) {
        if (c.faces >= 0)
            folder.addSet("abeceda", c.faces);
        TForm1& game = start();
        EXPECT_EQ(dialogs.messages, QStringList({"Je málo obrázků"})) << c.name;
        EXPECT_EQ(dialogs.titles, QStringList({"zapamo"})) << c.name;
        EXPECT_EQ(game.Caption(), "Zapamo") << c.name;
        EXPECT_EQ(cardsShown(), 0) << c.name;
        click(1, 1);
        EXPECT_EQ(game.board().TurnState, 0) << c.name;
        dialogs.messages.clear();
        dialogs.titles.clear();
        QDir(folder.path() + "abeceda").removeRecursively();
    }
}

// The full path is kept however long, so a card in a deep folder still names a file that exists.
TEST_F(StartupTest, cardsInDeepFoldersKeepTheirWholePath)
{
    QString deep = QStringLiteral("hluboko");
    const QString segment = QStringLiteral("/slozka-s-dlouhym-jmenem-obrazku-pro-pexeso");
    for (int i = 0; i < 7; ++i)
        deep += segment;
    const QString deepFolder = folder.path() + deep + u'/';
    ASSERT_TRUE(QDir().mkpath(deepFolder));
    Application.ExeName = deepFolder + "zapamo";
    const QString setFolder = deepFolder + "abeceda/";
    QDir().mkpath(setFolder);
    for (const QString& name : QDir(folder.addSet("zdroj", 6)).entryList(QDir::Files))
        QFile::copy(folder.path() + "zdroj/" + name, setFolder + name);

    TForm1& game = start();
    const TCard& card = game.board().Cards[1][1];
    ASSERT_NE(card.Id, kNone);
    EXPECT_GT(card.FileName.size(), 255);
    EXPECT_TRUE(QFileInfo::exists(card.FileName));
    click(1, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();
    EXPECT_TRUE(faceUp(1, 1));
}

} // namespace
