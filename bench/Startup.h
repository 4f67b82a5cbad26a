// Start-up as a person sees it: the game from its start to its first whole frame on an X screen, each
// run paired with one of a bare maximized Qt window, in three program folders.
#pragma once

#include <QString>

#include <string>
#include <vector>

struct StartupFigure {
    std::string name;  // the target's name
    std::string label; // what the program folder holds
    double gameMs = 0;
    double bareMs = 0;
    double ratio = 0;  // the median of the pairs' ratios
    double lowRatio = 0, highRatio = 0; // the pairs' ratios at the first and third quartile
};

// Needs a 12 MP picture to use as a back; the program folders are made in a temporary folder of their own.
std::vector<StartupFigure> MeasureStartup(const QString& twelveMegapixelPicture, int pairs);

void PrintStartup(const std::vector<StartupFigure>& figures, int pairs);
