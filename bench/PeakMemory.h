// Peak resident memory of a whole game, measured in a fresh process so that nothing measured earlier,
// nor the making of the picture sets, counts towards it.
#pragma once

#include <QString>

constexpr char kMeasureRssFlag[] = "--measure-rss";

struct PeakMemory {
    bool measured = false;
    double startupMiB = 0; // VmHWM once the windows are made, before any picture is loaded
    double gameMiB = 0;    // VmHWM at the end
    // VmRSS just before the preview opened and once it was closed, when it was opened.
    double beforePreviewMiB = 0;
    double closedPreviewMiB = 0;
};

// In the fresh process (argv: --measure-rss <program folder> [--with-preview]): starts the game, picks
// the 12 MP set, deals 6 x 5, plays every pair and the blink to the results, optionally opens the
// preview of one face and closes it, and prints its VmHWM figures, and its VmRSS around the preview.
int MeasurePeakMemoryChild(int argc, char* argv[]);

// Device pixels per logical pixel of a screen scaled by 200 %.
constexpr double kDoubleDevicePixelRatio = 2;

// Runs this executable again as that fresh process, on a screen of the given device pixel ratio, and
// reads its figures.
PeakMemory MeasurePeakMemory(const QString& programFolder, bool openPreview, double devicePixelRatio = 1);
