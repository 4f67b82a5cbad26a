// A scan's stop in a few letters, for tests and the sequence tester: "r2" a row, "c3,2" a card, "cmd" the
// command's stop, "-" none.
#pragma once

#include "Scan.h"

#include <string>

inline std::string ScanStopText(const ScanStop& stop)
{
    switch (stop.kind) {
    case ScanStopKind::Row:
        return "r" + std::to_string(stop.slot.row);
    case ScanStopKind::Card:
        return "c" + std::to_string(stop.slot.col) + "," + std::to_string(stop.slot.row);
    case ScanStopKind::Command:
        return "cmd";
    case ScanStopKind::None:
        break;
    }
    return "-";
}
