// The results dialog: how many attempts the finished game took, how long it took, and whether it beat
// the best result.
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
    const int width = std::max(kClientSize.width(), _best->geometry().right() + kMargin);
    setFixedSize(width, kClientSize.height());
    Button1 = new TButton(client, QRect(QPoint((width - kButtonSize.width()) / 2, kButtonTop), kButtonSize), tr("OK"),
                          [this] { Button1Click(); });
}

void TForm3::ShowResults(const GameResult& result, bool newBest)
{
    _pp->SetCaption(QString::number(result.attempts));
    _cas->SetCaption(GameTimeText(result.seconds));
    _best->setVisible(newBest);
    ShowModal();
}

void TForm3::Button1Click()
{
    Close();
}
