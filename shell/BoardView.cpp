// How the main window shows what the game tells: the card controls, the timers, the announcements, the
// preview and the results, and the names assistive tools read for the board and each card.
#include "shell/Unit1.h"

#include "TImage.h"
#include "shell/GameBack.h"
#include "shell/OneSwitchPlay.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QFileInfo>

QSize TForm1::ClientSize() const
{
    return CardRoom();
}

void TForm1::ClearSlot(Slot slot)
{
    TImage& image = imageAt(slot);
    image.SetVisible(false);
    image.Picture.Clear();
    image.SetCursor(TCursor::crArrow);
    image.ClearMark();
}

void TForm1::ShowBack(Slot slot)
{
    TImage& image = imageAt(slot);
    if (board().BackFile.isEmpty())
        image.Picture.Draw(PaintGameBack);
    else
        image.Picture.LoadFromFile(board().BackFile);
    image.SetCursor(cardCursor(false));
}

// The computer's cards are heard as it turns them: no click of the person's says so.
void TForm1::ShowFace(Slot slot)
{
    const TCard& card = board().Cards[slot.col][slot.row];
    imageAt(slot).Picture.LoadFromFile(card.FileName);
    if (session.ComputersTurn()) {
        const QString face = QFileInfo(card.FileName).completeBaseName();
        announcer->Say(tr("Počítač otočil kartu %1 v řadě %2: %3")
                           .arg(QString::number(slot.col), QString::number(slot.row), face));
    }
}

TCursor TForm1::cardCursor(bool waiting) const
{
    return waiting || session.ComputersTurn() ? TCursor::crHourGlass : TCursor::crHandPoint;
}

void TForm1::ShowWaiting(Slot slot, bool waiting)
{
    imageAt(slot).SetCursor(cardCursor(waiting));
}

void TForm1::PlaceCard(Slot slot, CardPlace place)
{
    TImage& image = imageAt(slot);
    image.SetHeight(place.height);
    image.SetWidth(place.width);
    image.SetTop(place.top);
    image.SetLeft(place.left);
    image.SetVisible(true);
    image.SetProportional(true);
}

void TForm1::ShowCard(Slot slot, bool shown)
{
    imageAt(slot).SetVisible(shown);
}

// A changed name is announced to the tools, and the board's size only when it changes.
void TForm1::CardsChanged()
{
    SetClientDescription(tr("%1 × %2").arg(board().Cols).arg(board().Rows));
    for (const Slot slot : GridScan(board().Cols, board().Rows))
        imageAt(slot).SetAccessibleName(cardName(slot));
    oneSwitch->BoardChanged();
}

// With several players the news says who found the pair, or whose turn it is now.
void TForm1::PairFound()
{
    if (board().Player == board().Computer)
        announcer->Say(tr("Dvojice nalezena, počítač"));
    else if (game().SeveralPlayers())
        announcer->Say(tr("Dvojice nalezena, Hráč %1").arg(board().Player));
    else
        announcer->Say(tr("Dvojice nalezena"));
}

void TForm1::PairTurnedBack()
{
    if (board().Player == board().Computer)
        announcer->Say(tr("Karty otočeny zpět. Na tahu: počítač"));
    else if (game().SeveralPlayers())
        announcer->Say(tr("Karty otočeny zpět. Na tahu: Hráč %1").arg(board().Player));
    else
        announcer->Say(tr("Karty otočeny zpět"));
}

void TForm1::RunTimer(GameTimer timer, bool run)
{
    Timer(timer).SetEnabled(run);
}

void TForm1::HidePreview()
{
    Form4->Hide();
}

void TForm1::ShowPreview(const QString& fileName)
{
    Form4->ShowPicture(fileName);
}

void TForm1::ShowResults(const GameResult& result)
{
    if (result.newBest)
        keepBest(result);
    TForm3& dialog = ResultsDialog();
    dialog.ShowPlayers(game().SeveralPlayers() ? playersResults() : QStringList());
    dialog.ShowResults(result);
}

// Where the card is and what it shows, never the face of a card that lies face down.
QString TForm1::cardName(Slot slot) const
{
    const TCard& card = board().Cards[slot.col][slot.row];
    if (card.FileName.isEmpty())
        return tr("Prázdné místo %1 v řadě %2").arg(slot.col).arg(slot.row);
    if (!card.FaceUp)
        return tr("Karta %1 v řadě %2, rubem nahoru").arg(slot.col).arg(slot.row);
    // One call fills every place holder, so a face named with a per cent sign stays as it is.
    const QString col = QString::number(slot.col);
    const QString row = QString::number(slot.row);
    const QString face = QFileInfo(card.FileName).completeBaseName();
    if (card.Id == kNone && card.Finder == board().Computer)
        return tr("Karta %1 v řadě %2: %3, nalezená dvojice, počítač").arg(col, row, face);
    if (card.Id == kNone && game().SeveralPlayers())
        return tr("Karta %1 v řadě %2: %3, nalezená dvojice, Hráč %4").arg(col, row, face, QString::number(card.Finder));
    if (card.Id == kNone)
        return tr("Karta %1 v řadě %2: %3, nalezená dvojice").arg(col, row, face);
    return tr("Karta %1 v řadě %2: %3").arg(col, row, face);
}
