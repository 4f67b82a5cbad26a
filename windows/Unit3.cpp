// The results dialog: how many attempts the finished game took, how long it took, whether it beat the
// best result, and with several players who won.
#include "windows/Unit3.h"

#include "TButton.h"
#include "TLabel.h"
#include "windows/GameTimeText.h"

#include <algorithm>

TForm3* Form3 = nullptr;

namespace {
// The design: one row, OK below it and room below OK. Each row shown below the first grows the dialog by
// one row's pitch, and only a row shown can make it wider.
const QSize kDesignClientSize(231, 122);
const QPoint kDesignButtonPlace(80, 72);
const QSize kButtonSize(75, 33);
constexpr int kRowLeft = 24;
constexpr int kFirstRowTop = 24;
constexpr int kRowPitch = 32;
constexpr int kRowHeight = 24;
// From the last row's top to OK, and from a line of words to the dialog's right edge.
constexpr int kButtonBelowRow = kDesignButtonPlace.y() - kFirstRowTop;
constexpr int kMargin = 24;
} // namespace

// No close box: the OK button is the way out.
TForm3::TForm3()
    : TForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    SetCaption(tr("Výkon"));
    SetFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 21);

    QWidget* client = ClientArea();
    Label1 = new TLabel(client, QRect(kRowLeft, kFirstRowTop, 133, kRowHeight), tr("Počet pokusů:"));
    _pp = new TLabel(client, QRect(176, kFirstRowTop, 12, kRowHeight), QStringLiteral("0"));
    Label2 = new TLabel(client, QRect(kRowLeft, kFirstRowTop + kRowPitch, 133, kRowHeight), tr("Čas:"));
    _cas = new TLabel(client, QRect(176, kFirstRowTop + kRowPitch, 12, kRowHeight), QStringLiteral("0:00"));
    _best = new TLabel(client, QRect(kRowLeft, 0, 12, kRowHeight), tr("Nový nejlepší výsledek!"));
    // Screen readers read each number together with what it counts.
    Label1->setBuddy(_pp);
    Label2->setBuddy(_cas);
    Button1 = new TButton(client, QRect(kDesignButtonPlace, kButtonSize), tr("OK"), [this] { Button1Click(); });
    _players = new TLabel(client, QRect(kRowLeft, 0, 0, 0), QString());
    _best->setVisible(false);
    _players->setVisible(false);
    arrangeRows();
}

void TForm3::ShowResults(const GameResult& result)
{
    _pp->SetCaption(QString::number(result.attempts));
    _cas->SetCaption(GameTimeText(result.seconds));
    _best->setVisible(result.newBest);
    arrangeRows();
    ShowModal();
}

void TForm3::ShowPlayers(const QStringList& lines)
{
    _players->SetCaption(lines.join(u'\n'));
    _players->setVisible(!lines.isEmpty());
    arrangeRows();
}

// The rows shown follow one another, OK below the last in the middle, as the design places it.
void TForm3::arrangeRows()
{
    int width = kDesignClientSize.width();
    for (const TLabel* number : {_pp, _cas})
        width = std::max(width, number->geometry().right() + 1);
    int lastRowTop = _cas->y();
    for (TLabel* row : {_best, _players}) {
        if (row->isHidden())
            continue;
        row->move(kRowLeft, lastRowTop + kRowPitch);
        lastRowTop = row->y() + row->height() - kRowHeight;
        width = std::max(width, row->geometry().right() + 1 + kMargin);
    }
    const int buttonTop = lastRowTop + kButtonBelowRow;
    Button1->move(kDesignButtonPlace.x() + (width - kDesignClientSize.width()) / 2, buttonTop);
    setFixedSize(width, buttonTop + kDesignClientSize.height() - kDesignButtonPlace.y());
}

void TForm3::Button1Click()
{
    Close();
}
