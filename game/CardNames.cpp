// What assistive tools say for the board and each card: where it is and what it shows, never the face
// of a card that lies face down.
#include "shell/Unit1.h"

#include "TImage.h"

#include <QFileInfo>

QString TForm1::cardName(int col, int row) const
{
    const TCard& card = Cards[col][row];
    const QString place = QStringLiteral("%1 v řadě %2").arg(col).arg(row);
    if (card.FileName.isEmpty())
        return QStringLiteral("Prázdné místo ") + place;
    // Which side is up is only what the card shows.
    if (card.Image->Picture.FileName() != card.FileName)
        return QStringLiteral("Karta ") + place + QStringLiteral(", rubem nahoru");
    const QString face = QStringLiteral("Karta ") + place + QStringLiteral(": ") + QFileInfo(card.FileName).completeBaseName();
    return card.Id == kNone ? face + QStringLiteral(", nalezená dvojice") : face;
}

// Called whenever cards turn, are found or are dealt; a changed name is announced to the tools, and
// the board's size only when it changes.
void TForm1::describeCards()
{
    SetClientDescription(QStringLiteral("%1 × %2").arg(Cols).arg(Rows));
    for (const auto [col, row] : GridScan(Cols, Rows))
        Cards[col][row].Image->SetAccessibleName(cardName(col, row));
}
