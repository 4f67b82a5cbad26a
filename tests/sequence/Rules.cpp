// What must hold after every step, with the little remembered from step to step.
#include "sequence/Rules.h"

#include "sequence/PairRules.h"
#include "sequence/PlayerRules.h"
#include "sequence/StateRules.h"
#include "sequence/StepRules.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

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

Rules::Rules(QString programFolder, bool x11, QString startSet, QString startCaption, Bests past)
    : programFolder(std::move(programFolder))
    , x11(x11)
    , startSet(std::move(startSet))
    , startCaption(std::move(startCaption))
    , bests(std::move(past))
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
    const bool stepped = step && last;
    count("the program starts with the set remembered", !last);
    if (!last)
        note(checkStart(seen));
    if (stepped) {
        count("a step turns at most one card", true);
        note(CheckOneCardAStep(*last, seen));
        count("a card turns only by a click or a key the board has, or by the computer in its turn", true);
        note(CheckTurnedBy(*step, *last, seen));
        count("a dialog or the preview closes as asked", last->modal || last->previewShown);
        note(CheckClosedBy(*step, *last, seen));
        if (x11) {
            count("a click on a menu title drops its menu down", step->kind == StepKind::Title);
            note(CheckTitleOpens(*step, *last, seen));
            count("after Escape left the menus the keys are on the board", step->kind == StepKind::Key);
            note(CheckEscapeLeavesMenus(*step, *last, seen));
        }
        count("the turn passes on a mismatch only", seen.playerCount > 1);
        note(CheckTurnPassing(*step, *last, seen, dealtAnew(*last, seen)));
    }
    if (stepped && !dealtAnew(*last, seen)) {
        count("two cards found together are one pair", seen.foundCards() > last->foundCards());
        note(CheckPairFound(*last, seen));
    }
    const bool resultsCameUp = seen.resultsShown && !(last && last->resultsShown);
    countReached(seen);
    rememberTurns(seen);
    last = seen;
    count("the results say a new best as reckoned", resultsCameUp);
    if (resultsCameUp)
        note(checkNewBest(seen));
    count("the results file keeps the bests reckoned", seen.kept.has_value());
    note(checkBestsKept(seen));
    count("no message box but too few pictures", messages.size() > messagesJudged);
    note(checkMessages(messages));
    count("the turns, the attempts and the found pairs", seen.dealt());
    note(checkTurns(seen));
    count("the players' pairs are the pairs found", seen.playerCount > 1);
    note(CheckPlayersPairs(seen));
    count("every card lies where the layout puts it", seen.dealt());
    note(checkLayout(seen));
    count("every card of the deal shows", seen.dealt() && !seen.blinking && !seen.modal);
    note(CheckCardsShown(seen));
    count("the game ends only once every pair is found", seen.blinking || seen.resultsShown);
    note(CheckGameEndsWhole(seen));
    count("the scan stops only where a press does something", seen.scanStop.kind != ScanStopKind::None);
    note(CheckScanStop(seen));
    count("the focus frame is around a laid-out card", seen.markShown);
    note(checkFocusMark(seen));
    count("the keyboard is where it belongs", true);
    note(CheckKeyboard(seen));
    count("the caption names the set in use", seen.dealt());
    note(CheckCaption(seen, programFolder));
    return broken;
}

// A start with too few pictures deals nothing and keeps the caption the window was made with.
std::optional<Breach> Rules::checkStart(const Observation& seen) const
{
    const QString folder = programFolder + startSet + u'/';
    const QString caption = seen.dealt() ? startCaption : QStringLiteral("Zapamo");
    if (seen.setDir == folder && seen.caption == caption)
        return std::nullopt;
    return Breach{QStringLiteral("the program starts otherwise than with the set remembered"),
                  QStringLiteral("\"%1\" with %2 instead of \"%3\" with %4").arg(seen.caption, seen.setDir, caption, folder)};
}

void Rules::countReached(const Observation& seen)
{
    const std::optional<int> level = LevelOf(dealtGrid);
    if (!level)
        return;
    const auto at = static_cast<std::size_t>(*level);
    if (seen.resultsShown && !(last && last->resultsShown)) {
        ++reached.games[at];
        reached.gamesAgainstTheComputer += seen.againstTheComputer ? 1 : 0;
        reached.gamesWithOneSwitch += seen.scanning ? 1 : 0;
    }
    if (seen.previewShown && !(last && last->previewShown))
        ++reached.previews[at];
}

void Rules::count(const char* rule, bool judging)
{
    if (judging)
        ++judged[QString::fromLatin1(rule)];
}

// Only a game played alone can set a best; the tester reckons it with its own comparison, for the set
// and the level of the game dealt (a refused level asks for another grid, but the game stays).
std::optional<Breach> Rules::checkNewBest(const Observation& seen)
{
    const std::optional<int> level = LevelOf(dealtGrid);
    const BestKey key{QFileInfo(QDir::cleanPath(seen.setDir)).fileName(), level.value_or(-1)};
    const auto kept = bests.find(key);
    const std::optional<Best> best = kept == bests.end() ? std::nullopt : std::optional<Best>(kept->second);
    const bool newBest = seen.playerCount == 1 && level && IsNewBest(seen.result, best);
    if (newBest)
        bests[key] = seen.result;
    if (seen.newBestShown == newBest)
        return std::nullopt;
    const QString was = best ? QStringLiteral("%1 in %2 s").arg(best->attempts).arg(best->seconds) : QStringLiteral("none");
    return Breach{newBest ? QStringLiteral("a new best is not said") : QStringLiteral("a new best is said where there is none"),
                  QStringLiteral("%1 at level %2: %3 attempts in %4 s, the best before %5")
                      .arg(key.first).arg(key.second).arg(seen.result.attempts).arg(seen.result.seconds).arg(was)};
}

// Once the game keeps results of its own, they are the bests the run began with and every new best since.
std::optional<Breach> Rules::checkBestsKept(const Observation& seen) const
{
    if (!seen.kept || *seen.kept == bests)
        return std::nullopt;
    return Breach{QStringLiteral("the results file keeps other bests than reckoned"),
                  QString::fromUtf8(BestsText(*seen.kept)).simplified() + QStringLiteral(" instead of ")
                      + QString::fromUtf8(BestsText(bests)).simplified()};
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
        if (!last || dealtWhole(seen)) {
            turnsMade = 0;
            dealtGrid = seen.grid;
        }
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
    // A card of no size shows nothing to frame; a picture fitted to the slot may round a pixel either way.
    const QRect card = seen.at(slot.x(), slot.y()).drawn;
    const QPoint off = seen.markRect.center() - card.center();
    if (card.width() > 0 && card.height() > 0
        && (!seen.markRect.contains(card) || std::abs(off.x()) > 1 || std::abs(off.y()) > 1))
        return Breach{QStringLiteral("the focus frame is not around its card"),
                      QStringLiteral("slot %1,%2").arg(slot.x()).arg(slot.y())};
    return std::nullopt;
}
