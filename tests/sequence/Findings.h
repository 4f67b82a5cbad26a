// The faults a search has found, one line each in a file that the search processes share: the broken
// rule, the seed of the run that found it, the seconds it took, the shrunk row and what was seen.
#pragma once

#include "sequence/Step.h"
#include "sequence/World.h"

#include <QString>

#include <cstdint>
#include <vector>

struct Finding {
    QString rule;
    std::uint32_t seed = 0;
    double seconds = 0;
    World world;
    Steps steps;
    QString detail;
};

// How the detail of a row starts when a plain replay of it breaks another rule first.
extern const QString kBreaksOtherFirst;

std::vector<Finding> ReadFindings(const QString& path);
void AppendFinding(const QString& path, const Finding& finding);
// The row to paste into the regression table, with what found it as a comment.
QString TableRow(const Finding& finding);
