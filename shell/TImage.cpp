// The picture control: a rectangle on a form that shows a JPEG picture and may react to clicks.
#include "shell/TImage.h"

#include "shell/Dispatch.h"
#include "shell/JpegDecoder.h"
#include "shell/PictureFit.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// Turns a decoded picture into a control that draws itself and reports clicks. Loading or clearing
// the picture calls back into its owner, which may take on the picture's size and then repaints.
// The position and size setters store the wanted values first, then pass them to the widget
// together, while the fit is worked out afresh at each paint.
void TPicture::LoadFromFile(const QString& path)
{
    image = DecodeJpegFile(path).image;
    owner.pictureChanged();
}

void TPicture::Clear()
{
    image = QImage();
    owner.pictureChanged();
}

TImage::TImage(QWidget* parent)
    : QWidget(parent)
    , Picture(*this)
{
    applyGeometry();
}

void TImage::SetLeft(int value)
{
    left = value;
    applyGeometry();
}

void TImage::SetTop(int value)
{
    top = value;
    applyGeometry();
}

void TImage::SetWidth(int value)
{
    width = value;
    applyGeometry();
}

void TImage::SetHeight(int value)
{
    height = value;
    applyGeometry();
}

void TImage::SetVisible(bool value)
{
    visible = value;
    QWidget::setVisible(value);
}

void TImage::SetCursor(TCursor value)
{
    cursor = value;
    switch (value) {
    case TCursor::crArrow:
        setCursor(Qt::ArrowCursor);
        break;
    case TCursor::crHandPoint:
        setCursor(Qt::PointingHandCursor);
        break;
    case TCursor::crHourGlass:
        setCursor(Qt::WaitCursor);
        break;
    }
}

void TImage::SetStretch(bool value)
{
    stretch = value;
    update();
}

void TImage::SetProportional(bool value)
{
    proportional = value;
    update();
}

void TImage::SetAutoSize(bool value)
{
    autoSize = value;
    pictureChanged();
}

QSize TImage::PictureSize() const
{
    return FitPicture(Picture.Image().size(), QSize(width, height), stretch, proportional);
}

void TImage::pictureChanged()
{
    // An empty picture leaves the size alone, so clearing an auto-sized control keeps its last
    // dimensions.
    if (autoSize && !Picture.Image().isNull()) {
        width = Picture.Width();
        height = Picture.Height();
        applyGeometry();
    }
    update();
}

void TImage::applyGeometry()
{
    // Only the widget's size is clamped: a width of -5 stays -5 in the field, but the control
    // becomes 0 wide.
    setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void TImage::paintEvent(QPaintEvent*)
{
    const QSize size = PictureSize();
    if (size.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), Picture.Image());
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while the left is held resets this, so the left release that follows
    // is no click.
    pressed = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the same control, as the player expects from a button.
void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before the handler runs, so one press gives at most one click.
    pressed = false;
    if (!clicked || !onClick)
        return;
    // The copy keeps the running handler alive even if it replaces onClick.
    const TNotifyEvent handler = onClick;
    RunHandler([&] { handler(*this); });
}
