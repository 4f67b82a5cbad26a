// A set of the player's own made from a folder of photos, chosen through "Přidat sadu…" or dropped on the
// window: copied into the player's sets folder, then chosen, dealt and remembered.
#include "shell/Unit1.h"

#include "Dialogs.h"
#include "NewSet.h"
#include "Dispatch.h"
#include "NewSetQuestions.h"
#include "PictureFileLimit.h"
#include "PictureSets.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

// A quick copy shows no progress at all.
constexpr int kProgressDelayMs = 500;
constexpr int kProgressSteps = 1000;
constexpr qint64 kBytesInMiB = 1024 * 1024;

QStringList droppedFolders(const QMimeData* data)
{
    QStringList found;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir())
            found.append(url.toLocalFile());
    }
    return found;
}

} // namespace

// The chooser opens where the last folder was chosen, as the next folder of photos often lies beside it.
void TForm1::Pidatsadu1Click()
{
    cb->SetVisible(false);
    const QString start = lastChosenFolder.isEmpty() ? QString() : QFileInfo(QDir::cleanPath(lastChosenFolder)).path();
    const QString folder = CurrentNewSetQuestions().chooseFolder(this, tr("Přidat sadu"), start);
    if (folder.isEmpty())
        return;
    lastChosenFolder = folder;
    AddSetFrom(folder);
}

void TForm1::AddSetFrom(const QString& sourceFolder)
{
    cb->SetVisible(false);
    const QString place = shelf.Folders().SetPlaces().last();
    QString name = QDir(QDir::cleanPath(sourceFolder)).dirName();
    NewSetResult result;
    do {
        name = freeSetName(place, name);
        if (name.isEmpty())
            return;
        result = copyWithProgress(sourceFolder, place, name);
    } while (result.outcome == NewSetResult::Outcome::NameTaken);
    if (result.outcome == NewSetResult::Outcome::Cancelled)
        return;
    if (result.outcome == NewSetResult::Outcome::NoPictures) {
        ShowMessage(MessageText{QStringList{tr("Ve složce „%1“ není žádný obrázek JPEG, sada nebyla přidána.").arg(sourceFolder),
                                            leftOutText(result)}
                                    .join(u"\n\n")
                                    .trimmed(),
                                {},
                                leftOutNames(result)});
        return;
    }
    useNewSet(name, result);
}

// A folder that is a set's already, or any name in the sets folder, is never written over.
QString TForm1::freeSetName(const QString& place, QString name)
{
    for (QString question = setNameQuestion(place, name); !question.isEmpty(); question = setNameQuestion(place, name)) {
        name = CurrentNewSetQuestions().askName(this, tr("Přidat sadu"), question, name).trimmed();
        if (name.isEmpty())
            return {};
    }
    return name;
}

QString TForm1::setNameQuestion(const QString& place, const QString& name) const
{
    switch (SetNameProblemOf(name)) {
    case SetNameProblem::Hidden:
        return tr("Jméno „%1“ začíná tečkou, a sada s ním by byla skrytá. Napište jiné jméno nové sady:").arg(name);
    case SetNameProblem::Slash:
        return tr("Jméno „%1“ obsahuje lomítko, které jméno sady mít nemůže. Napište jiné jméno nové sady:").arg(name);
    case SetNameProblem::Impossible:
        return tr("Takové jméno sada mít nemůže. Napište jiné jméno nové sady:");
    case SetNameProblem::None:
        break;
    }
    if (cb->Items().contains(name))
        return tr("Sada „%1“ už je. Napište jiné jméno nové sady:").arg(name);
    if (IsNameTaken(place, name))
        return tr("Ve složce sad už něco jméno „%1“ má. Napište jiné jméno nové sady:").arg(name);
    return {};
}

