// The preview window: a card's picture at natural size in a borderless navy frame.
#include "windows/Unit4.h"

#include "shell/TImage.h"

#include <QHideEvent>
#include <QTimer>

namespace {
const QColor kNavy(0, 0, 128);
const QSize kDesignClientSize(611, 545);
const QRect kDesignPictureGeometry(10, 10, 561, 497);
} // namespace

TForm4::TForm4(QWidget* owner)
    : TForm(owner, Qt::Window | Qt::FramelessWindowHint)
    , im(new TImage(ClientArea()))
{
    SetCaption(QStringLiteral("Náhled"));
    resize(kDesignClientSize);
    SetColor(kNavy);
    SetFont({QStringLiteral("MS Sans Serif")}, 11);

    im->SetLeft(kDesignPictureGeometry.left());
    im->SetTop(kDesignPictureGeometry.top());
    im->SetWidth(kDesignPictureGeometry.width());
    im->SetHeight(kDesignPictureGeometry.height());
    im->SetAutoSize(true);
    im->SetProportional(true);
    im->SetOnClick([this](TImage&) { imClick(); });
}

void TForm4::imClick()
{
    Hide();
}

// A full-size photo is large, and so is the window's buffer at its size: a hidden preview holds neither,
// as the next opening loads and draws anew. The window system hiding it (another virtual desktop)
// keeps both.
void TForm4::hideEvent(QHideEvent* event)
{
    TForm::hideEvent(event);
    if (event->spontaneous())
        return;
    im->Picture.Clear();
    // Not at once: a close by the window system hides the window from inside its own event handling.
    QTimer::singleShot(0, this, [this] { releaseWindow(); });
}

// The native window goes with its buffer; showing the preview again makes a new one.
void TForm4::releaseWindow()
{
    if (!isVisible())
        destroy();
}
