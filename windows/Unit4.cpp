// The preview window: a card's picture at natural size in a borderless navy frame.
#include "windows/Unit4.h"

#include "shell/TImage.h"

#include <QKeyEvent>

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
    // The game's window takes the keyboard back, whichever window the desktop would pick next.
    if (parentWidget())
        parentWidget()->activateWindow();
}

void TForm4::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        im->Activate();
        break;
    default:
        TForm::keyPressEvent(event);
    }
}

// A full-size photo is large; a hidden preview does not hold on to it, as the next opening loads anew.
void TForm4::hideEvent(QHideEvent* event)
{
    TForm::hideEvent(event);
    im->Picture.Clear();
}
