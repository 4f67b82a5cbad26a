// Runs the search in a process of its own, so that a crash of the program ends only that process: the
// crashed row is then shrunk by replaying candidates in fresh processes, and the search goes on after
// it. At the end it lists every fault found with its seed, the time it took and its shrunk row.
#pragma once

#include <cstdint>

struct SearchPlan {
    std::uint32_t seed = 0;
    double seconds = 60;
    int runs = -1;
    int length = 200;
    int rowsPerRule = 1;
    bool x11 = false; // played on the real X server this process runs on
};

// Returns 0 when no rule broke and the process never died, 1 otherwise.
int Supervise(const SearchPlan& plan);
