// Start-up as a person sees it: the game from its start to its first whole frame on an X screen, each
// run in a round with a bare maximized Qt window and with that window given the game's menus, in three
// program folders.
#include "Startup.h"

#include "FirstFrame.h"
#include "support/XSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

struct References {
    QString bare;
    QString menuBar;
};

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

// One run of each first, unmeasured, fills the file cache; then the rounds, in which the three start in
// turns, so that a change in the machine's load falls on all alike.
StartupFigure measure(FirstFrameWatcher& watcher, const StartupCase& startupCase, const References& references,
                      const QString& game, int rounds)
{
    enum { kGame, kBare, kMenuBar, kPrograms };
    const QString programs[kPrograms] = {game, references.bare, references.menuBar};
    for (const QString& program : programs)
        watcher.timeToFirstFrame(program);
    std::vector<double> times[kPrograms], ratios, menuBarRatios, menuBarFloors;
    for (int round = 0; round < rounds; ++round) {
        double ms[kPrograms] = {};
        for (int turn = 0; turn < kPrograms; ++turn) {
            const int which = (round + turn) % kPrograms;
            ms[which] = watcher.timeToFirstFrame(programs[which]);
        }
        for (int which = 0; which < kPrograms; ++which)
            times[which].push_back(ms[which]);
        ratios.push_back(ms[kGame] / ms[kBare]);
        menuBarRatios.push_back(ms[kGame] / ms[kMenuBar]);
        menuBarFloors.push_back(ms[kMenuBar] / ms[kBare]);
    }
    return {startupCase.name,       startupCase.label,      median(times[kGame]),
            median(times[kBare]),   median(times[kMenuBar]), median(ratios),
            quartile(ratios, 0.25), quartile(ratios, 0.75), median(menuBarRatios),
            median(menuBarFloors)};
}

// A reference window's program, copied into a folder of its own so that it starts as the game does.
QString placeReference(const QString& root, const QString& built)
{
    const QString name = QFileInfo(built).fileName();
    const QString folder = root + u'/' + name + u'/';
    QDir().mkpath(folder);
    copyFile(built, folder + name);
    QFile::setPermissions(folder + name, QFile::permissions(built));
    return folder + name;
}

} // namespace

std::vector<StartupFigure> MeasureStartup(const QString& twelveMegapixelPicture, int rounds)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot make a temporary folder for start-up");
    const References references{placeReference(dir.path(), QStringLiteral(ZAPAMO_BARE_WINDOW)),
                                placeReference(dir.path(), QStringLiteral(ZAPAMO_MENU_BAR_WINDOW))};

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
        figures.push_back(measure(watcher, startupCase, references, game, rounds));
    }
    return figures;
}

void PrintStartup(const std::vector<StartupFigure>& figures, int rounds)
{
    std::printf("\nStart-up: from the program's start to its first whole frame, maximized, on Xvfb with openbox,\n"
                "against a bare maximized QMainWindow (median ms of %d rounds; the rounds' ratios, median and\n"
                "quartiles), and against the same window with a menu bar of the game's shape\n", rounds);
    for (const StartupFigure& figure : figures)
        std::printf("  %-52s %7.1f  bare %7.1f  = %5.2f x (%.2f .. %.2f)  menu bar %7.1f  = %5.2f x"
                    " (itself %.2f x bare)\n",
                    figure.label.c_str(), figure.gameMs, figure.bareMs, figure.ratio, figure.lowRatio,
                    figure.highRatio, figure.menuBarMs, figure.menuBarRatio, figure.menuBarFloor);
    std::fflush(stdout);
}
