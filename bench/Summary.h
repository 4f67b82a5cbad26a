// The run's verdict: each figure against its floor, then one line per target.
#pragma once

#include "PeakMemory.h"
#include "Startup.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console output as usual, keeping each benchmark's median (in milliseconds) for the summary.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    explicit MedianKeeper(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& reports) override;
    const std::map<std::string, double>& medians() const { return kept; }
    // The median page faults an iteration took, by benchmark.
    const std::map<std::string, double>& faults() const { return keptFaults; }
    // How much the runs varied: standard deviation over mean, by benchmark.
    const std::map<std::string, double>& variation() const { return keptVariation; }

private:
    std::map<std::string, double> kept;
    std::map<std::string, double> keptFaults;
    std::map<std::string, double> keptVariation;
};

// The targets of a run on a screen of device pixel ratio 2: the deal and a turn against their floors.
void PrintDoubleRatioTargets(const MedianKeeper& results);

void PrintSummary(const MedianKeeper& results, const PeakMemory& game, const PeakMemory& withPreview,
                  const PeakMemory& gameAtDoubleRatio, double freshPageMicros,
                  const std::vector<StartupFigure>& startup, int startupPairs);
// The start-up figures and their targets alone.
void PrintStartupTargets(const std::vector<StartupFigure>& startup);
