// "Je málo obrázků" as the main window says it: the message stays the game's own, and under it why, so
// that a refusal, and above all one that ends the program, never looks like a crash.
#include "shell/Unit1.h"

#include "Dialogs.h"
#include "PairFile.h"
#include "PictureSets.h"
#include "TApplication.h"

#include <QAction>
#include <QFileInfo>

// A refusal that ends the program comes with play stopped: the message's own event loop runs the game's
// timers, and no pending check, turn-back or blink may show results or keep a best before the end.
void TForm1::showOutcome(const CommandReport& outcome)
{
    if (outcome.kind == CommandOutcome::Dealt)
        return;
    showTooFewPictures(outcome);
    if (outcome.kind == CommandOutcome::EndsProgram)
        Application.Terminate();
}

// Read-only pictures are named only where they are why: a pair file's lines say so themselves.
void TForm1::showTooFewPictures(const CommandReport& refusal)
{
    QStringList why;
    if (refusal.setDir.isEmpty()) {
        why << tr("Žádná sada se nejmenuje „%1“.").arg(refusal.setName);
    } else {
        why << tr("Sada „%1“ má %n obrázků.", nullptr, refusal.pictures).arg(refusal.setName);
        if (refusal.level)
            why << tr("Obtížnost „%1“ potřebuje %n obrázků.", nullptr, refusal.picturesNeeded)
                       .arg(LevelItem(*refusal.level)->text());
        const int readOnly = QFileInfo::exists(refusal.setDir + QLatin1String(kPairFileName))
                                 ? 0
                                 : CountReadOnlyPictures(refusal.setDir + QLatin1String(kPicturePattern));
        if (readOnly > 0)
            why << tr("%n obrázků jen pro čtení se nepočítá.", nullptr, readOnly);
    }
    if (refusal.kind == CommandOutcome::EndsProgram)
        why << tr("Hra teď skončí.");
    ShowMessage(tr("Je málo obrázků"), why.join(u' '));
}
