// The measured operations of the game and the floors they are compared with.
//
// Every figure is wall time of exactly the region a Meter times, reported as the median over
// --repetitions repetitions of one iteration each, after one untimed round. Whatever prepares an
// iteration (a new deal, emptying the picture cache, handling pending events) runs outside that region.
// Files are read from the page cache: the sets were just written, so no figure includes a disk seek.
// Each iteration checks that it did what it claims (the decodes it made, the cards it painted) and stops
// the benchmark with an error otherwise.
#include "Benchmarks.h"

#include "BenchGame.h"
#include "PhotoSets.h"
#include "RawDecode.h"

#include "PictureSets.h"
#include "JpegDecoder.h"
#include "PictureCache.h"
#include "PictureFit.h"
#include "TImage.h"
#include "shell/Unit1.h"
#include "windows/Unit4.h"

#include <QAction>
#include <QFile>
#include <QImageReader>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

int repetitions = kDefaultRepetitions;
// Asks floorDecode for the scale the preview decodes at, which is known only once the game runs.
constexpr int kPreviewScale = -1;

using Clock = std::chrono::steady_clock;

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Times one region per iteration and counts the page faults and picture decodes inside it: under a
// hypervisor the first touch of fresh memory can cost more than the work done in it, and the faults
// column shows where that happens.
class Meter {
public:
    explicit Meter(benchmark::State& state) : state(state) {}
    ~Meter()
    {
        state.counters["faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
        state.counters["decodes"] = benchmark::Counter(double(decodes), benchmark::Counter::kAvgIterations);
    }

    template <typename Region>
    void operator()(Region&& region)
    {
        const int decodesBefore = SharedPictureCache().Decodes();
        const long faultsBefore = pageFaults();
        const auto start = Clock::now();
        region();
        const auto end = Clock::now();
        faults += pageFaults() - faultsBefore;
        decodes += SharedPictureCache().Decodes() - decodesBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }

private:
    benchmark::State& state;
    long faults = 0;
    long decodes = 0;
};

// One untimed round, then one timed round per iteration. The untimed round pays what a first run after
// other work pays once (the heap growing back, first touches of its pages), which later rounds never
// meet. A round gets the measure to run its region with, and returns false when it did not do what it
// is counted as, which stops the benchmark.
template <typename Round>
void runRounds(benchmark::State& state, Round&& round)
{
    const auto untimed = [](auto&& region) { region(); };
    if (!round(untimed))
        return;
    Meter timed(state);
    for (auto _ : state) {
        if (!round(timed))
            break;
    }
}

std::string nameOf(const char* what, const QString& set)
{
    return std::string(what) + '/' + set.toStdString();
}

std::string sizeText(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// One timed iteration per repetition: the medians are of single runs, each after its own preparation.
void add(const std::string& name, std::function<void(benchmark::State&)> body)
{
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

// Stops the benchmark when an iteration did not do what it is counted as; true when it did.
bool check(benchmark::State& state, bool ok, const std::string& what)
{
    if (!ok)
        state.SkipWithError(what.c_str());
    return ok;
}

bool noNewMessages(benchmark::State& state, BenchGame& game, int before)
{
    return check(state, game.messageCount() == before,
                 "the game showed a message: " + game.lastMessage().toStdString());
}

QHash<const QObject*, int> paintsNow(const BenchGame& game)
{
    QHash<const QObject*, int> counts = game.paintCounts();
    // Detached here, so counting the paints inside a measurement never copies this snapshot.
    counts.detach();
    return counts;
}

// A 6 x 5 game of the set on the board, with the level chosen from the menu as the player does.
void dealSixByFive(BenchGame& game, const QString& set)
{
    if (game.setName() != set)
        game.chooseSet(set);
    game.levelAction(6, 5)->trigger();
    game.drawBoard();
    game.settle();
}

// How a face of the set is shown on a card of the 6 x 5 board.
struct CardView {
    QSize natural;
    QSize drawn;
    int scale = 0;
};

CardView cardView(BenchGame& game, const QString& set, const QString& face)
{
    dealSixByFive(game, set);
    CardView view;
    view.natural = ReadJpegFileHeader(face).uprightSize();
    const PictureBox card = game.form().CardImage(1, 1)->Box();
    view.drawn = DevicePixels(DrawnSize(view.natural, card), card.ratio);
    view.scale = ScaleCovering(view.natural, view.drawn);
    return view;
}

// How a face is shown in the preview on this screen: at natural size, or scaled down to fit the free
// area of the game's screen, frame and all, and decoded at the eighth that covers that size.
CardView previewView(BenchGame& game, const QString& face)
{
    const TImage& im = *game.form().Preview()->im;
    CardView view;
    view.natural = ReadJpegFileHeader(face).uprightSize();
    PictureBox box = im.Box();
    box.maxSize = game.form().MonitorWorkArea().size() - QSize(im.Left() * 2, im.Top() * 2);
    view.drawn = DrawnSize(view.natural, box);
    view.scale = ScaleCovering(view.natural, DevicePixels(view.drawn, box.ratio));
    return view;
}

// Floor: one libjpeg decode of a file at a scale, in process, with the file read and nothing else.
// A scale of 0 is the card's: the one ScaleCovering picks for the face drawn on a 6 x 5 board; a scale
// of kPreviewScale the preview's, on this screen.
void floorDecode(BenchGame& game, const QString& folder, const QString& set, const char* what, const QString& file,
                 int scale, Pixels pixels = Pixels::Rgb)
{
    const std::string name = nameOf(what, set);
    add(name, [&game, folder, set, file, scale, pixels, name](benchmark::State& state) {
        const QString path = folder + set + u'/' + file;
        int eighths = scale;
        if (eighths == 0)
            eighths = cardView(game, set, path).scale;
        else if (eighths == kPreviewScale)
            eighths = previewView(game, path).scale;
        QSize decoded;
        runRounds(state, [&](auto&& measure) {
            measure([&] { decoded = DecodeWithLibjpeg(path, eighths, pixels); });
            return true;
        });
        FloorNotes()[name] = "libjpeg " + file.toStdString() + " at " + std::to_string(eighths) + "/8 -> " +
                             sizeText(decoded) + (pixels == Pixels::Rgb ? " RGB" : " RGB32");
    });
}

// The peer: Qt's own reader asked for the card's drawn size, which it reaches by libjpeg's scaling
// followed by a smooth scale, the same two steps a card takes.
void peerQImageReader(BenchGame& game, const QString& folder, const QString& set)
{
    const std::string name = nameOf("peer_qimagereader", set);
    add(name, [&game, folder, set, name](benchmark::State& state) {
        const QString path = folder + set + u'/' + FaceName(1);
        const CardView view = cardView(game, set, path);
        QImage image;
        runRounds(state, [&](auto&& measure) {
            measure([&] {
                QImageReader reader(path);
                reader.setScaledSize(view.drawn);
                image = reader.read();
            });
            return check(state, image.size() == view.drawn, "QImageReader did not read " + path.toStdString());
        });
        FloorNotes()[name] = "QImageReader " + FaceName(1).toStdString() + " scaled to " + sizeText(view.drawn);
    });
}

// A deal: the level's menu command on a cold picture cache (emptied before every iteration, so the
// back is read and decoded as at the first deal of the set), ChoosePictures and Deal with it,
// then painting the board: the background and every card with the back drawn at its size.
void deal(BenchGame& game, const QString& set, int cols, int rows)
{
    const std::string name = "deal_" + std::to_string(cols) + "x" + std::to_string(rows) + '/' + set.toStdString();
    add(name, [&game, set, cols, rows](benchmark::State& state) {
        if (game.setName() != set)
            game.chooseSet(set);
        QAction* level = game.levelAction(cols, rows);
        level->trigger();
        game.drawBoard();
        TForm1& form = game.form();
        PictureCache& cache = SharedPictureCache();
        runRounds(state, [&](auto&& measure) {
            cache.Clear();
            game.settle();
            const int decodes = cache.Decodes();
            const int messages = game.messageCount();
            const auto paints = paintsNow(game);
            measure([&] {
                level->trigger();
                game.drawBoard();
            });
            return noNewMessages(state, game, messages) &&
                   check(state, form.board().Cols == cols && form.board().Rows == rows, "the level was not dealt") &&
                   check(state, cache.Decodes() - decodes == 1, "a cold deal should decode the back once") &&
                   check(state, game.allCardsPaintedSince(paints), "not every card was painted");
        });
    });
}

// Turning a card: a click on a face-down card whose face is not in the picture cache (a new deal and
// an emptied cache before every iteration), CardClick loading the face, then painting that card.
// The card is always the one dealt with face01, the file the floors decode.
void turn(BenchGame& game, const QString& set)
{
    add(nameOf("turn", set), [&game, set](benchmark::State& state) {
        dealSixByFive(game, set);
        TForm1& form = game.form();
        PictureCache& cache = SharedPictureCache();
        const QString face = game.facePath(1);
        const CardView view = cardView(game, set, face);
        const QSize decodedSize((view.natural.width() * view.scale + 7) / 8, (view.natural.height() * view.scale + 7) / 8);
        runRounds(state, [&](auto&& measure) {
            form.CommandItem(MenuCommand::NewGame)->trigger();
            game.drawBoard();
            cache.Clear();
            game.settle();
            TImage* card = game.cardWithFace(face);
            if (!check(state, card && form.board().TurnState == 0, "no face-down card with " + face.toStdString()))
                return false;
            const int messages = game.messageCount();
            const int paints = game.paints(*card);
            measure([&] {
                form.CardClick(*card);
                card->repaint();
            });
            return noNewMessages(state, game, messages) &&
                   check(state, form.board().TurnState == 1, "the card did not turn") &&
                   check(state, card->Picture.Image().size() == decodedSize, "the face was not decoded at card scale") &&
                   check(state, game.paints(*card) > paints, "the card was not painted");
        });
    });
}

// Opening the preview after a finished 6 x 5 game: PreviewClick on the thumbnail of face01, which
// loads it, sizes and shows the preview window, then the event loop exposing and painting it at the
// size shown: natural, or scaled down to fit the screen (the decode at the eighth covering that size,
// and its smooth scaling to the device pixels, happen on the way). Before every iteration the player
// has just looked at face02 and closed it, so the window was last shown at this size, and the cache
// holds for face01 only what the game left there (its header and card-scale decode).
void preview(BenchGame& game, const QString& set)
{
    add(nameOf("preview", set), [&game, set](benchmark::State& state) {
        dealSixByFive(game, set);
        game.playToTheEnd();
        game.settle();
        TForm1& form = game.form();
        TForm4& window = *form.Preview();
        PictureCache& cache = SharedPictureCache();
        const QString face = game.facePath(1);
        TImage* card = game.cardWithFace(face);
        TImage* before = game.cardWithFace(game.facePath(2));
        const CardView view = previewView(game, face);
        runRounds(state, [&](auto&& measure) {
            form.PreviewClick(*before);
            if (!check(state, game.drawPreview(), "the preview of face02 was not painted"))
                return false;
            window.Hide();
            game.settle();
            cache.Clear();
            card->Picture.LoadFromFile(face);
            game.settle();
            const int decodes = cache.Decodes();
            const int messages = game.messageCount();
            bool painted = false;
            measure([&] {
                form.PreviewClick(*card);
                painted = game.drawPreview();
            });
            const TImage& im = *window.im;
            return noNewMessages(state, game, messages) && check(state, painted, "the preview was not painted") &&
                   check(state, QSize(im.Width(), im.Height()) == view.drawn && im.PictureSize() == view.drawn,
                         "the preview is not at the size that fits the screen") &&
                   check(state, cache.Decodes() - decodes == 1, "the preview should decode once");
        });
        window.Hide();
        game.settle();
    });
}

// A re-layout: one resize of the main window, which lays the board out through FormResize and
// LayoutBoard, then painting the board. The client alternates between two sizes a pixel per column
// and per row apart, so every card changes size; the cache is emptied before every iteration, so no
// card finds its picture already drawn at the new size. The dealt board has 30 backs (one picture to
// scale); the finished board has 15 faces up (fifteen pictures to scale).
void relayout(BenchGame& game, const QString& set, bool finished)
{
    const std::string name = std::string(finished ? "relayout_finished/" : "relayout_dealt/") + set.toStdString();
    add(name, [&game, set, finished](benchmark::State& state) {
        dealSixByFive(game, set);
        if (finished)
            game.playToTheEnd();
        TForm1& form = game.form();
        const QSize base = game.clientSize();
        const QSize grown = base + QSize(form.board().Cols, form.board().Rows);
        game.resizeClient(base);
        game.drawBoard();
        PictureCache& cache = SharedPictureCache();
        bool larger = false;
        runRounds(state, [&](auto&& measure) {
            larger = !larger;
            cache.Clear();
            game.settle();
            const TImage& card = *form.CardImage(1, 1);
            const QSize cardBefore(card.Width(), card.Height());
            const int messages = game.messageCount();
            const auto paints = paintsNow(game);
            measure([&] {
                game.resizeClient(larger ? grown : base);
                game.drawBoard();
            });
            return noNewMessages(state, game, messages) &&
                   check(state, QSize(card.Width(), card.Height()) != cardBefore, "the cards did not change size") &&
                   check(state, game.allCardsPaintedSince(paints), "not every card was painted");
        });
        game.resizeClient(base);
        game.settle();
    });
}

// Where the preview's time goes: the product's own decoder at full size, into its QImage.
void productDecodeFull(const QString& folder, const QString& set)
{
    const std::string name = nameOf("diag_product_decode_full", set);
    add(name, [folder, set, name](benchmark::State& state) {
        const QString path = folder + set + u'/' + FaceName(1);
        QImage image;
        runRounds(state, [&](auto&& measure) {
            measure([&] { image = DecodeJpegFile(path, kFullScale).image; });
            return true;
        });
        FloorNotes()[name] = "DecodeJpegFile " + FaceName(1).toStdString() + " at 8/8 -> " + sizeText(image.size());
    });
}

// Where a re-layout's time goes: one smooth scaling of a card-scale face to the size a card draws it.
void smoothScale(BenchGame& game, const QString& folder, const QString& set)
{
    const std::string name = nameOf("diag_smooth_scale", set);
    add(name, [&game, folder, set, name](benchmark::State& state) {
        const QString path = folder + set + u'/' + FaceName(1);
        const CardView view = cardView(game, set, path);
        const QImage decoded = DecodeJpegFile(path, view.scale).image;
        QImage drawn;
        runRounds(state, [&](auto&& measure) {
            measure([&] { drawn = decoded.scaled(view.drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
            return true;
        });
        FloorNotes()[name] = "QImage::scaled smooth " + sizeText(decoded.size()) + " -> " + sizeText(drawn.size());
    });
}

// Every entry of a folder read and stat()ed by its path, as a plain `ls -l` does, nothing kept; how many
// entries there were, or -1 when the folder cannot be read.
int listWithStat(const QString& folder)
{
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* directory = ::opendir(encoded.constData());
    if (!directory)
        return -1;
    std::string path = encoded.toStdString();
    const std::size_t prefix = path.size();
    int entries = 0;
    while (const dirent* entry = ::readdir(directory)) {
        path.resize(prefix);
        path += entry->d_name;
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0)
            ++entries;
    }
    ::closedir(directory);
    return entries;
}

// Floor of the big folder: one plain listing of it with stat.
void floorPlainListing(const QString& programFolder, const QString& set)
{
    const std::string name = nameOf("floor_plain_listing", set);
    add(name, [programFolder, set, name](benchmark::State& state) {
        const QString folder = programFolder + set + u'/';
        int entries = 0;
        runRounds(state, [&](auto&& measure) {
            measure([&] { entries = listWithStat(folder); });
            return check(state, entries > kBigFolderFaces, "the big folder did not list");
        });
        FloorNotes()[name] = "readdir and stat of the " + std::to_string(entries) + " entries of " + set.toStdString();
    });
}

// The start-up listing: the set list of the program folder and the count of the chosen set's faces,
// as start-up lists them before its first deal.
void startupListing(const QString& programFolder, const QString& set)
{
    add(nameOf("listing_startup", set), [programFolder, set](benchmark::State& state) {
        QStringList sets;
        int faces = 0;
        runRounds(state, [&](auto&& measure) {
            measure([&] {
                sets = ListSetFolders(programFolder + QLatin1String(kSetPattern));
                faces = CountPictures(programFolder + set + u'/' + QLatin1String(kPicturePattern));
            });
            return check(state, sets.contains(set) && faces == kBigFolderFaces, "the big folder was not listed whole");
        });
    });
}

} // namespace

std::map<std::string, std::string>& FloorNotes()
{
    static std::map<std::string, std::string> notes;
    return notes;
}

void RegisterBenchmarks(BenchGame& game, const QString& programFolder, int repetitionCount)
{
    repetitions = repetitionCount;
    const QString back = QStringLiteral("_o.jpg");
    for (const PhotoSet& set : BenchSets()) {
        floorDecode(game, programFolder, set.name, "floor_libjpeg_1_8", back, 1);
        floorDecode(game, programFolder, set.name, "floor_libjpeg_card", FaceName(1), 0);
        floorDecode(game, programFolder, set.name, "floor_libjpeg_full", FaceName(1), 8);
        floorDecode(game, programFolder, set.name, "floor_libjpeg_preview", FaceName(1), kPreviewScale);
        peerQImageReader(game, programFolder, set.name);
    }
    const QString large = BenchSets().front().name;
    floorDecode(game, programFolder, large, "diag_libjpeg_full_rgb32", FaceName(1), 8, Pixels::Rgb32);
    productDecodeFull(programFolder, large);
    smoothScale(game, programFolder, large);
    const std::pair<int, int> levels[] = {{4, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 5}};
    for (const auto& [cols, rows] : levels)
        deal(game, large, cols, rows);
    turn(game, large);
    preview(game, large);
    relayout(game, large, false);
    relayout(game, large, true);
    for (std::size_t i = 1; i < BenchSets().size(); ++i) {
        deal(game, BenchSets()[i].name, 6, 5);
        turn(game, BenchSets()[i].name);
        preview(game, BenchSets()[i].name);
    }
    floorPlainListing(programFolder, kBigFolderSet);
    startupListing(programFolder, kBigFolderSet);
    deal(game, kBigFolderSet, 6, 5);
}
