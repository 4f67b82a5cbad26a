// The run's verdict: each figure against its floor, then one line per target.
#include "Summary.h"

#include "Benchmarks.h"
#include "PhotoSets.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Turns the medians collected while the benchmarks run into printed tables and "target" lines.
// MedianKeeper fills three maps keyed by benchmark name, so the printing functions may run only
// after the benchmarks have finished. The helpers build such names with in() and look them up with
// find(); a benchmark that did not run leaves its row out, or its target marked missing, and never
// stops the report. The start-up and memory figures arrive as arguments, measured elsewhere, and
// go through the same PrintTarget.
struct Figure {
    std::string label;
    std::string name;
    std::string floor;
};

struct Target {
    const char* name;
    std::string figure;
    std::string floor;
    double limit;
};

// Builds the key under which a result is kept: "deal_6x5" and the set "foto12" give
// "deal_6x5/foto12". It has to match the registered benchmark name exactly, or the lookup finds
// nothing.
std::string in(const char* what, const QString& set)
{
    return std::string(what) + '/' + set.toStdString();
}

// Only the large set gets all five levels and the relayout rows; any other set gets the 6x5 deal,
// the turn and the preview. One measured name may stand in two rows, each time against another
// floor.
std::vector<Figure> figuresOf(const QString& set, bool large)
{
    std::vector<Figure> figures;
    const std::string eighth = in("floor_libjpeg_1_8", set);
    const char* levels[] = {"deal_4x3", "deal_4x4", "deal_5x4", "deal_5x5", "deal_6x5"};
    for (const char* level : levels) {
        // The label skips the five characters of "deal_", so "deal_4x3" is shown as "deal 4x3"; a
        // level name with another prefix would be cut in the wrong place.
        if (large || std::string(level) == "deal_6x5")
            figures.push_back({std::string("deal ") + (level + 5), in(level, set), eighth});
    }
    figures.push_back({"turn", in("turn", set), in("floor_libjpeg_card", set)});
    figures.push_back({"turn vs QImageReader", in("turn", set), in("peer_qimagereader", set)});
    figures.push_back({"preview", in("preview", set), in("floor_libjpeg_preview", set)});
    figures.push_back({"preview vs full decode", in("preview", set), in("floor_libjpeg_full", set)});
    if (large) {
        figures.push_back({"relayout, dealt board", in("relayout_dealt", set), eighth});
        figures.push_back({"relayout, finished board", in("relayout_finished", set), eighth});
    }
    return figures;
}

std::optional<double> find(const std::map<std::string, double>& medians, const std::string& name)
{
    const auto found = medians.find(name);
    if (found == medians.end())
        return std::nullopt;
    return found->second;
}

// Empty when either side is absent, which PrintTarget then reports as missing instead of judging
// half a ratio.
std::optional<double> ratioOf(const std::map<std::string, double>& medians, const std::string& figure,
                             const std::string& floor)
{
    const auto value = find(medians, figure);
    const auto base = find(medians, floor);
    if (!value || !base)
        return std::nullopt;
    return *value / *base;
}

// Looks up the whole name, set included, and falls back to that name, so a floor without a note
// still gets a readable row.
std::string noteOf(const std::string& floor)
{
    const auto& notes = FloorNotes();
    const auto found = notes.find(floor);
    return found == notes.end() ? floor : found->second;
}

} // namespace

// The limit comes as text so that it is printed just as the caller wrote it and parsed only for
// the comparison. The format decides how finely a value is judged.
void PrintTarget(const char* name, std::optional<double> value, const char* limit, const char* format)
{
    if (!value) {
        std::printf("target %s n/a %s missing\n", name, limit);
        return;
    }
    // Judged as printed, so that a ratio shown as 1.00 against 1.0 is never "over".
    char shown[32];
    // With "%.2f" and a limit of 1.0, 1.004 becomes 1.00 and is ok, while 1.006 becomes 1.01 and
    // is over.
    std::snprintf(shown, sizeof shown, format, *value);
    std::printf("target %s %s %s %s\n", name, shown, limit,
                std::strtod(shown, nullptr) <= std::strtod(limit, nullptr) ? "ok" : "over");
}

