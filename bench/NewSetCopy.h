// "Přidat sadu…" against the system's own copy: a folder of 200 photos of 3 MB made into a set, and the
// same folder copied by cp -r, each flushed to the disk as the set is.
#pragma once

struct CopyComparison {
    double setMs = 0;     // the new set, its flush to the disk included
    double cpMs = 0;      // cp -r, then sync -f of the copy
    double cpAloneMs = 0; // cp -r alone, for reference
};

// Medians of a few alternating runs on folders made in a temporary folder, removed afterwards.
CopyComparison MeasureNewSetCopy();
void PrintNewSetCopy(const CopyComparison& comparison);
