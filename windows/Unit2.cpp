// The about dialog: the program's name, its makers and its version.
#include "windows/Unit2.h"

#include "TButton.h"
#include "TLabel.h"

// Builds a small fixed-size window once, in the constructor: labels and an OK button placed by
// hand in the client area, with the button's callback leading to Button1Click, which closes the
// window. The text line that varies most in length is shrunk to its space by fitToWidth.
TForm2* Form2 = nullptr;

namespace {
const QColor kYellow(255, 255, 0);
const QSize kClientSize(487, 245);
const QRect kLineOfWords(8, 80, 472, 35);

// A translation longer than the design's line is drawn smaller until it fits, never cut off.
void fitToWidth(TLabel& label, int width)
{
    // The loop drops one pixel at a time and measures again, since text width does not scale
    // exactly with font size. It stops at 1 pixel, so a text that can never fit still ends it.
    QFont font = label.font();
    while (label.fontMetrics().horizontalAdvance(label.Caption()) > width && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        label.setFont(font);
    }
    // Gives the label the full width again, so that centred text is centred over the whole line.
    label.setGeometry(QRect(label.pos(), QSize(width, label.height())));
}
} // namespace

TForm2::TForm2()
    : TForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    SetCaption(tr("O programu"));
    setFixedSize(kClientSize);
    SetColor(kYellow);
    SetFont({QStringLiteral("Arabia CE"), QStringLiteral("DejaVu Sans")}, 27);

    QWidget* client = ClientArea();
    StaticText1 = new TLabel(client, QRect(184, 8, 94, 35), QStringLiteral("Zapamo"));
    StaticText2 = new TLabel(client, QRect(152, 40, 171, 35), tr("Tým Zapamo"));
    StaticText4 = new TLabel(client, kLineOfWords, tr("Pexeso s vlastními obrázky"));
    StaticText3 = new TLabel(client, QRect(120, 128, 220, 35), tr("1.0.2 - 10. 2. 2013"));
    StaticText4->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    fitToWidth(*StaticText4, kLineOfWords.width());
    Button1 = new TButton(client, QRect(216, 184, 75, 33), tr("OK"), [this] { Button1Click(); });
    Button1->setCursor(Qt::PointingHandCursor);
}

void TForm2::Button1Click()
{
    Close();
}
