// The rules that one look at the windows can judge.
#include "sequence/StateRules.h"

#include "support/ScanStopText.h"

namespace {

// Judges one snapshot of the game's windows. A check returns nullopt when its rule holds or does
// not apply, and otherwise a Breach of two texts: the rule broken, then the particulars. The
// checks remember nothing between calls, so they may run in any order. MisplacedSlot finds a slot
// and MisplacedBreach puts it into words, and both measure against LaidOutPlace, so the layout
// formula stands in one place. Columns and rows count from 1, and the loops over kMaxCols by
// kMaxRows also visit slots outside the dealt grid.
constexpr int kMargin = 20;
const QString kCaptionWithSet = QStringLiteral("Zapamo - ");
// The set dealt at the first start when the settings name none.
const QString kDefaultSet = QStringLiteral("abeceda");

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// What a press on the one switch does to a card: turn it in play, preview it after the game.
bool scanMayChoose(const Observation& seen, int col, int row)
{
    // A stop outside the grid offers nothing; testing this first also keeps such a position from
    // reaching at().
    if (col < 1 || row < 1 || col > seen.grid.width() || row > seen.grid.height())
        return false;
    const SlotSeen& slot = seen.at(col, row);
    if (!slot.visible)
        return false;
    // In play the card must still have an id and lie face down. After the game the id no longer
    // matters: a visible slot that names a file will do.
    return seen.over ? !slot.fileName.isEmpty() : slot.id != kNone && !slot.faceUp;
}

bool keyboardMayBeOn(const Observation& seen)
{
    // CheckKeyboard asks this only when no menu or dialog is open, so Popup and Dialog rightly end
    // in false here.
    switch (seen.place) {
    case KeyboardPlace::Board:
        return true;
    case KeyboardPlace::SetList:
        return seen.listShown;
    case KeyboardPlace::MenuBar:
        return seen.barHighlighted;
    case KeyboardPlace::Preview:
        return seen.previewShown;
    case KeyboardPlace::Nowhere:
    case KeyboardPlace::Popup:
    case KeyboardPlace::Dialog:
    case KeyboardPlace::Elsewhere:
        break;
    }
    return false;
}

QString placeWords(const Observation& seen)
{
    QString words = PlaceName(seen.place);
    if (seen.place == KeyboardPlace::MenuBar && !seen.barHighlighted)
        words += QStringLiteral(" with nothing highlighted");
    if (seen.place == KeyboardPlace::SetList && !seen.listShown)
        words += QStringLiteral(", which is hidden");
    if (seen.place == KeyboardPlace::Elsewhere)
        words += u' ' + seen.keyboardWidget;
    return words;
}

} // namespace

QRect LaidOutPlace(QSize client, QSize grid, int col, int row)
{
    // The margin is taken off once for the left or top edge, and again from each cell as the gap
    // after its card. A 4x3 grid in a 660x500 client has cells of 160x160, so slot 2,3 lies at
    // 180,340 and measures 140x140. Division drops the remainder, which stays empty at the right
    // and bottom. Both sides of the grid must be at least 1.
    const int cellWidth = (client.width() - kMargin) / grid.width();
    const int cellHeight = (client.height() - kMargin) / grid.height();
    return {kMargin + (col - 1) * cellWidth, kMargin + (row - 1) * cellHeight, cellWidth - kMargin, cellHeight - kMargin};
}

std::optional<QPoint> MisplacedSlot(const Observation& seen, QSize grid)
{
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        const SlotSeen& slot = seen.at(col, row);
        // A hidden slot that still names a file is measured too, so a card that is out of sight
        // for a moment must keep its place.
        if (!slot.visible && slot.fileName.isEmpty())
            continue;
        // The grid bounds come first: a card left over beyond them is misplaced wherever it lies.
        if (col > grid.width() || row > grid.height() || slot.rect != LaidOutPlace(seen.client, grid, col, row))
            return QPoint(col, row);
    }
    return std::nullopt;
}

Breach MisplacedBreach(const Observation& seen, QSize grid, QPoint slot)
{
    const QRect at = seen.at(slot.x(), slot.y()).rect;
    const QRect wanted = LaidOutPlace(seen.client, grid, slot.x(), slot.y());
    // The slot is taken as misplaced and not tested again. Inside the grid the text reads "instead
    // of 180,340 140x140 for the grid 4x3"; beyond it, "outside the grid 4x3", and the wanted
    // place goes unused.
    const bool inGrid = slot.x() <= grid.width() && slot.y() <= grid.height();
    const QString instead = inGrid ? QStringLiteral("instead of %1 for").arg(rectText(wanted)) : QStringLiteral("outside");
    return {QStringLiteral("a card is not where the layout puts it"),
            QStringLiteral("slot %1,%2 shown at %3, %4 the grid %5x%6 in %7x%8")
                .arg(slot.x()).arg(slot.y()).arg(rectText(at), instead)
                .arg(grid.width()).arg(grid.height()).arg(seen.client.width()).arg(seen.client.height())};
}

