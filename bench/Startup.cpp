// Start-up as a person sees it: the game from its start to its first whole frame on an X screen, each
// run paired with one of a bare maximized Qt window, in three program folders.
#include "Startup.h"

#include "FirstFrame.h"
#include "support/XSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kManySets = 2000;

struct StartupCase {
    const char* name;
    const char* label;
};

const StartupCase kCases[] = {
    {"startup", "the bundled sets"},
    {"startup_2000_sets", "the bundled sets and 2,000 more set folders"},
    {"startup_12mp_back", "the bundled sets, \"abeceda\" with a 12 MP back"},
};

void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}

// The program folder as the portable game has it: the program, the bundled sets beside it.
void makeGameFolder(const QString& folder)
{
    copyFile(QStringLiteral(ZAPAMO_PROGRAM), folder + QStringLiteral("zapamo"));
    const QDir sets(QStringLiteral(ZAPAMO_SETS_DIR));
    for (const QString& set : sets.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir().mkpath(folder + set);
        for (const QString& file : QDir(sets.filePath(set)).entryList(QDir::Files))
            copyFile(sets.filePath(set) + u'/' + file, folder + set + u'/' + file);
    }
}

// Set names with Czech letters and cases mixed, so that sorting them is the work it is for real names.
void addManySets(const QString& folder)
{
    const QStringList stems{QStringLiteral("zvířata"), QStringLiteral("Chrudim"), QStringLiteral("čísla"),
                            QStringLiteral("hory"), QStringLiteral("Řeky"), QStringLiteral("auta")};
    for (int n = 1; n <= kManySets; ++n) {
        const QString name = QStringLiteral("%1 %2").arg(stems[n % stems.size()]).arg(n);
        if (!QDir().mkpath(folder + name))
            throw std::runtime_error("cannot create a set folder in " + folder.toStdString());
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double quartile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(fraction * double(values.size() - 1) + 0.5)];
}

// One run of each first, unmeasured, fills the file cache; then the pairs, which of the two starts first
// alternating, so that a change in the machine's load falls on both alike.
StartupFigure measure(FirstFrameWatcher& watcher, const StartupCase& startupCase, const QString& game,
                      const QString& bare, int pairs)
{
    watcher.timeToFirstFrame(game);
    watcher.timeToFirstFrame(bare);
    std::vector<double> gameTimes, bareTimes, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        double gameMs = 0, bareMs = 0;
        if (pair % 2 == 0) {
            gameMs = watcher.timeToFirstFrame(game);
            bareMs = watcher.timeToFirstFrame(bare);
        } else {
            bareMs = watcher.timeToFirstFrame(bare);
            gameMs = watcher.timeToFirstFrame(game);
        }
        gameTimes.push_back(gameMs);
        bareTimes.push_back(bareMs);
        ratios.push_back(gameMs / bareMs);
    }
    return {startupCase.name, startupCase.label, median(gameTimes), median(bareTimes), median(ratios),
            quartile(ratios, 0.25), quartile(ratios, 0.75)};
}

} // namespace

std::vector<StartupFigure> MeasureStartup(const QString& twelveMegapixelPicture, int pairs)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot make a temporary folder for start-up");
    const QString bareFolder = dir.path() + QStringLiteral("/bare/");
    QDir().mkpath(bareFolder);
    const QString bare = bareFolder + QStringLiteral("zapamo_bare_window");
    copyFile(QStringLiteral(ZAPAMO_BARE_WINDOW), bare);
    QFile::setPermissions(bare, QFile::permissions(QStringLiteral(ZAPAMO_BARE_WINDOW)));

    XSession x;
    FirstFrameWatcher watcher(x);
    std::vector<StartupFigure> figures;
    for (const StartupCase& startupCase : kCases) {
        const QString folder = dir.path() + u'/' + QLatin1String(startupCase.name) + u'/';
        QDir().mkpath(folder);
        makeGameFolder(folder);
        if (startupCase.name == std::string("startup_2000_sets"))
            addManySets(folder);
        if (startupCase.name == std::string("startup_12mp_back"))
            copyFile(twelveMegapixelPicture, folder + QStringLiteral("abeceda/_o.jpg"));
        const QString game = folder + QStringLiteral("zapamo");
        QFile::setPermissions(game, QFile::permissions(QStringLiteral(ZAPAMO_PROGRAM)));
        figures.push_back(measure(watcher, startupCase, game, bare, pairs));
    }
    return figures;
}

void PrintStartup(const std::vector<StartupFigure>& figures, int pairs)
{
    std::printf("\nStart-up: from the program's start to its first whole frame, maximized, on Xvfb with openbox,\n"
                "against a bare maximized QMainWindow (median ms of %d paired runs; the pairs' ratios, median and\n"
                "quartiles)\n", pairs);
    for (const StartupFigure& figure : figures)
        std::printf("  %-52s %7.1f  bare %7.1f  = %5.2f x (%.2f .. %.2f)\n", figure.label.c_str(), figure.gameMs,
                    figure.bareMs, figure.ratio, figure.lowRatio, figure.highRatio);
    std::fflush(stdout);
}
