// The best results as the main window keeps and shows them: a finished game remembered when it beats its
// set's best at its level, and the table of the current set.
#include "shell/Unit1.h"

#include "BestResults.h"
#include "Dialogs.h"
#include "FileError.h"
#include "windows/Unit5.h"


void TForm1::Nejlepvsledky1Click()
{
    cb->SetVisible(false);
    const BestResultTable table = ReadBestResults(shelf.Folders());
    const QString set = session.SetName();
    BestResultRows rows;
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        const auto name = static_cast<LevelName>(level);
        rows[level] = {LevelItem(name)->text(), BestOf(table, {set, name})};
    }
    BestResultsDialog().ShowBestResults(set, rows);
}

// A best that cannot be written is still the best the player has seen: the failed write says so, as a
// set's save does, and the game still ends with its results.
void TForm1::keepBest(const GameResult& result)
{
    try {
        SaveBestResult(shelf.Folders(), {result.set, result.level}, {result.attempts, result.seconds});
    } catch (const FileError& error) {
        ShowMessage(error);
    }
}
