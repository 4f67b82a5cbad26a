// The rules about what a step may do.
#include "sequence/StepRules.h"

namespace {

// The cards the step turned face up; none when it dealt anew.
int turnedUp(const Observation& before, const Observation& seen)
{
    // A changed file name in any slot means a new deal, whose faces cannot be compared with the
    // old ones. Both observations must have the same number of cells, as one index serves both.
    for (std::size_t slot = 0; slot < seen.cells.size(); ++slot) {
        const SlotSeen& now = seen.cells[slot];
        if (now.fileName != before.cells[slot].fileName)
            return 0;
    }
    int turned = 0;
    // Only a change from down to up counts: with one card up before and two after, the result is
    // 1. Cards turned back down do not lower it.
    for (std::size_t slot = 0; slot < seen.cells.size(); ++slot)
        turned += seen.cells[slot].faceUp && !before.cells[slot].faceUp ? 1 : 0;
    return turned;
}

bool isClick(StepKind kind)
{
    // Other steps made with the mouse, such as Menu, Pick or Picture, are left out, as they may
    // not turn a card.
    return kind == StepKind::Card || kind == StepKind::Board || kind == StepKind::Corner;
}

bool isKey(const Step& step, std::initializer_list<const char*> names)
{
    // A typed character is of kind Type and so does not match, whatever its name.
    if (step.kind != StepKind::Key)
        return false;
    for (const char* name : names) {
        if (step.name == QLatin1String(name))
            return true;
    }
    return false;
}

bool sameDialogOpen(const Observation& before, const Observation& seen)
{
    // It must be the same dialog: one that closed and gave way to another counts as closed. The
    // null test comes first because isVisible is then called on it.
    return before.modal && seen.modal == before.modal && before.modal->isVisible();
}

} // namespace

std::optional<Breach> CheckOneCardAStep(const Observation& before, const Observation& seen)
{
    if (const int turned = turnedUp(before, seen); turned > 1)
        return Breach{QStringLiteral("a step turned more than one card"), QString::number(turned)};
    return std::nullopt;
}

std::optional<Breach> CheckTurnedBy(const Step& step, const Observation& before, const Observation& seen)
{
    // The place before the step decides, since the step itself may move the keyboard.
    const bool keyOnBoard = (step.kind == StepKind::Key || step.kind == StepKind::Type)
                            && before.place == KeyboardPlace::Board;
    if (turnedUp(before, seen) == 0)
        return std::nullopt;
    const bool computersTick = step.kind == StepKind::Tick && step.name == QLatin1String("Computer");
    // In the computer's turn even a click or a key on the board is a breach; only its own timer
    // may turn a card.
    if (before.computersTurn && !computersTick)
        return Breach{QStringLiteral("a card turned in the computer's turn by ") + step.Text(), step.Text()};
    if (isClick(step.kind) || keyOnBoard || (computersTick && before.computersTurn))
        return std::nullopt;
    // For keys the rule's text names the place that had the keyboard and not the key, so different
    // keys pressed there share one text; the step itself goes into the particulars.
    const QString by = step.kind == StepKind::Key || step.kind == StepKind::Type
                           ? QStringLiteral("a key on ") + PlaceName(before.place)
                           : step.Text();
    return Breach{QStringLiteral("a card turned by ") + by, step.Text()};
}

std::optional<Breach> CheckClosedBy(const Step& step, const Observation& before, const Observation& seen)
{
    // A key counts only if the dialog had the keyboard before the step, while the OK button needs
    // only an open dialog.
    const bool dialogHadTheKey = before.place == KeyboardPlace::Dialog && isKey(step, {"Escape", "Return"});
    if ((dialogHadTheKey || (step.kind == StepKind::Ok && before.modal)) && sameDialogOpen(before, seen))
        return Breach{step.Text() + QStringLiteral(" does not close the dialog ") + before.modalTitle, before.modalTitle};
    const bool previewHadTheKey = before.place == KeyboardPlace::Preview && isKey(step, {"Escape", "Space", "Return"});
    // With a dialog or a menu open the click may not reach the picture, so nothing is then
    // demanded of it.
    const bool previewClickable = before.pictureInSight && !before.modal && !before.popupOpen;
    if ((previewHadTheKey || (step.kind == StepKind::Picture && previewClickable)) && seen.previewShown)
        return Breach{step.Text() + QStringLiteral(" does not close the preview"), {}};
    return std::nullopt;
}

std::optional<Breach> CheckTitleOpens(const Step& step, const Observation& before, const Observation& seen)
{
    // All but the last condition say that the rule does not apply; the last, that the wanted menu
    // is down.
    if (step.kind != StepKind::Title || before.modal || before.popupOpen || !before.titlesInSight.contains(step.name)
        || seen.openMenu == step.name)
        return std::nullopt;
    return Breach{QStringLiteral("a click on a menu title drops no menu down"), step.name};
}

std::optional<Breach> CheckEscapeLeavesMenus(const Step& step, const Observation& before, const Observation& seen)
{
    // A popup without a menu name is not taken for a menu, so Escape there is not judged.
    const bool inMenus = (before.place == KeyboardPlace::Popup && !before.openMenu.isEmpty())
                         || before.place == KeyboardPlace::MenuBar;
    // An Escape that folds up a menu but leaves a title highlighted has not left the menus yet,
    // and the keyboard's place is not judged until it has.
    const bool left = !seen.popupOpen && !seen.modal && !seen.highlightShown;
    if (!isKey(step, {"Escape"}) || !inMenus || !left)
        return std::nullopt;
    if (seen.place == KeyboardPlace::Board || (seen.place == KeyboardPlace::SetList && seen.listShown))
        return std::nullopt;
    return Breach{QStringLiteral("after Escape left the menus the keyboard is on ") + PlaceName(seen.place),
                  seen.keyboardWidget};
}
