// zapamo_bench: how fast the game deals, turns, previews and lays out photos, and how much memory a game
// takes, each against what a bare decode of the same picture costs. Google Benchmark flags pass through;
// --repetitions=N sets how many runs each median is taken over.
#include "BenchGame.h"
#include "Benchmarks.h"
#include "PeakMemory.h"
#include "PhotoSets.h"
#include "Startup.h"
#include "Summary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr char kRepetitionsFlag[] = "--repetitions=";
// A laptop's screen, on which a phone's photo is scaled down to fit.
constexpr QSize kScreenSize(1280, 800);
constexpr char kColourFlag[] = "--benchmark_color=";
// Times start-up alone, on an X screen of its own: quicker to repeat while working on it.
constexpr char kStartupOnlyFlag[] = "--startup-only";
// Marks the run, in a process of its own, of the figures measured on a screen scaled by 200 %.
constexpr char kDoubleRatioFlag[] = "--at-double-device-pixel-ratio";
// What that run measures: the deal and a turn on the 12 MP set, and their floors.
constexpr char kDoubleRatioFilter[] = "--benchmark_filter=^(deal_6x5|turn|floor_libjpeg_1_8|floor_libjpeg_card)/foto12";

// A reporter of our own does not see --benchmark_color, so the flag is read here the way the library
// reads it: colour on a terminal unless told otherwise.
bool wantsColour(const std::vector<char*>& arguments)
{
    bool colour = isatty(STDOUT_FILENO) != 0;
    for (const char* argument : arguments) {
        if (std::strncmp(argument, kColourFlag, std::strlen(kColourFlag)) != 0)
            continue;
        const std::string value = argument + std::strlen(kColourFlag);
        if (value == "true" || value == "yes" || value == "1")
            colour = true;
        else if (value == "false" || value == "no" || value == "0")
            colour = false;
    }
    return colour;
}

// The off-screen platform warns about window features, fonts and folders it cannot offer; those say
// nothing about speed.
void quietPlatformWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg &&
        (message.contains(QLatin1String("does not support")) || message.startsWith(QLatin1String("QFont::")) ||
         message.startsWith(QLatin1String("QStandardPaths:"))))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

void describeSets(const QString& folder, double seconds, bool withBigFolder)
{
    std::printf("Picture sets made in %.1f s:", seconds);
    for (const PhotoSet& set : BenchSets()) {
        const QFileInfoList files = QDir(folder + set.name).entryInfoList(QDir::Files);
        qint64 bytes = 0;
        for (const QFileInfo& file : files)
            bytes += file.size();
        std::printf(" %s %dx%d %lld files of %.2f MB on average;", set.name.toUtf8().constData(), set.size.width(),
                    set.size.height(), static_cast<long long>(files.size()),
                    files.isEmpty() ? 0.0 : double(bytes) / files.size() / 1e6);
    }
    if (withBigFolder)
        std::printf(" %s %d small faces and a back", kBigFolderSet.toUtf8().constData(), kBigFolderFaces);
    std::printf("\n");
    std::fflush(stdout);
}

// What a first touch of fresh memory costs here, in microseconds a page: a full-size decode touches
// tens of megabytes of it, and under some hypervisors each page costs far more than on bare hardware.
double freshPageMicros()
{
    constexpr std::size_t kBytes = 32u << 20;
    const long page = sysconf(_SC_PAGESIZE);
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        void* memory = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return 0;
        // No huge pages, as a picture allocated by malloc gets none either.
        madvise(memory, kBytes, MADV_NOHUGEPAGE);
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t offset = 0; offset < kBytes; offset += std::size_t(page))
            static_cast<volatile char*>(memory)[offset] = 1;
        const auto end = std::chrono::steady_clock::now();
        munmap(memory, kBytes);
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count() / double(kBytes / page));
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Qt reads the ratio once, when the application starts, so these figures come from a fresh process; it
// prints their table and target lines after the others.
void runAtDoubleRatio(int repetitions)
{
    std::printf("\nAt device pixel ratio %g (QT_SCALE_FACTOR), in a process of its own\n", kDoubleDevicePixelRatio);
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(kDoubleDevicePixelRatio));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kDoubleRatioFlag), QStringLiteral("%1%2").arg(kRepetitionsFlag).arg(repetitions)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::fprintf(stderr, "zapamo_bench: the run at device pixel ratio %g failed\n", kDoubleDevicePixelRatio);
}

