// The best results dialog: the current picture set's best result at each level, or a dash where there is
// none yet.
#pragma once

#include "BestResults.h"
#include "Levels.h"
#include "TForm.h"

#include <array>
#include <optional>

class TButton;
class TLabel;

// One row of the table: the level's name and its best result, if any.
struct BestResultRow {
    QString level;
    std::optional<BestResult> best;
};
using BestResultRows = std::array<BestResultRow, kLevelCount>;

class TForm5 : public TForm {
    Q_OBJECT

public:
    TForm5();

    // Shows the set's table and returns when the player has closed the dialog.
    void ShowBestResults(const QString& setName, const BestResultRows& rows);

    TLabel* LevelHeading;
    TLabel* AttemptsHeading;
    TLabel* TimeHeading;
    std::array<TLabel*, kLevelCount> LevelNames;
    std::array<TLabel*, kLevelCount> Attempts;
    std::array<TLabel*, kLevelCount> Times;
    TButton* Button1;

    void Button1Click();
};

extern TForm5* Form5;