// Sorts the library's reports into the three maps and passes on to the console only medians and
// failed runs. A failed run is shown but not kept, so its figure counts as absent later.
void MedianKeeper::ReportRuns(const std::vector<Run>& reports)
{
    // The console shows the medians only; how much the runs varied goes into the summary.
    std::vector<Run> shown;
    for (const Run& run : reports) {
        // The function name leaves out suffixes such as the repetition count, so single runs and
        // aggregates of one benchmark share a key.
        const std::string& name = run.run_name.function_name;
        // This must come before the skip below, which drops the cv from the console. The raw field
        // is read because a cv is a plain fraction, not a time to be converted to the run's unit:
        // 0.03 means 3 %.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "cv" && !run.error_occurred)
            keptVariation[name] = run.real_accumulated_time;
        // A single repetition has no aggregates: its one run is the median.
        const bool median = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
        if (!median && !run.error_occurred)
            continue;
        shown.push_back(run);
        if (run.error_occurred)
            continue;
        kept[name] = run.GetAdjustedRealTime();
        const auto faults = run.counters.find("faults");
        if (faults != run.counters.end())
            keptFaults[name] = faults->second.value;
    }
    ConsoleReporter::ReportRuns(shown);
}

void PrintDoubleRatioTargets(const MedianKeeper& results)
{
    // The first set has to be the one that the double-ratio run's filter selects; with another set
    // in front, both targets would print as missing.
    const QString large = BenchSets().front().name;
    PrintTarget("deal_6x5_dpr2", ratioOf(results.medians(), in("deal_6x5", large), in("floor_libjpeg_1_8", large)),
                "1.5", "%.2f");
    PrintTarget("turn_dpr2", ratioOf(results.medians(), in("turn", large), in("floor_libjpeg_card", large)), "1.3",
                "%.2f");
}

// A bare window is what start-up could at best be; the heavier folders may cost a little more.
void PrintStartupTargets(const std::vector<StartupFigure>& startup)
{
    for (const StartupFigure& figure : startup)
        PrintTarget(figure.name.c_str(), figure.ratio, figure.name == "startup" ? "1.1" : "1.2", "%.2f");
}

