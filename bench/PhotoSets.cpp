// Picture sets made at run time: every picture the benchmark decodes is drawn and compressed here.
#include "PhotoSets.h"

#include "support/JpegWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

const QSize kSmallFace(64, 48);
constexpr double kTwoPi = 6.283185307179586;

// A xorshift generator: the state is the whole memory, so a seed fixes the sequence of draws.
// Adding or moving a draw changes everything drawn after it in that picture.
class Random {
public:
    // The multiplier spreads neighbouring seeds such as 1 and 2 far apart. The added constant
    // keeps seed 0 from giving state 0, from which the shifts never get away.
    explicit Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}
    std::uint64_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // The top 53 bits are as many as a double holds exactly, so the fraction runs from 0 to just
    // under 1.
    double uniform(double low, double high) { return low + (high - low) * double(next() >> 11) / double(1ULL << 53); }
    // Gives 0 to n - 1; n must be above zero, as it is the divisor.
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state;
};

// One wave per channel along an axis: the slow light falloff and colour drift of a real scene.
std::vector<int> waves(int length, Random& random, double amplitude)
{
    // Three numbers per position, one for each channel side by side: position 5 has its red, green
    // and blue at 15, 16 and 17.
    std::vector<int> values(std::size_t(length) * 3);
    for (int c = 0; c < 3; ++c) {
        const double cycles = random.uniform(0.3, 1.6);
        const double phase = random.uniform(0, kTwoPi);
        const double strength = random.uniform(0.4, 1.0) * amplitude;
        for (int i = 0; i < length; ++i)
            values[std::size_t(i) * 3 + c] = int(strength * std::sin(kTwoPi * cycles * i / length + phase));
    }
    return values;
}

// Separable gradients cost a few additions a pixel, which keeps twelve-megapixel sets quick to make.
void paintBackground(QImage& image, Random& random)
{
    const int w = image.width();
    const int h = image.height();
    const std::vector<int> alongX = waves(w, random, 60);
    const std::vector<int> alongY = waves(h, random, 60);
    // Indexed by x + y, which is at most w + h - 2: in a picture of 4000 x 3000 the last index
    // used is 6998 of 7000.
    const std::vector<int> diagonal = waves(w + h, random, 40);
    int base[3];
    for (int& b : base)
        b = int(random.uniform(70, 180));
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int* row = &alongY[std::size_t(y) * 3];
        for (int x = 0; x < w; ++x) {
            const int* column = &alongX[std::size_t(x) * 3];
            const int* slant = &diagonal[std::size_t(x + y) * 3];
            int rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = std::clamp(base[c] + row[c] + column[c] + slant[c], 0, 255);
            line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
}

QColor randomColour(Random& random, int alpha)
{
    // Hue covers the full circle, saturation runs from 40 to 239 and value from 60 to 239, so no
    // shape is fully grey or black.
    return QColor::fromHsv(random.below(360), random.below(200) + 40, random.below(180) + 60, alpha);
}

// Objects with hard and soft edges, so the picture has the edges and flat-ish areas a photo has.
void paintShapes(QImage& image, Random& random)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(image.width(), image.height());
    const int count = 8 + random.below(7);
    for (int i = 0; i < count; ++i) {
        const QPointF centre(random.uniform(0, image.width()), random.uniform(0, image.height()));
        const double radius = side * random.uniform(0.04, 0.3);
        // About one shape in three is a glow that fades to nothing at its radius, the soft edge;
        // the others get an even, half-transparent fill.
        if (random.below(3) == 0) {
            QRadialGradient glow(centre, radius);
            glow.setColorAt(0, randomColour(random, 220));
            glow.setColorAt(1, randomColour(random, 0));
            painter.setBrush(glow);
        } else {
            painter.setBrush(randomColour(random, 120 + random.below(110)));
        }
        // The pen grows with the picture: 12 pixels wide where the shorter side is 3000, about one
        // where it is 240.
        painter.setPen(random.below(2) ? QPen(randomColour(random, 255), side * 0.004) : QPen(Qt::NoPen));
        QPainterPath path;
        switch (random.below(3)) {
        case 0:
            path.addEllipse(centre, radius, radius * random.uniform(0.5, 1.2));
            break;
        case 1:
            // Here the point is the rectangle's top left corner, not its middle.
            path.addRoundedRect(QRectF(centre, QSizeF(radius * 1.6, radius)), radius * 0.1, radius * 0.1);
            break;
        default: {
            // Five to eight corners at even angles, each at its own distance of half to the full
            // radius, which makes an uneven polygon.
            const int corners = 5 + random.below(4);
            for (int k = 0; k < corners; ++k) {
                const double angle = kTwoPi * k / corners;
                const double reach = radius * random.uniform(0.5, 1.0);
                const QPointF point = centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach);
                k == 0 ? path.moveTo(point) : path.lineTo(point);
            }
            path.closeSubpath();
        }
        }
        painter.drawPath(path);
    }
}

