// "Přidat sadu…" against cp -r, on 200 photos of 3 MB made at run time.
#include "NewSetCopy.h"

#include "NewSet.h"
#include "Summary.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// At 3 MiB each the photos take 600 MiB, and the two copies by cp add 1200 MiB in every run,
// besides the set, before the run's folder is removed.
constexpr int kPhotos = 200;
constexpr qsizetype kPhotoBytes = 3 * 1024 * 1024;
constexpr int kRuns = 3;
// At the disk's speed: no slower than the system's own copy, flushed as the set is.
constexpr char kLimit[] = "1.2";

// Bytes that no file system compresses or shares, behind a JPEG's first marker.
void makePhotos(const QString& folder)
{
    QDir().mkpath(folder);
    QByteArray photo(kPhotoBytes, Qt::Uninitialized);
    // Any start but zero will do: these shifts turn zero into zero for ever. The state runs on
    // from photo to photo, so no file repeats the one before.
    quint32 state = 2463534242u;
    for (int n = 0; n < kPhotos; ++n) {
        for (qsizetype i = 0; i < photo.size(); ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            photo[i] = static_cast<char>(state);
        }
        // Three bytes replace three, so the photo keeps its size. It comes after the fill, which
        // would overwrite the marker.
        photo.replace(0, 3, QByteArray("\xFF\xD8\xFF", 3));
        QFile file(QStringLiteral("%1/IMG_%2.JPG").arg(folder).arg(n, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(photo) != photo.size())
            throw std::runtime_error("cannot write the photos to copy");
    }
}

double timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void runOk(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The -1 waits without a time limit. A program that cannot be started also ends here, as
    // waitForFinished then returns false.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("a copy by " + program.toStdString() + " failed");
}

// Takes its own copy, so sorting leaves the caller's order alone. The list must not be empty; of
// three values it returns index 1, the middle one.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

CopyComparison MeasureNewSetCopy()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot make a folder for the copies");
    const QString photos = dir.path() + QStringLiteral("/fotky");
    makePhotos(photos);
    std::vector<double> set;
    std::vector<double> cp;
    std::vector<double> cpAlone;
    for (int run = 0; run < kRuns; ++run) {
        const QString place = dir.path() + QStringLiteral("/run%1/").arg(run);
        QDir().mkpath(place);
        set.push_back(timed([&] { MakeSetFromFolder(photos, place, QStringLiteral("sada"), {}); }));
        // sync -f flushes the whole file system that holds the copy, so its time counts as part of
        // the copy's.
        cp.push_back(timed([&] {
            // The target does not exist yet, so cp makes it the copy itself instead of putting a
            // folder "fotky" inside it.
            runOk(QStringLiteral("cp"), {QStringLiteral("-r"), photos, place + QStringLiteral("cp")});
            runOk(QStringLiteral("sync"), {QStringLiteral("-f"), place + QStringLiteral("cp")});
        }));
        // Goes last in the run, because its unflushed data would otherwise be written by the sync
        // -f above and counted there.
        cpAlone.push_back(timed([&] { runOk(QStringLiteral("cp"), {QStringLiteral("-r"), photos, place + QStringLiteral("cp2")}); }));
        QDir(place).removeRecursively();
    }
    // The order is that of the fields in CopyComparison: set, cp with its flush, cp alone.
    return {median(set), median(cp), median(cpAlone)};
}

void PrintNewSetCopy(const CopyComparison& comparison)
{
    std::printf("\nA new set of %d photos of %lld MB (median ms of %d runs) and the ratio to cp -r with sync -f\n",
                kPhotos, static_cast<long long>(kPhotoBytes / (1024 * 1024)), kRuns);
    std::printf("  %-26s %9.2f\n", "floor: cp -r, sync -f", comparison.cpMs);
    // A set of 1200 ms against a floor of 1000 ms prints 1.20 x, which is just the limit.
    std::printf("  %-26s %9.2f  = %5.2f x\n", "new set", comparison.setMs, comparison.setMs / comparison.cpMs);
    std::printf("  %-26s %9.2f  (unflushed, for reference)\n", "cp -r alone", comparison.cpAloneMs);
    PrintTarget("new_set_copy", comparison.setMs / comparison.cpMs, kLimit, "%.2f");
}
