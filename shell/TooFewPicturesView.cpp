// "Je málo obrázků" as the main window says it: the message stays the game's own, and under it why, so
// that a refusal, and above all one that ends the program, never looks like a crash.
#include "shell/Unit1.h"

#include "Dialogs.h"
#include "PairFile.h"
#include "PictureSets.h"
#include "TApplication.h"

#include <QAction>
#include <QFileInfo>

void TForm1::showOutcome(CommandOutcome outcome)
{
    switch (outcome) {
    case CommandOutcome::Dealt:
        break;
    case CommandOutcome::Refused:
        showTooFewPicturesInPlay();
        break;
    case CommandOutcome::EndsProgram:
        endForTooFewPictures(dealtSetName(), board().SetDir, board().PictureCount);
        break;
    }
}

void TForm1::showTooFewPicturesInPlay()
{
    showTooFewPictures(dealtSetName(), board().SetDir, board().PictureCount, false);
}

// The message's own event loop would still run the game's timers: no pending check, turn-back or blink
// may show results, keep a best or say anything before the program ends.
void TForm1::endForTooFewPictures(const QString& setName, const QString& setDir, int pictures)
{
    play.StopPlay();
    showTooFewPictures(setName, setDir, pictures, true);
    Application.Terminate();
}

// Read-only pictures are named only where they are why: a pair file's lines say so themselves.
void TForm1::showTooFewPictures(const QString& setName, const QString& setDir, int pictures, bool endsProgram)
{
    QStringList why;
    if (setDir.isEmpty()) {
        why << tr("Žádná sada se nejmenuje „%1“.").arg(setName);
    } else {
        const std::optional<LevelName> level = LevelOfGrid(board().Cols, board().Rows);
        why << tr("Sada „%1“ má %n obrázků.", nullptr, pictures).arg(setName);
        if (level)
            why << tr("Obtížnost „%1“ potřebuje %n obrázků.", nullptr, board().CardCount / 2).arg(LevelItem(*level)->text());
        const int readOnly = QFileInfo::exists(setDir + QLatin1String(kPairFileName))
                                 ? 0
                                 : CountReadOnlyPictures(setDir + QLatin1String(kPicturePattern));
        if (readOnly > 0)
            why << tr("%n obrázků jen pro čtení se nepočítá.", nullptr, readOnly);
    }
    if (endsProgram)
        why << tr("Hra teď skončí.");
    ShowMessage(tr("Je málo obrázků"), why.join(u' '));
}