int runStartupOnly(int repetitions)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString back = dir.path() + QStringLiteral("/_o.jpg");
    MakePhoto(back, BenchSets().front().size, 1);
    const std::vector<StartupFigure> startup = MeasureStartup(back, repetitions);
    PrintStartup(startup, repetitions);
    std::printf("\n");
    PrintStartupTargets(startup);
    return 0;
}

int run(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool atDoubleRatio = argc > 1 && std::strcmp(argv[1], kDoubleRatioFlag) == 0;
    // Repetitions of different benchmarks interleaved at random, so that a change in the machine's load
    // (it may be shared) does not fall on one figure and spare its floor. A later flag overrides this.
    std::vector<char*> arguments{argv[0]};
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.push_back(interleave);
    int repetitions = kDefaultRepetitions;
    char doubleRatioFilter[sizeof kDoubleRatioFilter];
    std::strcpy(doubleRatioFilter, kDoubleRatioFilter);
    if (atDoubleRatio)
        arguments.push_back(doubleRatioFilter);
    bool startupOnly = false;
    for (int i = atDoubleRatio ? 2 : 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kStartupOnlyFlag) == 0)
            startupOnly = true;
        else if (std::strncmp(argv[i], kRepetitionsFlag, std::strlen(kRepetitionsFlag)) == 0)
            repetitions = std::max(1, std::atoi(argv[i] + std::strlen(kRepetitionsFlag)));
        else
            arguments.push_back(argv[i]);
    }
    if (startupOnly)
        return runStartupOnly(repetitions);
    const bool colour = wantsColour(arguments);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot make a temporary program folder");
    const QString folder = dir.path() + u'/';
    QElapsedTimer making;
    making.start();
    MakePhotoSets(folder);
    if (!atDoubleRatio)
        MakeBigFolder(folder);
    describeSets(folder, making.elapsed() / 1000.0, !atDoubleRatio);

    MedianKeeper reporter(colour);
    std::printf("Time is the measured region only; CPU also counts each iteration's untimed preparation.\n");
    std::fflush(stdout);
    {
        BenchGame game(folder, kBoardClientSize);
        RegisterBenchmarks(game, folder, repetitions);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    if (atDoubleRatio) {
        PrintDoubleRatioTargets(reporter);
        benchmark::Shutdown();
        return 0;
    }
    const PeakMemory game = MeasurePeakMemory(folder, false);
    const PeakMemory withPreview = MeasurePeakMemory(folder, true);
    const PeakMemory gameAtDoubleRatio = MeasurePeakMemory(folder, false, kDoubleDevicePixelRatio);
    const std::vector<StartupFigure> startup =
        MeasureStartup(folder + BenchSets().front().name + QStringLiteral("/_o.jpg"), repetitions);
    PrintSummary(reporter, game, withPreview, gameAtDoubleRatio, freshPageMicros(), startup, repetitions);
    runAtDoubleRatio(repetitions);
    benchmark::Shutdown();
    return 0;
}

// The off-screen platform's one screen is a laptop's, which a phone's photo does not fit: the preview is
// measured as it is shown there. The description lives as long as the run and its child processes.
QByteArray laptopScreenPlatform(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    const QByteArray screen = QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "laptop", "x": 0, )"
                                             R"("y": 0, "width": %1, "height": %2, "logicalDpi": 96, )"
                                             R"("logicalBaseDpi": 96, "dpr": 1}]})")
                                  .arg(kScreenSize.width())
                                  .arg(kScreenSize.height())
                                  .toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(screen) != screen.size())
        throw std::runtime_error("cannot describe the screen in " + path.toStdString());
    return "offscreen:configfile=" + QFile::encodeName(path);
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        const QTemporaryDir screenDir;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", laptopScreenPlatform(screenDir));
        qInstallMessageHandler(quietPlatformWarnings);
        if (argc >= 3 && std::strcmp(argv[1], kMeasureRssFlag) == 0)
            return MeasurePeakMemoryChild(argc, argv);
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zapamo_bench: %s\n", error.what());
        return 1;
    }
}