// Sensor noise: fine detail in every channel, the part of a photo that costs the entropy decoder most.
void addNoise(QRgb* line, int width, Random& random)
{
    for (int x = 0; x < width; ++x) {
        const std::uint64_t r = random.next();
        // Two numbers of 0 to 15 added, less 15, give -15 to 15 with values near zero the
        // likeliest: 9 and 12 give 6. The shifts 0, 8 and 16 use separate bits, so one draw serves
        // all three channels.
        const auto grain = [&](int shift) { return int((r >> shift) & 15) + int((r >> (shift + 4)) & 15) - 15; };
        const QRgb p = line[x];
        line[x] = qRgb(std::clamp(qRed(p) + grain(0), 0, 255), std::clamp(qGreen(p) + grain(8), 0, 255),
                       std::clamp(qBlue(p) + grain(16), 0, 255));
    }
}

// The canvas is reused: on a virtual machine, first touches of fresh memory can cost more than painting.
void writePhoto(const QString& path, QImage& image, std::uint64_t seed)
{
    Random random(seed);
    const QSize size = image.size();
    // Sets every pixel, so nothing of the previous picture on a reused canvas shows through.
    paintBackground(image, random);
    paintShapes(image, random);

    // Noise goes on last, since shapes painted over it would leave smooth areas. The painter ended
    // with paintShapes, so the lines can be written directly.
    for (int y = 0; y < size.height(); ++y)
        addNoise(reinterpret_cast<QRgb*>(image.scanLine(y)), size.width(), random);
    WriteJpegImage(path, image);
}

struct Job {
    QString path;
    QSize size;
    std::uint64_t seed;
};

} // namespace

const std::vector<PhotoSet>& BenchSets()
{
    static const std::vector<PhotoSet> sets = {
        {QStringLiteral("foto12"), QSize(4000, 3000)},
        {QStringLiteral("foto2"), QSize(1600, 1200)},
        {QStringLiteral("male"), QSize(320, 240)},
    };
    return sets;
}

QString FaceName(int n)
{
    return QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
}

void MakePhotoSets(const QString& programFolder)
{
    std::vector<Job> jobs;
    // Seeds are dealt out here, before any thread starts, so a picture does not depend on which
    // worker draws it. Each set takes 16: foto12 has 1 to 16 and foto2 starts at 17.
    std::uint64_t seed = 1;
    for (const PhotoSet& set : BenchSets()) {
        const QString folder = programFolder + set.name + u'/';
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create " + folder.toStdString());
        jobs.push_back({folder + QStringLiteral("_o.jpg"), set.size, seed++});
        for (int n = 1; n <= kFacesPerSet; ++n)
            jobs.push_back({folder + FaceName(n), set.size, seed++});
    }

    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto work = [&] {
        QImage canvas;
        // The atomic increment hands each index to one worker only. After a failure the others
        // finish the picture in hand and take no more.
        for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
            try {
                // Each worker has its own canvas. Jobs of one size stand together and indices only
                // rise, so a worker allocates at most three times.
                if (canvas.size() != jobs[i].size)
                    canvas = QImage(jobs[i].size, QImage::Format_RGB32);
                writePhoto(jobs[i].path, canvas, jobs[i].seed);
            } catch (...) {
                // Only the first worker to fail gets false from the exchange and stores its
                // exception, so no two write it at once. An exception leaving the thread would end
                // the program.
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown; one worker is then started.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < cores; ++t)
        workers.emplace_back(work);
    // Joining comes before the look at failure: it makes the stored exception visible here and
    // ends all use of the local jobs and counter.
    for (std::thread& worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

void MakePhoto(const QString& path, QSize size, std::uint64_t seed)
{
    QImage canvas(size, QImage::Format_RGB32);
    writePhoto(path, canvas, seed);
}

// Draws and compresses just two pictures, the back and the first face; the other faces are that
// face's bytes written again, which keeps 20000 files quick to make.
void MakeBigFolder(const QString& programFolder)
{
    const QString folder = programFolder + kBigFolderSet + u'/';
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    QImage canvas(kSmallFace, QImage::Format_RGB32);
    writePhoto(folder + QStringLiteral("_o.jpg"), canvas, 1);
    const QString first = folder + QStringLiteral("face00001.jpg");
    writePhoto(first, canvas, 2);
    QFile written(first);
    if (!written.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + first.toStdString());
    const QByteArray face = written.readAll();
    // Starts at 2 because face 1 is already there. Five digits, face00002 to face20000, keep the
    // order by name the same as by number.
    for (int n = 2; n <= kBigFolderFaces; ++n) {
        QFile copy(folder + QStringLiteral("face%1.jpg").arg(n, 5, 10, QLatin1Char('0')));
        if (!copy.open(QIODevice::WriteOnly) || copy.write(face) != face.size())
            throw std::runtime_error("cannot write " + copy.fileName().toStdString());
    }
}
