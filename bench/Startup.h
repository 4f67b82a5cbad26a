// Start-up as a person sees it: the game from its start to its first whole frame on an X screen, each
// run in a round with a bare maximized Qt window and with that window given the game's menus, in three
// program folders.
#pragma once

#include <QString>

#include <string>
#include <vector>

struct StartupFigure {
    std::string name;  // the target's name
    std::string label; // what the program folder holds
    double gameMs = 0;
    double bareMs = 0;
    double menuBarMs = 0;
    double ratio = 0;  // the median of the rounds' ratios to the bare window
    double lowRatio = 0, highRatio = 0; // those ratios at the first and third quartile
    double menuBarRatio = 0; // the median of the rounds' ratios to the window with the game's menus
    double menuBarFloor = 0; // the median of the rounds' ratios of that window to the bare one
};

// Needs a 12 MP picture to use as a back; the program folders are made in a temporary folder of their own.
std::vector<StartupFigure> MeasureStartup(const QString& twelveMegapixelPicture, int rounds);

void PrintStartup(const std::vector<StartupFigure>& figures, int rounds);
