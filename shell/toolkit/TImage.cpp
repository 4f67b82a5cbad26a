// The picture control: a rectangle on a form that shows a JPEG picture and may react to clicks.
#include "TImage.h"

#include "Dispatch.h"
#include "PictureFit.h"
#include "ScaledPicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// How long a control's size must stay the same before its picture is drawn smooth again.
constexpr int kSettleMs = 150;
// The mark's frame and its badge, in pixels, however small the card: a thumbnail still shows whose it is.
constexpr int kMarkFrameWidth = 4;
constexpr int kMarkBadgeSize = 18;

void paintMark(QPainter& painter, const QRect& around, const QColor& colour, const QColor& textColour,
               const QString& text)
{
    painter.setPen(QPen(colour, kMarkFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(around.adjusted(kMarkFrameWidth / 2, kMarkFrameWidth / 2, -kMarkFrameWidth / 2,
                                     -kMarkFrameWidth / 2));
    const QRect badge(around.topLeft(), QSize(kMarkBadgeSize, kMarkBadgeSize));
    painter.fillRect(badge, colour);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kMarkBadgeSize - 4);
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(badge, Qt::AlignCenter, text);
}

// To assistive tools a picture control is a button that can be pressed, as it can be clicked.
class AccessibleImage : public QAccessibleWidget {
public:
    explicit AccessibleImage(TImage* image) : QAccessibleWidget(image, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<TImage*>(widget())->Activate();
    }
};

QAccessibleInterface* accessibleImage(const QString&, QObject* object)
{
    auto* image = dynamic_cast<TImage*>(object);
    return image ? new AccessibleImage(image) : nullptr;
}

} // namespace

TPicture::TPicture(TImage& owner)
    : owner(owner)
    , scaled(std::make_unique<ScaledPicture>(SharedPictureCache()))
{
}

TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const QString& path)
{
    scaled->Load(path, owner.Box());
    drawing = nullptr;
    owner.pictureChanged();
}

void TPicture::Draw(PainterDrawing picture)
{
    scaled->Clear();
    drawing = std::move(picture);
    owner.pictureChanged();
}

void TPicture::Clear()
{
    scaled->Clear();
    drawing = nullptr;
    owner.pictureChanged();
}

const QString& TPicture::FileName() const
{
    return scaled->FileName();
}

int TPicture::Width() const
{
    return scaled->Natural().width();
}

int TPicture::Height() const
{
    return scaled->Natural().height();
}

const QImage& TPicture::Image() const
{
    return scaled->Image();
}

TImage::TImage(QWidget* parent)
    : QWidget(parent)
    , Picture(*this)
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(accessibleImage), true);
    settle.setSingleShot(true);
    settle.setInterval(kSettleMs);
    connect(&settle, &QTimer::timeout, this, [this] {
        resizing = false;
        update();
    });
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

void TImage::SetMaxSize(QSize value)
{
    maxSize = value;
    pictureChanged();
}

QSize TImage::PictureSize() const
{
    return DrawnSize(QSize(Picture.Width(), Picture.Height()), Box());
}

QRect TImage::DrawnArea() const
{
    if (Picture.Drawn()) {
        const int side = std::max(0, std::min(width, height));
        return {0, 0, side, side};
    }
    if (Picture.Image().isNull())
        return rect();
    return QRect(QPoint(0, 0), PictureSize()).intersected(rect());
}

QEvent::Type TImage::PictureChangedEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

PictureBox TImage::Box() const
{
    return {QSize(width, height), stretch, proportional, autoSize, devicePixelRatioF(), resizing, maxSize};
}

void TImage::pictureChanged()
{
    if (autoSize && !Picture.Image().isNull()) {
        const QSize size = PictureSize();
        width = size.width();
        height = size.height();
        applyGeometry(false);
    }
    update();
    QEvent changed(PictureChangedEvent());
    QCoreApplication::sendEvent(this, &changed);
}

void TImage::applyGeometry(bool settles)
{
    const QSize size(std::max(0, width), std::max(0, height));
    if (settles && size != QWidget::size()) {
        resizing = true;
        settle.start();
    }
    setGeometry(left, top, size.width(), size.height());
}

// Qt 6.4 tells a widget of a new screen, and so of a new device pixel ratio, with this event alone.
bool TImage::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return QWidget::event(event);
}

void TImage::paintEvent(QPaintEvent*)
{
    if (Picture.Drawn()) {
        paintDrawing();
        return;
    }
    const PictureDrawing drawing = Picture.scaled->Drawing(Box());
    if (drawing.image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, drawing.smooth);
    painter.drawImage(drawing.target, drawing.image);
    if (!markText.isEmpty())
        paintMark(painter, drawing.target.toAlignedRect().intersected(rect()), markColour, markTextColour, markText);
}

// Painted at every paint, so it is sharp at any size and device pixel ratio; it lies where a square
// picture would, from the top-left corner.
void TImage::paintDrawing()
{
    const qreal side = std::min(width, height);
    if (side <= 0)
        return;
    const QRectF box(QPointF(0, 0), QSizeF(side, side));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Picture.drawing(painter, box);
}

void TImage::SetMark(const QColor& colour, const QColor& textColour, const QString& text)
{
    markColour = colour;
    markTextColour = textColour;
    markText = text;
    update();
}

void TImage::ClearMark()
{
    markText.clear();
    update();
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the same control, as the player expects from a button.
void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    if (clicked)
        Activate();
}

void TImage::Activate()
{
    if (!visible || !onClick)
        return;
    // The handler may replace the click action while it runs.
    const TNotifyEvent handler = onClick;
    RunHandler([&] { handler(*this); });
}

void TImage::SetAccessibleName(const QString& name)
{
    if (name == accessibleName())
        return;
    setAccessibleName(name);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
