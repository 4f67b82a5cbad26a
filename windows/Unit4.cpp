// The preview window: a card's picture at natural size in a borderless navy frame, scaled down to fit
// the screen when it is larger.
#include "windows/Unit4.h"

#include "HeldMemory.h"
#include "TImage.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>

namespace {
const QColor kNavy(0, 0, 128);
const QSize kDesignClientSize(611, 545);
const QRect kDesignPictureGeometry(10, 10, 561, 497);
// Long enough to look at one card after another without the window being made anew each time, short
// enough that the memory of a giant picture's window goes back soon after the preview closes.
constexpr int kReleaseAfterMs = 3000;
} // namespace

TForm4::TForm4(TForm* owner)
    : TForm(owner, Qt::Window | Qt::FramelessWindowHint)
    , im(new TImage(ClientArea()))
    , ReleaseTimer(kReleaseAfterMs, [this] { releaseWindow(); })
    , game(*owner)
{
    SetCaption(tr("Náhled"));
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

void TForm4::ShowPicture(const QString& fileName)
{
    const QRect workArea = game.MonitorWorkArea();
    const QSize frame(im->Left() * 2, im->Top() * 2);
    im->SetMaxSize(workArea.size() - frame);
    im->Picture.LoadFromFile(fileName);
    const QSize shown = im->PictureSize();
    im->SetHeight(shown.height());
    im->SetWidth(shown.width());
    SetClientWidth(frame.width() + im->Width());
    SetClientHeight(frame.height() + im->Height());
    if (shown == QSize(im->Picture.Width(), im->Picture.Height()))
        Show();
    else
        ShowCentredIn(workArea);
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

// A full-size photo is large, and so is the window's buffer at its size: a hidden preview drops the
// picture at once, as the next opening loads anew, and its window a little later. The window system
// hiding it (another virtual desktop) keeps both.
void TForm4::hideEvent(QHideEvent* event)
{
    TForm::hideEvent(event);
    if (event->spontaneous())
        return;
    im->Picture.Clear();
    ReleaseTimer.SetEnabled(true);
}

// A screen reader names the window by the picture it shows.
void TForm4::showEvent(QShowEvent* event)
{
    setAccessibleName(QFileInfo(im->Picture.FileName()).fileName());
    TForm::showEvent(event);
    ReleaseTimer.SetEnabled(false);
}

// The native window goes with its buffer; showing the preview again makes a new one. Never at once on
// hiding: a close by the window system hides the window from inside the window's own event handling.
void TForm4::releaseWindow()
{
    ReleaseTimer.SetEnabled(false);
    if (isVisible())
        return;
    destroy();
    ReleaseHeldMemory();
}
