// What must hold after every step, with the little remembered from step to step.
#include "sequence/Rules.h"

#include "sequence/PairRules.h"
#include "sequence/PlayerRules.h"
#include "sequence/StateRules.h"
#include "sequence/StepRules.h"

namespace {

const QString kTooFewPictures = QStringLiteral("Je málo obrázků");

bool dealtAnew(const Observation& before, const Observation& seen)
{
    for (std::size_t slot = 0; slot < seen.cells.size(); ++slot) {
        if (seen.cells[slot].fileName != before.cells[slot].fileName)
            return true;
    }
    return false;
}

bool dealtWhole(const Observation& seen)
{
    int cards = 0;
    for (const SlotSeen& slot : seen.cells)
        cards += slot.fileName.isEmpty() ? 0 : 1;
    return cards == seen.grid.width() * seen.grid.height() / 2 * 2;
}

// The first words of a message, without the file names that differ from run to run.
QString messageKind(const QString& message)
{
    const qsizetype quote = message.indexOf(u'"');
    return (quote < 0 ? message : message.left(quote)).trimmed();
}

} // namespace

Rules::Rules(QString programFolder, bool x11)
    : programFolder(std::move(programFolder))
    , x11(x11)
{
}

// Every rule is judged, so that what is remembered stays up to date whichever rules break.
std::vector<Breach> Rules::Check(const std::optional<Step>& step, const Observation& seen, const QStringList& messages)
{
    std::vector<Breach> broken;
    const auto note = [&broken](std::optional<Breach> breach) {
        if (breach)
            broken.push_back(std::move(*breach));
    };
    if (step && last) {
        note(CheckClosedBy(*step, *last, seen));
        note(CheckTurnedBy(*step, *last, seen));
        note(CheckBestKept(*last, seen));
        if (x11) {
            note(CheckTitleOpens(*step, *last, seen));
            note(CheckEscapeLeavesMenus(*step, *last, seen));
        }
    }
    if (step && last)
        note(CheckTurnPassing(*step, *last, seen, dealtAnew(*last, seen)));
    if (step && last && !dealtAnew(*last, seen))
        note(CheckPairFound(*last, seen));
    rememberTurns(seen);
    last = seen;
    note(checkMessages(messages));
    note(checkTurns(seen));
    note(CheckPlayersPairs(seen));
    note(checkLayout(seen));
    note(CheckCardsShown(seen));
    note(checkFocusMark(seen));
    note(CheckKeyboard(seen));
    note(CheckCaption(seen, programFolder));
    return broken;
}

// Only the program's own message may come up: the pictures made for the run are all sound.
std::optional<Breach> Rules::checkMessages(const QStringList& messages)
{
    std::optional<Breach> breach;
    for (; messagesJudged < messages.size(); ++messagesJudged) {
        const QString& message = messages.at(messagesJudged);
        if (message != kTooFewPictures && !breach)
            breach = Breach{QStringLiteral("an error box: ") + messageKind(message), message, false};
    }
    return breach;
}

// Counts the turns of two cards and the pairs found since the last deal, from the changes seen. A deal
// stopped by an error keeps the attempts, as it stops before counting them anew.
void Rules::rememberTurns(const Observation& seen)
{
    if (!last || dealtAnew(*last, seen)) {
        found.clear();
        if (!last || dealtWhole(seen))
            turnsMade = 0;
        return;
    }
    if (last->turnState == kFirstCardTurned && seen.turnState == kPairBeingJudged)
        ++turnsMade;
    for (std::size_t slot = 0; slot < seen.cells.size(); ++slot) {
        if (last->cells[slot].id != kNone && seen.cells[slot].id == kNone)
            found.insert(slot);
    }
}

std::optional<Breach> Rules::checkTurns(const Observation& seen)
{
    if (auto breach = CheckUnmatchedFaceUp(seen))
        return breach;
    for (const std::size_t slot : found) {
        if (!seen.cells[slot].faceUp)
            return Breach{QStringLiteral("a found pair is no longer face up"), seen.cells[slot].fileName};
    }
    if (seen.attempts != turnsMade)
        return Breach{QStringLiteral("the attempts are not the turns of two cards made"),
                      QStringLiteral("%1 attempts, %2 turns").arg(seen.attempts).arg(turnsMade)};
    return std::nullopt;
}

// The cards lie where the layout puts them for the level's grid; after a refused level the old grid
// stays laid out until the window is next laid out.
std::optional<Breach> Rules::checkLayout(const Observation& seen)
{
    const std::optional<QPoint> misplaced = MisplacedSlot(seen, seen.grid);
    if (!misplaced) {
        laidOutGrid = seen.grid;
        laidOutClient = seen.client;
        return std::nullopt;
    }
    if (laidOutGrid && *laidOutGrid != seen.grid && laidOutClient == seen.client) {
        const std::optional<QPoint> misplacedInOld = MisplacedSlot(seen, *laidOutGrid);
        if (!misplacedInOld)
            return std::nullopt;
        return MisplacedBreach(seen, *laidOutGrid, *misplacedInOld);
    }
    return MisplacedBreach(seen, seen.grid, *misplaced);
}

// The frame sits around a card of the grid that is laid out.
std::optional<Breach> Rules::checkFocusMark(const Observation& seen) const
{
    if (!seen.markShown)
        return std::nullopt;
    const QPoint slot = seen.markSlot;
    const QSize laidOut = laidOutGrid.value_or(seen.grid);
    const bool inGrid = slot.x() >= 1 && slot.y() >= 1 && slot.x() <= std::min(seen.grid.width(), laidOut.width())
                        && slot.y() <= std::min(seen.grid.height(), laidOut.height());
    if (!inGrid)
        return Breach{QStringLiteral("the focus frame is on a slot that is not laid out"),
                      QStringLiteral("slot %1,%2 of %3x%4 laid out as %5x%6")
                          .arg(slot.x()).arg(slot.y()).arg(seen.grid.width()).arg(seen.grid.height())
                          .arg(laidOut.width()).arg(laidOut.height())};
    // A card of no size shows nothing to frame.
    const QRect card = seen.at(slot.x(), slot.y()).rect;
    if (card.width() > 0 && card.height() > 0 && (!seen.markRect.contains(card) || seen.markRect.center() != card.center()))
        return Breach{QStringLiteral("the focus frame is not around its card"),
                      QStringLiteral("slot %1,%2").arg(slot.x()).arg(slot.y())};
    return std::nullopt;
}
