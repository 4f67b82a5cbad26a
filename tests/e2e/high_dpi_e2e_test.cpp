// A 4K screen with the desktop at 200 %: the board is laid out in logical pixels, shown in device pixels,
// and the pictures are as sharp as the screen can show them.
#include "E2eTest.h"

#include <algorithm>

namespace {

const QSize k4kScreen(3840, 2160);
// The back: black on the left half, white on the right. The one hard edge down the middle lies on a
// JPEG block boundary, so that the file itself keeps it hard. So wide that it takes a card's whole width,
// an odd number of logical pixels on this screen: the edge falls inside a logical pixel but between two
// device pixels.
const QSize kEdgePicture(2400, 1000);

struct EdgeAcross {
    int contrast = 0; // between the darkest and the lightest pixel
    int blurred = 0;  // pixels between the two sides, neither near the dark nor near the light
};

// Walks a row of the screen across an edge.
EdgeAcross edgeAcross(const QImage& screen, int y, int fromX, int toX)
{
    QList<int> greys;
    for (int x = fromX; x <= toX; ++x)
        greys.append(qGray(screen.pixel(x, y)));
    const auto [dark, light] = std::minmax_element(greys.begin(), greys.end());
    const int contrast = *light - *dark;
    const int near = contrast * 15 / 100;
    const auto between = [&](int grey) { return grey > *dark + near && grey < *light - near; };
    return {contrast, static_cast<int>(std::count_if(greys.begin(), greys.end(), between))};
}

class HighDpiE2e : public E2eTest {
protected:
    HighDpiE2e()
    {
        screenSize = k4kScreen;
        screenScale = 2;
    }
};

TEST_F(HighDpiE2e, boardIsLaidOutInLogicalPixelsAndShowsEdgesSharpInDevicePixels)
{
    program->addColourSet(QStringLiteral("ostre"), FaceColours(6), Qt::black, kEdgePicture);
    const QString back = program->folder() + QStringLiteral("ostre/_o.jpg");
    const int width = kEdgePicture.width();
    const int height = kEdgePicture.height();
    x->runOk(QStringLiteral("convert"),
             {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(width).arg(height), QStringLiteral("xc:black"),
              QStringLiteral("-fill"), QStringLiteral("white"), QStringLiteral("-draw"),
              QStringLiteral("rectangle %1,0 %2,%3").arg(width / 2).arg(width - 1).arg(height - 1),
              QStringLiteral("-quality"), QStringLiteral("100"), back});
    program->writeSettings("[Form1]\nCB=0\n");
    ASSERT_NO_FATAL_FAILURE(start());

    const QRect window = x->geometry(program->mainWindow());
    EXPECT_EQ(window.width(), k4kScreen.width()) << "not maximized across the screen";
    EXPECT_EQ(client().width() % 2, 0) << "a client area of whole logical pixels is an even number of device pixels";

    const BoardCheck board = waitForBoard(4, 3, kEdgePicture, 12);
    EXPECT_EQ(board.cards, 12);
    EXPECT_TRUE(board.problems.isEmpty()) << board.problems.join('\n').toStdString();

    // A picture drawn for logical pixels and stretched would grey the logical pixel the edge runs through.
    const QImage screen = x->lastScreenshot();
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 4; ++col) {
            const QRect picture = layout(4, 3).picture(col, row, kEdgePicture);
            ASSERT_EQ(picture.width() / 2 % 2, 1) << "the edge falls between two logical pixels";
            const int edge = picture.left() + picture.width() / 2;
            for (const int y : {picture.top() + picture.height() / 4, picture.center().y()}) {
                const EdgeAcross across = edgeAcross(screen, y, edge - 6, edge + 6);
                EXPECT_GT(across.contrast, 200) << "no edge in card " << col << ',' << row << " at y " << y;
                EXPECT_LE(across.blurred, 1) << "card " << col << ',' << row << " blurs its edge at y " << y;
            }
        }
    }

    // A click lands on the card the layout puts under it.
    x->click(layout(4, 3).card(3, 2).center());
    bool turned = false;
    x->waitForScreen(
        [&](const QImage& shown) {
            return ClosestColour(layout(4, 3).cornerColour(shown, 3, 2, kEdgePicture), FaceColours(6)).has_value();
        },
        5s, &turned);
    EXPECT_TRUE(turned) << "card 3,2 did not turn up a face";
}

} // namespace