std::optional<Breach> CheckUnmatchedFaceUp(const Observation& seen)
{
    int faceUp = 0;
    for (const SlotSeen& slot : seen.cells)
        faceUp += slot.id != kNone && slot.faceUp ? 1 : 0;
    // Two is the most allowed, as a pair being compared is face up before it is settled; cards
    // whose id is kNone were not counted.
    if (faceUp <= 2)
        return std::nullopt;
    return Breach{QStringLiteral("more than two unmatched cards face up"), QStringLiteral("%1 face up").arg(faceUp)};
}

// While the cards blink they come and go; otherwise, once a dialog is closed, every card of the deal shows.
std::optional<Breach> CheckCardsShown(const Observation& seen)
{
    if (seen.blinking || seen.modal)
        return std::nullopt;
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        const SlotSeen& slot = seen.at(col, row);
        // Only the file name is asked, not the id, so a card no longer in play must show as well.
        if (!slot.fileName.isEmpty() && !slot.visible)
            return Breach{QStringLiteral("a card of the deal is hidden while the cards do not blink"),
                          QStringLiteral("the card at %1,%2").arg(col).arg(row)};
    }
    return std::nullopt;
}

std::optional<Breach> CheckGameEndsWhole(const Observation& seen)
{
    if (!seen.blinking && !seen.resultsShown)
        return std::nullopt;
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        const SlotSeen& slot = seen.at(col, row);
        if (!slot.fileName.isEmpty() && slot.id != kNone)
            return Breach{QStringLiteral("the game ends with a pair still in play"),
                          QStringLiteral("the card at %1,%2 of %3x%4").arg(col).arg(row).arg(seen.grid.width()).arg(seen.grid.height())};
    }
    return std::nullopt;
}

// An open menu or dialog has the keyboard; else the board, or what the person has just given it to.
std::optional<Breach> CheckKeyboard(const Observation& seen)
{
    // The menu is judged before the dialog: when both are open, the menu must have the keyboard
    // and the dialog is not asked about.
    if (seen.popupOpen && seen.place != KeyboardPlace::Popup)
        return Breach{QStringLiteral("the keyboard is not on the open menu"), placeWords(seen)};
    if (!seen.popupOpen && seen.modal && seen.place != KeyboardPlace::Dialog)
        return Breach{QStringLiteral("the keyboard is not on the open dialog"), placeWords(seen)};
    if (seen.popupOpen || seen.modal || keyboardMayBeOn(seen))
        return std::nullopt;
    // Here the place is part of the rule's text, so two wrong places give two different texts;
    // above, it is only the particulars.
    return Breach{QStringLiteral("the keyboard is on ") + placeWords(seen), seen.keyboardWidget};
}

std::optional<Breach> CheckScanStop(const Observation& seen)
{
    const ScanStop& stop = seen.scanStop;
    bool offered = true;
    switch (stop.kind) {
    case ScanStopKind::Row:
        // For a row the answer starts at false and one card that can be chosen is enough. With no
        // stop at all it stays true, as there is nothing to judge.
        offered = false;
        for (int col = 1; col <= seen.grid.width(); ++col)
            offered = offered || scanMayChoose(seen, col, stop.slot.row);
        break;
    case ScanStopKind::Card:
        offered = scanMayChoose(seen, stop.slot.col, stop.slot.row);
        break;
    case ScanStopKind::Command:
        offered = seen.over;
        break;
    case ScanStopKind::None:
        break;
    }
    if (offered)
        return std::nullopt;
    return Breach{QStringLiteral("the scan stops where a press does nothing"), QString::fromStdString(ScanStopText(stop))};
}

// A dealt game names its set in the caption, and its cards and back come from that set's folder (a set
// without a back has the game's own).
std::optional<Breach> CheckCaption(const Observation& seen, const QString& programFolder)
{
    if (!seen.dealt())
        return std::nullopt;
    if (!seen.caption.startsWith(kCaptionWithSet))
        return Breach{QStringLiteral("the caption does not name the set"), seen.caption};
    const QString name = seen.caption.mid(kCaptionWithSet.size());
    // The caption "Zapamo - " with nothing after it stands for the default set. No slash is put
    // after programFolder, so it must end in one. The slash at the end keeps the prefix tests
    // below from taking a folder "abeceda2/" for "abeceda/".
    const QString folder = programFolder + (name.isEmpty() ? kDefaultSet : name) + u'/';
    if (seen.setDir != folder)
        return Breach{QStringLiteral("the set folder in use is not the one the caption names"),
                      seen.caption + QStringLiteral(" with ") + seen.setDir};
    for (const SlotSeen& slot : seen.cells) {
        if (!slot.fileName.isEmpty() && !slot.fileName.startsWith(folder))
            return Breach{QStringLiteral("a card comes from another folder than the caption's set"), slot.fileName};
    }
    if (!seen.backFile.isEmpty() && !seen.backFile.startsWith(folder))
        return Breach{QStringLiteral("the back comes from another folder than the caption's set"), seen.backFile};
    return std::nullopt;
}
