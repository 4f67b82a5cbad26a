// Cards on a screen scaled by 150 % or 200 %: pictures are made for the device pixels and painted 1:1.
// CTest runs this program with QT_SCALE_FACTOR set, once per ratio; the layout stays in logical pixels.
#include "PictureCache.h"
#include "PictureFit.h"
#include "TImage.h"

#include "support/JpegWriter.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtMath>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Cards of the size a 6 x 5 board gives them in a small window, at positions a fractional ratio
// does not map to whole device pixels.
constexpr QSize kCard(105, 79);
constexpr int kFirstCardLeft = 15;
constexpr int kMargin = 15;
constexpr int kMidGrey = 128;
const QColor kBackground(Qt::red);
// Longer than a card takes to draw its picture smooth once its size stops changing.
constexpr int kSettledMs = 300;

bool isLight(QRgb pixel)
{
    return qGray(pixel) >= kMidGrey;
}

// A one-pixel black and white checkerboard of the given size.
QImage checkerboard(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return image;
}

class DevicePixelsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        board.setAutoFillBackground(true);
        QPalette palette = board.palette();
        palette.setColor(QPalette::Window, kBackground);
        board.setPalette(palette);
        board.resize(kFirstCardLeft + 2 * kCard.width() + kMargin, kCard.height() + 2 * kMargin);
        ratio = board.devicePixelRatioF();
        ASSERT_NE(ratio, 1.0) << "run with QT_SCALE_FACTOR set, as CTest does";
    }

    TImage& addCard(int left)
    {
        cards.push_back(std::make_unique<TImage>(&board));
        TImage& card = *cards.back();
        card.SetStretch(true);
        card.SetProportional(true);
        card.SetLeft(left);
        card.SetTop(kMargin);
        card.SetWidth(kCard.width());
        card.SetHeight(kCard.height());
        return card;
    }

    // The board as the screen shows it, in device pixels, once the cards' sizes have settled.
    QImage shown()
    {
        QTest::qWait(kSettledMs);
        return board.grab().toImage();
    }

    // Where a card lies on the grabbed board, in device pixels, inset by one pixel from each edge
    // so that the rounding of its fractional edges is left out.
    QRect innerDeviceRect(const TImage& card) const
    {
        const QRect logical(card.Left(), card.Top(), card.PictureSize().width(), card.PictureSize().height());
        const QPoint topLeft(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio));
        const QPoint pastBottomRight(qFloor((logical.right() + 1) * ratio), qFloor((logical.bottom() + 1) * ratio));
        const QRect device(topLeft, pastBottomRight - QPoint(1, 1));
        return device.adjusted(1, 1, -1, -1);
    }

    QString path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QWidget board;
    std::vector<std::unique_ptr<TImage>> cards;
    qreal ratio = 1;
};

TEST_F(DevicePixelsTest, aLargePictureIsDecodedForTheDevicePixels)
{
    WriteJpeg(path("photo.jpg"), 1600, 1200);
    TImage& card = addCard(kFirstCardLeft);
    card.Picture.LoadFromFile(path("photo.jpg"));
    const QSize device = DevicePixels(card.PictureSize(), ratio);
    EXPECT_GE(card.Picture.Image().width(), device.width());
    EXPECT_GE(card.Picture.Image().height(), device.height());
    EXPECT_EQ(card.PictureSize(), QSize(105, 78)) << "the layout stays in logical pixels";
}

TEST_F(DevicePixelsTest, aCheckerboardFaceStaysACheckerboard)
{
    TImage& card = addCard(kFirstCardLeft);
    const QSize face = DevicePixels(kCard, ratio);
    WriteJpegImage(path("checkerboard.jpg"), checkerboard(face));
    card.Picture.LoadFromFile(path("checkerboard.jpg"));
    const QImage screen = shown();
    const QRect inner = innerDeviceRect(card);
    int stretched = 0;
    for (int y = inner.top(); y < inner.bottom(); ++y) {
        for (int x = inner.left(); x < inner.right(); ++x) {
            const bool light = isLight(screen.pixel(x, y));
            stretched += light == isLight(screen.pixel(x + 1, y)) || light == isLight(screen.pixel(x, y + 1));
        }
    }
    EXPECT_EQ(stretched, 0) << "pixels that repeat a neighbour in " << inner.width() << " x " << inner.height();
}

