// The results dialog: how many attempts the finished game took, how long it took, whether it beat the
// best result, and with several players who won.
#include "windows/Unit3.h"

#include "TButton.h"
#include "TLabel.h"
#include "windows/GameTimeText.h"

#include <algorithm>

TForm3* Form3 = nullptr;

namespace {
const QSize kClientSize(231, 178);
constexpr int kMargin = 24;
const QSize kButtonSize(75, 33);
constexpr int kButtonTop = 128;
// A game of several players never sets a best result, so their lines take the best's row.
constexpr int kPlayersTop = 88;
constexpr int kSpacing = 16;
} // namespace

// No close box: the OK button is the way out. The dialog is as wide as its longest line needs.
TForm3::TForm3()
    : TForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    SetCaption(tr("Výkon"));
    SetFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 21);

    QWidget* client = ClientArea();
    Label1 = new TLabel(client, QRect(24, 24, 133, 24), tr("Počet pokusů:"));
    _pp = new TLabel(client, QRect(176, 24, 12, 24), QStringLiteral("0"));
    Label2 = new TLabel(client, QRect(24, 56, 133, 24), tr("Čas:"));
    _cas = new TLabel(client, QRect(176, 56, 12, 24), QStringLiteral("0:00"));
    _best = new TLabel(client, QRect(24, 88, 12, 24), tr("Nový nejlepší výsledek!"));
    // Screen readers read each number together with what it counts.
    Label1->setBuddy(_pp);
    Label2->setBuddy(_cas);
    Button1 = new TButton(client, QRect(QPoint(0, kButtonTop), kButtonSize), tr("OK"), [this] { Button1Click(); });
    _players = new TLabel(client, QRect(QPoint(kMargin, kPlayersTop), QSize()), QString());
    ShowPlayers({});
}

void TForm3::ShowResults(const GameResult& result, bool newBest)
{
    _pp->SetCaption(QString::number(result.attempts));
    _cas->SetCaption(GameTimeText(result.seconds));
    _best->setVisible(newBest);
    ShowModal();
}

// The dialog grows to hold the players' lines, the button below them in the middle.
void TForm3::ShowPlayers(const QStringList& lines)
{
    _players->SetCaption(lines.join(u'\n'));
    _players->setVisible(!lines.isEmpty());
    int width = std::max(kClientSize.width(), _best->geometry().right() + kMargin);
    int buttonTop = kButtonTop;
    if (!lines.isEmpty()) {
        width = std::max(width, _players->geometry().right() + kMargin);
        buttonTop = _players->geometry().bottom() + 1 + kSpacing;
    }
    Button1->move((width - Button1->width()) / 2, buttonTop);
    // Below the button as much room as the design leaves.
    setFixedSize(width, buttonTop + kClientSize.height() - kButtonTop);
}

void TForm3::Button1Click()
{
    Close();
}
