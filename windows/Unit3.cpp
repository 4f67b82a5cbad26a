// The results dialog: how many attempts the finished game took.
#include "windows/Unit3.h"

#include "TButton.h"
#include "TLabel.h"

#include <algorithm>

TForm3* Form3 = nullptr;

namespace {
const QSize kClientSize(231, 122);
const QPoint kButtonPlace(80, 72);
const QPoint kPlayersPlace(24, 64);
constexpr int kSpacing = 16;
} // namespace

// No close box: the OK button is the way out.
TForm3::TForm3()
    : TForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    SetCaption(tr("Výkon"));
    setFixedSize(kClientSize);
    SetFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 21);

    QWidget* client = ClientArea();
    Label1 = new TLabel(client, QRect(24, 24, 133, 24), tr("Počet pokusů:"));
    _pp = new TLabel(client, QRect(176, 24, 12, 24), QStringLiteral("0"));
    // Screen readers read the number together with what it counts.
    Label1->setBuddy(_pp);
    Button1 = new TButton(client, QRect(kButtonPlace, QSize(75, 33)), tr("OK"), [this] { Button1Click(); });
    _players = new TLabel(client, QRect(kPlayersPlace, QSize()), QString());
    _players->hide();
}

// The dialog grows to hold the players' lines, the button below them in the middle.
void TForm3::ShowPlayers(const QStringList& lines)
{
    _players->SetCaption(lines.join(u'\n'));
    _players->setVisible(!lines.isEmpty());
    if (lines.isEmpty()) {
        Button1->move(kButtonPlace);
        setFixedSize(kClientSize);
        return;
    }
    const int width = std::max(kClientSize.width(), _players->x() + _players->width() + kPlayersPlace.x());
    Button1->move((width - Button1->width()) / 2, _players->y() + _players->height() + kSpacing);
    // Below the button as much room as the design leaves.
    setFixedSize(width, Button1->y() + kClientSize.height() - kButtonPlace.y());
}

void TForm3::ShowResults(int attempts)
{
    _pp->SetCaption(QString::number(attempts));
    ShowModal();
}

void TForm3::Button1Click()
{
    Close();
}