void PrintSummary(const MedianKeeper& results, const PeakMemory& game, const PeakMemory& withPreview,
                  const PeakMemory& gameAtDoubleRatio, double freshPageMicros,
                  const std::vector<StartupFigure>& startup, int startupPairs)
{
    const std::map<std::string, double>& medians = results.medians();
    // A benchmark without a fault counter shows 0 here, the same as one that took no faults.
    const auto faultsOf = [&](const std::string& name) {
        const auto found = results.faults().find(name);
        return found == results.faults().end() ? 0.0 : found->second;
    };
    // Scales the kept fraction to per cent. A single repetition has no cv and so shows 0.
    const auto variationOf = [&](const std::string& name) {
        const auto found = results.variation().find(name);
        return found == results.variation().end() ? 0.0 : 100 * found->second;
    };
    // 48 MB is 48e6 / 4096, about 11,719 pages; at 0.25 us a page that makes some 2,930 us,
    // printed as 3 ms.
    std::printf("\nFirst touch of fresh memory on this machine: %.2f us a 4 KiB page, %.0f ms for a 48 MB picture\n",
                freshPageMicros, freshPageMicros * 48e6 / 4096 / 1000);
    std::printf("\nFloors, peer and diagnostics (median ms of one run in process, +-cv of the runs, page faults in one)\n");
    for (const PhotoSet& set : BenchSets()) {
        const char* floors[] = {"floor_libjpeg_1_8",       "floor_libjpeg_card",      "floor_libjpeg_full",
                                "floor_libjpeg_preview",   "peer_qimagereader",       "diag_libjpeg_full_rgb32",
                                "diag_product_decode_full", "diag_smooth_scale"};
        for (const char* floor : floors) {
            const std::string name = in(floor, set.name);
            if (const auto value = find(medians, name))
                std::printf("  %-7s %-55s %9.2f +-%3.0f%% %6.0f faults\n", set.name.toUtf8().constData(),
                            noteOf(name).c_str(), *value, variationOf(name), faultsOf(name));
        }
    }

    std::printf("\nFigures (median ms, +-cv, page faults) and their ratio to the floor\n"
                "  deal: the level's menu command with the picture cache emptied, then the board painted\n"
                "  turn: CardClick on a face-down card whose face is not cached, then that card painted\n"
                "  preview: PreviewClick on a thumbnail after the game, until the window is painted at the size that\n"
                "  fits the screen; its floor decodes at the eighth covering that size, the full decode is its ceiling\n"
                "  relayout: one resize of the main window by a pixel per column and row, then the board painted\n");
    for (const PhotoSet& set : BenchSets()) {
        // Compares addresses, not names, so it relies on BenchSets() returning the same container
        // at each call.
        const bool large = &set == &BenchSets().front();
        for (const Figure& figure : figuresOf(set.name, large)) {
            const auto value = find(medians, figure.name);
            const auto floor = find(medians, figure.floor);
            if (!value)
                continue;
            std::printf("  %-7s %-26s %9.2f +-%3.0f%% %6.0f faults", set.name.toUtf8().constData(), figure.label.c_str(),
                        *value, variationOf(figure.name), faultsOf(figure.name));
            // The ratio is optional: when a filter left the floor out, the row still shows its
            // median, and the line break below ends it either way.
            if (floor)
                std::printf("  = %5.2f x %s (%.2f)", *value / *floor, noteOf(figure.floor).c_str(), *floor);
            std::printf("\n");
        }
    }

    std::printf("\nThe big folder, %s (median ms, +-cv) and the ratio to one plain listing of it with stat\n",
                kBigFolderSet.toUtf8().constData());
    const std::string plain = in("floor_plain_listing", kBigFolderSet);
    // The plain listing is in its own table, where it reads 1.00 x and serves as the base for the
    // other two rows.
    const std::pair<const char*, std::string> bigFigures[] = {
        {"floor: plain listing", plain},
        {"start-up listing", in("listing_startup", kBigFolderSet)},
        {"deal 6x5", in("deal_6x5", kBigFolderSet)},
    };
    for (const auto& [label, name] : bigFigures) {
        const auto value = find(medians, name);
        const auto floor = find(medians, plain);
        // Without the plain listing no row is printed at all, since each one ends in a ratio to
        // it.
        if (value && floor)
            std::printf("  %-26s %9.2f +-%3.0f%%  = %5.2f x\n", label, *value, variationOf(name), *value / *floor);
    }

    std::printf("\nPeak resident memory (VmHWM of a fresh process, MiB), 6x5 game of %s played to the end\n",
                BenchSets().front().name.toUtf8().constData());
    // A measurement that did not succeed leaves its lines out here, and the memory targets further
    // down report it as missing.
    if (game.measured) {
        std::printf("  after start-up, before any picture        %7.1f\n", game.startupMiB);
        std::printf("  whole game, preview never opened          %7.1f\n", game.gameMiB);
    }
    if (withPreview.measured) {
        std::printf("  whole game, then preview opened, closed   %7.1f\n", withPreview.gameMiB);
        std::printf("  resident before the preview, after it     %7.1f %7.1f (VmRSS)\n", withPreview.beforePreviewMiB,
                    withPreview.closedPreviewMiB);
    }
    if (gameAtDoubleRatio.measured)
        std::printf("  whole game at device pixel ratio 2        %7.1f\n", gameAtDoubleRatio.gameMiB);

    PrintStartup(startup, startupPairs);

    // The targets below judge the large set and the big folder only; the other sets appear in the
    // tables alone.
    const QString large = BenchSets().front().name;
    const auto ratio = [&](const std::string& figure, const std::string& floor) {
        return ratioOf(medians, figure, floor);
    };
    std::printf("\n");
    PrintTarget("deal_6x5", ratio(in("deal_6x5", large), in("floor_libjpeg_1_8", large)), "1.5", "%.2f");
    PrintTarget("turn", ratio(in("turn", large), in("floor_libjpeg_card", large)), "1.3", "%.2f");
    // A limit of 1.0 asks that the turn be no slower than the peer, whereas the floors above leave
    // some room over a bare decode.
    PrintTarget("turn_vs_qimagereader", ratio(in("turn", large), in("peer_qimagereader", large)), "1.0", "%.2f");
    PrintTarget("preview", ratio(in("preview", large), in("floor_libjpeg_preview", large)), "1.2", "%.2f");
    PrintTarget("preview_vs_full_decode", ratio(in("preview", large), in("floor_libjpeg_full", large)), "1.0", "%.2f");
    // The finished board, with fifteen faces to draw anew, is the most a resize ever has to do.
    PrintTarget("relayout", ratio(in("relayout_finished", large), in("floor_libjpeg_1_8", large)), "0.2", "%.2f");
    // The base here is the folder listing, not a decode: with a listing of 10 ms, the deal may
    // take 20 ms and the start-up listing 15 ms.
    PrintTarget("big_folder_deal", ratio(in("deal_6x5", kBigFolderSet), plain), "2", "%.2f");
    PrintTarget("big_folder_listing", ratio(in("listing_startup", kBigFolderSet), plain), "1.5", "%.2f");
    // An absolute limit in MiB, not a ratio. The game with the preview opened is only printed
    // above and has no target.
    PrintTarget("rss_mb", game.measured ? std::optional<double>(game.gameMiB) : std::nullopt, "100", "%.1f");
    PrintTarget("rss_mb_dpr2",
                gameAtDoubleRatio.measured ? std::optional<double>(gameAtDoubleRatio.gameMiB) : std::nullopt, "150",
                "%.1f");
    PrintStartupTargets(startup);
}
