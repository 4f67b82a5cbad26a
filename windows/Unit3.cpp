// The results dialog: how many attempts the finished game took.
#include "windows/Unit3.h"

#include "TButton.h"
#include "TLabel.h"

TForm3* Form3 = nullptr;

namespace {
const QSize kClientSize(231, 122);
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
    Button1 = new TButton(client, QRect(80, 72, 75, 33), tr("OK"), [this] { Button1Click(); });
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
