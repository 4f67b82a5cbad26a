// The picture control: a rectangle on a form that shows a JPEG picture and may react to clicks.
#pragma once

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QPainter;
class QRectF;
class ScaledPicture;
class TImage;
struct PictureBox;

enum class TCursor { crArrow, crHandPoint, crHourGlass };

// A click action; an empty one means the control ignores clicks.
using TNotifyEvent = std::function<void(TImage& Sender)>;

// A picture drawn by the program rather than read from a file, painted into a square box of any size.
using PainterDrawing = std::function<void(QPainter& painter, const QRectF& box)>;

// A control's picture, decoded for the size the control draws it at, or drawn.
class TPicture {
public:
    explicit TPicture(TImage& owner);
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Shows the file's picture; throws with a message naming the file when it cannot be decoded,
    // and then keeps the picture it had.
    void LoadFromFile(const QString& path);
    // Shows the drawing, square and as large as the control allows, at the screen's own density.
    void Draw(PainterDrawing drawing);
    // Shows nothing.
    void Clear();
    bool Drawn() const { return static_cast<bool>(drawing); }
    // The file whose picture is shown; empty when none is, or when a drawing is.
    const QString& FileName() const;
    // The natural size, upright.
    int Width() const;
    int Height() const;
    // The picture as decoded for this control, upright.
    const QImage& Image() const;

private:
    // The control paints what its picture decides to draw for the control's box.
    friend class TImage;
    TImage& owner;
    PainterDrawing drawing;
    // Behind a pointer, so that the game and its windows see the control and not the decoder.
    std::unique_ptr<ScaledPicture> scaled;
};

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    // Geometry reads back exactly as set, even when negative; the widget itself never goes below zero.
    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);

    bool Visible() const { return visible; }
    void SetVisible(bool value);
    TCursor Cursor() const { return cursor; }
    void SetCursor(TCursor value);
    bool Stretch() const { return stretch; }
    void SetStretch(bool value);
    bool Proportional() const { return proportional; }
    void SetProportional(bool value);
    void SetAutoSize(bool value);
    // The largest size AutoSize takes: a larger picture is scaled down to fit, keeping its shape. An
    // empty size sets no limit.
    void SetMaxSize(QSize value);

    void SetOnClick(TNotifyEvent handler) { onClick = std::move(handler); }
    // Does what a click on the control does, for the keyboard and assistive tools: a hidden control,
    // or one without a click action, ignores it.
    void Activate();

    // What assistive tools such as screen readers say for the control; they are told when it changes.
    void SetAccessibleName(const QString& name);

    // A frame in the colour around the picture, with the text on a badge of that colour in its top-left
    // corner, drawn in the text colour; the text tells the mark apart where colours cannot.
    void SetMark(const QColor& colour, const QColor& textColour, const QString& text);
    void ClearMark();
    const QString& MarkText() const { return markText; }

    // Where the picture is drawn inside the control, from its top-left corner.
    QSize PictureSize() const;
    // The part of the control that shows its picture or drawing; the whole control when it shows nothing.
    QRect DrawnArea() const;
    // Sent to the control, through the application's event filters, when what it shows changes, so that
    // whatever lies around the picture can follow it.
    static QEvent::Type PictureChangedEvent();
    // The box the control shows its picture in.
    PictureBox Box() const;

    TPicture Picture;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TPicture;
    void pictureChanged();
    // A size that keeps changing is drawn unfiltered until it settles; one the picture decided is final.
    void applyGeometry(bool settles = true);
    void paintDrawing();

    // While the control keeps changing size, as in a window being dragged larger, its picture is drawn
    // unfiltered; the smooth picture follows once the size has settled.
    QTimer settle;
    bool resizing = false;

    int left = 0;
    int top = 0;
    int width = 105;
    int height = 105;
    bool visible = true;
    TCursor cursor = TCursor::crArrow;
    bool stretch = false;
    bool proportional = false;
    bool autoSize = false;
    QSize maxSize;
    bool pressed = false;
    TNotifyEvent onClick;
    QColor markColour;
    QColor markTextColour;
    QString markText;
};