NewSetResult TForm1::copyWithProgress(const QString& sourceFolder, const QString& place, const QString& name)
{
    QProgressDialog progress(tr("Kopíruji obrázky do sady „%1“…").arg(name), tr("Zrušit"), 0, kProgressSteps, this);
    progress.setWindowTitle(tr("Přidat sadu"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    return MakeSetFromFolder(sourceFolder, place, name, [&progress](qint64 done, qint64 total) {
        const qint64 step = total > 0 ? std::min(done, total) * kProgressSteps / total : kProgressSteps;
        progress.setValue(static_cast<int>(step));
        return !progress.wasCanceled();
    });
}

// The list is read again, and the new set is chosen as if picked from it; a set too small for the level
// is dealt at the hardest level it fills, and one too small for any is still added, never ending the game.
void TForm1::useNewSet(const QString& name, const NewSetResult& result)
{
    const QString shown = cb->Text();
    shelf = SetShelf::Listed(shelf.Folders());
    FillSetList();
    cb->SetItemIndex(cb->Items().indexOf(shown));
    const QString folder = shelf.FolderOf(name);
    const CommandReport outcome = session.ChooseNewSet({name, folder, readPairs(folder)});
    QStringList said{leftOutText(result)};
    if (outcome.kind == CommandOutcome::Refused) {
        said.prepend(tr("Sada „%1“ je přidána, ale má jen %n obrázků; hrát se s ní dá, až jich bude mít aspoň %2.",
                            nullptr, outcome.pictures)
                         .arg(name)
                         .arg(outcome.picturesNeeded));
        ShowMessage(MessageText{said.join(u"\n\n").trimmed(), {}, leftOutNames(result)});
        return;
    }
    cb->SetItemIndex(cb->Items().indexOf(name));
    if (outcome.dealtAtHardest) {
        said.prepend(tr("Sada „%1“ má %n obrázků: hraje se s ní do obtížnosti „%2“.", nullptr, outcome.pictures)
                         .arg(name, LevelItem(*outcome.dealtAtHardest)->text()));
        LevelItem(*outcome.dealtAtHardest)->setChecked(true);
    }
    showChosenSet(outcome);
    const QString text = said.join(u"\n\n").trimmed();
    if (!text.isEmpty())
        ShowMessage(MessageText{text, {}, leftOutNames(result)});
}

// One line for each reason, with how many files it kept out.
QString TForm1::leftOutText(const NewSetResult& result) const
{
    QStringList lines;
    for (const auto& [reason, names] : leftOutByReason(result))
        lines.append(leftOutLine(reason, static_cast<int>(names.size())));
    return lines.join(u'\n');
}

// The same lines, each followed by the names of the files it counts, for the message's details.
QString TForm1::leftOutNames(const NewSetResult& result) const
{
    QStringList lines;
    for (const auto& [reason, names] : leftOutByReason(result))
        lines << leftOutLine(reason, static_cast<int>(names.size())) << names;
    return lines.join(u'\n');
}

std::map<LeftOutReason, QStringList> TForm1::leftOutByReason(const NewSetResult& result)
{
    std::map<LeftOutReason, QStringList> byReason;
    for (const LeftOutFile& file : result.leftOut)
        byReason[file.reason].append(file.name);
    return byReason;
}

QString TForm1::leftOutLine(LeftOutReason reason, int count)
{
    switch (reason) {
    case LeftOutReason::NotJpeg:
        return tr("Vynecháno %n souborů, které nejsou obrázky JPEG: hrát se dá jen s obrázky JPEG.", nullptr, count);
    case LeftOutReason::Folder:
        return tr("Vynecháno %n složek: sada složky nemá.", nullptr, count);
    case LeftOutReason::NotRegularFile:
        return tr("Vynecháno %n zvláštních souborů, které nejsou obyčejnými soubory.", nullptr, count);
    case LeftOutReason::Unreadable:
        return tr("Vynecháno %n souborů, které nejde přečíst.", nullptr, count);
    case LeftOutReason::TooLarge:
        return tr("Vynecháno %n souborů větších než %1 MiB.", nullptr, count).arg(kMaxPictureFileBytes / kBytesInMiB);
    }
    return {};
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFolders(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QStringList dropped = droppedFolders(event->mimeData());
    if (dropped.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop ends first: the program that dragged waits for it, and copying may ask and show progress.
    QTimer::singleShot(0, this, [this, dropped] {
        RunHandler([this, dropped] {
            for (const QString& folder : dropped)
                AddSetFrom(folder);
        });
    });
}
