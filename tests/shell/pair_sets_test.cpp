// Sets with a pair file and sets without a back, chosen in the set list and played in the window: the
// bad lines said once, each card named by its own picture, the game's own back drawn.
#include "TImage.h"
#include "TTimer.h"
#include "shell/Unit1.h"
#include "windows/Unit4.h"

#include "support/GameFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Compared as the whole message list, so the wording must match exactly and no other message may
// appear.
const QString kTooFew = QStringLiteral("Je málo obrázků");

// The folder must hold its sets before start() runs, so each test or helper builds them first and
// then picks one through the set list.
class PairSetsInTheWindow : public GameFixture {
protected:
    // "abeceda" to start with, and "zvirata": twelve faces and a pair file with these lines.
    void startWithPairSet(const QByteArray& lines)
    {
        folder.addSet("abeceda", 6);
        pairSet = folder.addSet("zvirata", 12);
        // The string from addSet is used as a bare prefix: file names are appended without a
        // separator, and the same string is compared with the board's SetDir.
        QFile file(pairSet + "dvojice.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
        // Closing flushes the lines to disk before the program gets to read them.
        file.close();
        start();
        choose(form->CommandItem(MenuCommand::ChooseSet));
        type("z");
    }

    QString nameOf(int col, int row) const { return form->CardImage(col, row)->accessibleName(); }
    QString faceOf(int col, int row) const
    {
        // The bare name, "face01" for face01.jpg, is also what a turned-up card's accessible name
        // ends with.
        return QFileInfo(form->board().Cards[col][row].FileName).completeBaseName();
    }

    QString pairSet;
};

const QByteArray kSixLines = "# zvířata a jejich slova\n"
                             "face01.jpg = face02.jpg\nface03.jpg = face04.jpg\nface05.jpg = face06.jpg\n"
                             "face07.jpg = face08.jpg\nface09.jpg = face10.jpg\nface11.jpg = face12.jpg\n";

TEST_F(PairSetsInTheWindow, dealsEachPairAsItsTwoPicturesAndAClickedPairIsFound)
{
    startWithPairSet(kSixLines);
    ASSERT_EQ(form->board().SetDir, pairSet);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QPoint partner = partnerOf(1, 1);
    // The partner shows a different picture here, so the pair found below cannot come from
    // matching file names.
    ASSERT_NE(faceOf(1, 1), faceOf(partner.x(), partner.y()));

    click(1, 1);
    click(partner.x(), partner.y());
    EXPECT_TRUE(faceUp(1, 1));
    EXPECT_TRUE(faceUp(partner.x(), partner.y()));
    EXPECT_EQ(nameOf(1, 1), QStringLiteral("Karta 1 v řadě 1: %1").arg(faceOf(1, 1)));
    EXPECT_EQ(nameOf(partner.x(), partner.y()),
              QStringLiteral("Karta %1 v řadě %2: %3").arg(partner.x()).arg(partner.y()).arg(faceOf(partner.x(), partner.y())));
    tick(form->Timer(GameTimer::PairCheck));
    // A found card stays on the board but its Id becomes kNone.
    EXPECT_EQ(form->board().Cards[1][1].Id, kNone) << "the two pictures of a line are a pair";
    EXPECT_EQ(form->board().Attempts, 1);
}

TEST_F(PairSetsInTheWindow, badLinesAreSaidOnceByNumberAndTheGoodOnesPlay)
{
    startWithPairSet(kSixLines + "face01.jpg = face12.jpg\nchybi.jpg = face01.jpg\nface01.jpg face02.jpg\n");
    // Three bad lines share one message; the assertion also guards front() against an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString message = dialogs.messages.front();
    EXPECT_TRUE(message.contains(pairSet + "dvojice.txt")) << message.toStdString();
    EXPECT_TRUE(message.contains("řádek 8: obrázek „face01.jpg“ už je v jiné dvojici")) << message.toStdString();
    EXPECT_TRUE(message.contains("řádek 9: obrázek „chybi.jpg“ ve složce sady není")) << message.toStdString();
    EXPECT_TRUE(message.contains("řádek 10: chybí dvě jména obrázků oddělená „ = “")) << message.toStdString();
    EXPECT_EQ(form->board().SetDir, pairSet);
    // PictureCount counts pairs here: twelve faces on six good lines give 6.
    EXPECT_EQ(form->board().PictureCount, 6);

    choose(form->CommandItem(MenuCommand::NewGame));
    choose(form->LevelItem(VeryEasy));
    EXPECT_EQ(dialogs.messages.size(), 1) << "a new deal does not read the file again";
}

// Six faces left unpaired do not help: a level needs as many good lines as pairs.
TEST_F(PairSetsInTheWindow, tooFewGoodLinesForTheLevelAreTooFewPictures)
{
    startWithPairSet(kSixLines);
    // Twelve files still make only six pairs, too few for this level, so the request is refused
    // and the four-column deal stays.
    choose(form->LevelItem(Easy));
    EXPECT_EQ(dialogs.messages, QStringList({kTooFew}));
    EXPECT_EQ(form->board().Cols, 4);
}

TEST_F(PairSetsInTheWindow, aSetWithoutABackIsDealtWithTheGamesBackAndPlaysToTheEnd)
{
    folder.addSet("abeceda", 6);
    const QString set = folder.addSet("bez rubu", 6);
    // Without its back file the set has only its six faces; if removal failed, the test would
    // prove nothing.
    ASSERT_TRUE(QFile::remove(set + "_o.jpg"));
    start();
    choose(form->CommandItem(MenuCommand::ChooseSet));
    type("b");
    ASSERT_EQ(form->board().SetDir, set);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    for (const auto [col, row] : GridScan(4, 3)) {
        EXPECT_TRUE(form->CardImage(col, row)->Picture.Drawn()) << col << ", " << row;
        EXPECT_EQ(nameOf(col, row), QStringLiteral("Karta %1 v řadě %2, rubem nahoru").arg(col).arg(row));
    }
    const QImage drawn = form->CardImage(1, 1)->grab().toImage();
    // Only the HSV value is compared, the largest channel, 110 here, so a different hue of equal
    // brightness would pass.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 10).value(), QColor(0, 70, 110).value())
        << "the back is painted, not left empty";

    // A mismatch is turned back to the drawn back.
    const int other = partnerOf(1, 1) == QPoint(2, 1) ? 3 : 2;
    // If the partner of (1, 1) lies at (2, 1), the other card is in column 3, otherwise in column
    // 2, so the two never match.
    click(1, 1);
    click(other, 1);
    // The check has to come first: it finds the mismatch, and the second timer then turns both
    // cards down.
    tick(form->Timer(GameTimer::PairCheck));
    tick(form->Timer(GameTimer::TurnBack));
    EXPECT_TRUE(form->CardImage(1, 1)->Picture.Drawn());
    EXPECT_TRUE(form->CardImage(other, 1)->Picture.Drawn());
    findEveryPair();
    // The game is over only once the blink has run through its six steps.
    for (int step = 0; step < 6; ++step)
        tick(form->Timer(GameTimer::Blink));
    EXPECT_TRUE(form->board().Over);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // With the game over, a click opens the card's picture in the preview instead of starting a
    // turn.
    click(1, 1);
    EXPECT_TRUE(form->Preview()->Visible());
}

} // namespace
