// The random search: one run per seed, from a world and steps drawn from that seed, until the time is
// up; each rule found broken for the first time is shrunk and written down as a row for the table, and
// from then on passed over, so that one frequent fault does not hide the others.
#pragma once

#include <QString>

#include <cstdint>

struct SearchOptions {
    std::uint32_t firstSeed = 0;
    int firstRun = 0;   // the first run's seed is firstSeed + firstRun
    int runs = -1;      // at most this many runs; -1 for as many as the time allows
    double seconds = 60;
    double secondsBefore = 0; // spent by earlier search processes of the same search
    int length = 200;   // steps of a run at most
    int rowsPerRule = 1; // different shrunk rows to find for a rule before it is passed over
    bool x11 = false;    // the worlds played on the real X server this process shows on
    QString findingsPath;
};

void Search(const SearchOptions& options);