TEST_F(DevicePixelsTest, neighbouringCardsLeaveNoSeam)
{
    WriteJpeg(path("photo.jpg"), 1600, 1200, Qt::white);
    TImage& left = addCard(kFirstCardLeft);
    TImage& right = addCard(kFirstCardLeft + kCard.width());
    left.Picture.LoadFromFile(path("photo.jpg"));
    right.Picture.LoadFromFile(path("photo.jpg"));
    const QImage screen = shown();
    const QRect both = innerDeviceRect(left).united(innerDeviceRect(right));
    int background = 0;
    for (int y = both.top(); y <= both.bottom(); ++y) {
        for (int x = both.left(); x <= both.right(); ++x)
            background += QColor(screen.pixel(x, y)) == kBackground;
    }
    EXPECT_EQ(background, 0) << "background pixels between the cards";
}

// A drawn picture, as the game's own back, is painted for the device pixels, never enlarged from a
// picture of logical pixels: a line one device pixel wide stays one device pixel wide.
TEST_F(DevicePixelsTest, aDrawnPictureIsPaintedAtTheDevicePixels)
{
    TImage& card = addCard(kFirstCardLeft);
    qreal lineLeft = 0;
    card.Picture.Draw([&](QPainter& painter, const QRectF& box) {
        painter.fillRect(box, Qt::black);
        // In the middle of a device pixel of the window, which the card's own left edge may not be on.
        lineLeft = (qFloor((card.Left() + box.center().x()) * ratio) + 0.5) / ratio - card.Left();
        painter.setPen(QPen(Qt::white, 1 / ratio, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(lineLeft, box.top()), QPointF(lineLeft, box.bottom()));
    });
    const QImage screen = shown();
    const int row = qRound((card.Top() + kCard.height() / 2) * ratio);
    int lightColumns = 0;
    for (int x = qCeil(card.Left() * ratio); x < qFloor((card.Left() + kCard.height()) * ratio); ++x)
        lightColumns += qGray(screen.pixel(x, row)) > 0 ? 1 : 0;
    EXPECT_EQ(lightColumns, 1) << "the line spreads over device pixels";
    EXPECT_EQ(qGray(screen.pixel(qFloor((card.Left() + lineLeft) * ratio), row)), 255);
}

TEST_F(DevicePixelsTest, aSmallPictureIsStillScaledUp)
{
    WriteJpeg(path("small.jpg"), 24, 18, Qt::white);
    TImage& card = addCard(kFirstCardLeft);
    card.Picture.LoadFromFile(path("small.jpg"));
    EXPECT_EQ(card.PictureSize(), QSize(105, 78));
    const QImage screen = shown();
    const QRect inner = innerDeviceRect(card);
    EXPECT_TRUE(isLight(screen.pixel(inner.bottomRight()))) << "the far corner of the card shows the picture";
    EXPECT_TRUE(isLight(screen.pixel(inner.topLeft())));
}

TEST_F(DevicePixelsTest, aPreviewKeepsItsLogicalSizeAndIsDecodedOnce)
{
    WriteJpeg(path("photo.jpg"), 320, 240, Qt::white);
    board.resize(400, 300);
    TImage preview(&board);
    preview.SetAutoSize(true);
    const int before = SharedPictureCache().Decodes();
    preview.Picture.LoadFromFile(path("photo.jpg"));
    const QImage screen = shown();
    EXPECT_EQ(SharedPictureCache().Decodes() - before, 1) << "the full-size picture serves the screen as it is";
    EXPECT_EQ(QSize(preview.Width(), preview.Height()), QSize(320, 240)) << "the window is sized in logical pixels";
    EXPECT_EQ(preview.Picture.Image().size(), QSize(320, 240));
    const QSize device = DevicePixels(QSize(320, 240), ratio);
    EXPECT_TRUE(isLight(screen.pixel(device.width() - 2, device.height() - 2))) << "the picture fills its device pixels";
}

} // namespace
