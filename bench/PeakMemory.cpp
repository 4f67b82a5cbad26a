// Peak resident memory of a whole game, measured in a fresh process so that nothing measured earlier,
// nor the making of the picture sets, counts towards it.
#include "PeakMemory.h"

#include "BenchGame.h"
#include "PhotoSets.h"

#include "Dispatch.h"
#include "TImage.h"
#include "shell/Unit1.h"
#include "support/ProcessMemory.h"
#include "windows/Unit4.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace {

constexpr char kWithPreviewFlag[] = "--with-preview";

void playGame(const QString& folder, bool openPreview)
{
    // A first start-up: no set remembered from the benchmarks that ran before.
    QFile::remove(folder + QStringLiteral("zapamo.ini"));
    BenchGame game(folder, kBoardClientSize);
    std::printf("startup_kb %ld\n", PeakResidentKb());
    game.chooseSet(BenchSets().front().name);
    game.drawBoard();
    game.levelAction(6, 5)->trigger();
    game.drawBoard();
    game.settle();
    game.playToTheEnd();
    game.settle();
    if (openPreview) {
        TForm1& form = game.form();
        std::printf("before_preview_kb %ld\n", ResidentKb());
        form.PreviewClick(*game.cardWithFace(game.facePath(1)));
        if (!game.drawPreview())
            throw std::runtime_error("the preview was not painted");
        form.Preview()->Hide();
        game.settle();
        // The window goes a few seconds after the preview closed; its timer is ticked instead of waited for.
        RunHandler(form.Preview()->ReleaseTimer.OnTimer());
        std::printf("closed_preview_kb %ld\n", ResidentKb());
    }
    std::printf("peak_kb %ld\n", PeakResidentKb());
}

} // namespace

int MeasurePeakMemoryChild(int argc, char* argv[])
{
    QApplication application(argc, argv);
    try {
        playGame(QFile::decodeName(argv[2]), argc > 3 && std::strcmp(argv[3], kWithPreviewFlag) == 0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zapamo_bench %s: %s\n", kMeasureRssFlag, error.what());
        return 1;
    }
    return 0;
}

PeakMemory MeasurePeakMemory(const QString& programFolder, bool openPreview, double devicePixelRatio)
{
    QStringList arguments{QLatin1String(kMeasureRssFlag), programFolder};
    if (openPreview)
        arguments << QLatin1String(kWithPreviewFlag);
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // Qt reads the ratio once, when the application starts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(devicePixelRatio));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    PeakMemory peak;
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "zapamo_bench: the memory measurement failed: %s\n",
                     child.readAllStandardError().constData());
        return peak;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2)
            continue;
        const double mib = fields[1].toDouble() / 1024.0;
        if (fields[0] == "startup_kb")
            peak.startupMiB = mib;
        else if (fields[0] == "before_preview_kb")
            peak.beforePreviewMiB = mib;
        else if (fields[0] == "closed_preview_kb")
            peak.closedPreviewMiB = mib;
        else if (fields[0] == "peak_kb") {
            peak.gameMiB = mib;
            peak.measured = true;
        }
    }
    return peak;
}
