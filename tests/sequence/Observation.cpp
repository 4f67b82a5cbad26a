// The game as it stands after a step, taken from the real windows.
#include "sequence/Observation.h"

#include "BoardKeys.h"
#include "TComboBox.h"
#include "TImage.h"
#include "shell/OneSwitchPlay.h"
#include "shell/Unit1.h"
#include "TLabel.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "sequence/Desktop.h"
#include "sequence/MenuTitles.h"
#include "sequence/ModalSteps.h"
#include "sequence/Step.h"
#include "support/KeyboardTarget.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>

#include <algorithm>

namespace {

// A point just inside a title's left edge, clear of its text.
constexpr int kInsideTitle = 3;

// The widget itself counts as within, which isAncestorOf alone would deny; a null outer gives
// false. isAncestorOf stops at window borders, so a list that drops down in a window of its own is
// not within the control it belongs to.
bool within(const QWidget* widget, const QWidget* outer)
{
    return outer && (widget == outer || outer->isAncestorOf(widget));
}

// The first match wins, so the order matters: an open popup is asked before a modal dialog, and
// both before the main window's own parts. A target inside a popup is thus Popup even while a
// dialog is open beneath it.
KeyboardPlace placeOf(const QWidget* target, const TForm1& form)
{
    if (!target)
        return KeyboardPlace::Nowhere;
    if (QApplication::activePopupWidget() && within(target, QApplication::activePopupWidget()))
        return KeyboardPlace::Popup;
    if (QApplication::activeModalWidget() && within(target, QApplication::activeModalWidget()))
        return KeyboardPlace::Dialog;
    if (target == form.ClientArea())
        return KeyboardPlace::Board;
    if (within(target, form.SetList()))
        return KeyboardPlace::SetList;
    if (qobject_cast<const QMenuBar*>(target) && target->window() == &form)
        return KeyboardPlace::MenuBar;
    if (within(target, form.Preview()))
        return KeyboardPlace::Preview;
    return KeyboardPlace::Elsewhere;
}

// Tells where the mark lies, not whether it is shown: a hidden mark still gives its geometry, and
// only a missing one gives a null rectangle. Observation::markShown has to be read with it.
QRect markRect(const TForm1& form)
{
    // Only direct children are searched, so the geometry is in the client area's own coordinates.
    const auto* mark = form.ClientArea()->findChild<QWidget*>(QStringLiteral("focusMark"), Qt::FindDirectChildrenOnly);
    return mark ? mark->geometry() : QRect();
}

// A drawing is square; a picture keeps its shape, as large as the slot allows.
QRect drawnCard(const TImage& image, const QRect& slot)
{
    // A slot with neither a drawing nor a loaded image keeps this size, the whole slot.
    QSize shown = slot.size();
    if (image.Picture.Drawn()) {
        // The largest square that fits: a slot of 80 by 120 gives 80 by 80.
        shown = QSize(1, 1).scaled(slot.size(), Qt::KeepAspectRatio);
    } else if (!image.Picture.Image().isNull()) {
        const QSize natural(image.Picture.Width(), image.Picture.Height());
        // The smaller of the two ratios keeps both sides inside the slot. A picture of 160 by 101
        // in a slot of 80 by 120 has ratios 0.5 and about 1.19, so it is scaled by 0.5 to 80 by
        // 50, the half pixel being cut off by the cast.
        const double scale = std::min(static_cast<double>(slot.width()) / natural.width(),
                                      static_cast<double>(slot.height()) / natural.height());
        shown = QSize(static_cast<int>(natural.width() * scale), static_cast<int>(natural.height() * scale));
    }
    return QRect(slot.topLeft(), shown);
}

void observeSlots(const TForm1& form, Observation& seen)
{
    // Goes up to the largest grid, not the level's, so that slots outside the present grid are
    // read as well.
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        const TCard& card = form.board().Cards[col][row];
        const TImage& image = *form.CardImage(col, row);
        SlotSeen& slot = seen.cells[Observation::index(col, row)];
        slot.id = card.Id;
        slot.fileName = card.FileName;
        // A card is face up when its control holds the card's own file. Without the test for an
        // empty name, a slot with no card and no picture would compare equal and pass for face up.
        slot.faceUp = !card.FileName.isEmpty() && image.Picture.FileName() == card.FileName;
        slot.visible = image.Visible();
        slot.rect = QRect(image.Left(), image.Top(), image.Width(), image.Height());
        slot.drawn = drawnCard(image, slot.rect);
    }
}

// A style may draw the title the keys are on as plain as the rest, and a narrow bar may have no room for
// it; the bar then shows nothing.
bool highlightShown(QMenuBar& bar)
{
    // Compares pixels of the bar as drawn, since an active action alone does not prove that the
    // person can see it.
    QAction* active = bar.activeAction();
    const auto inSight = [&bar](QAction* title) { return bar.rect().contains(bar.actionGeometry(title)); };
    if (!active || !inSight(active))
        return false;
    const QImage drawn = bar.grab().toImage();
    const auto edgeOf = [&](QAction* title) {
        const QRect place = bar.actionGeometry(title);
        return drawn.pixel(place.left() + kInsideTitle, place.center().y());
    };
    // The first other title in sight decides; the remaining ones are not compared.
    for (QAction* other : bar.actions()) {
        if (other != active && inSight(other))
            return edgeOf(other) != edgeOf(active);
    }
    // With no other title in sight there is nothing to compare with, and the highlight counts as
    // shown.
    return true;
}

QStringList titlesInSight(const TForm1& form, QMenuBar& bar, const Desktop& desktop)
{
    QStringList inSight;
    for (const QString& name : TitleNames()) {
        const QRect place = bar.actionGeometry(MenuTitle(form, name));
        QWidget* window = bar.window();
        // The title must lie wholly inside the bar, and a click at its middle must reach the bar
        // itself, so a title covered by another widget is left out. The point is mapped because
        // WidgetAt takes window coordinates.
        if (bar.rect().contains(place) && desktop.WidgetAt(window, bar.mapTo(window, place.center())) == &bar)
            inSight.append(name);
    }
    return inSight;
}

// "1:05" or "1:02:05".
int secondsIn(const QString& time)
{
    int seconds = 0;
    // Each part moves the earlier ones up by a factor of sixty: "1:02:05" goes 1, 62, 3725. A part
    // that is no number counts as 0.
    for (const QString& part : time.split(u':'))
        seconds = seconds * 60 + part.toInt();
    return seconds;
}

bool pictureInSight(const TForm1& form, const Desktop& desktop)
{
    QWidget* picture = form.Preview()->im;
    return desktop.WidgetAt(form.Preview(), picture->mapTo(form.Preview(), picture->rect().center())) == picture;
}

} // namespace

QString PlaceName(KeyboardPlace place)
{
    switch (place) {
    case KeyboardPlace::Nowhere:
        return QStringLiteral("nowhere");
    case KeyboardPlace::Board:
        return QStringLiteral("the board");
    case KeyboardPlace::SetList:
        return QStringLiteral("the set list");
    case KeyboardPlace::MenuBar:
        return QStringLiteral("the menu bar");
    case KeyboardPlace::Popup:
        return QStringLiteral("an open menu");
    case KeyboardPlace::Dialog:
        return QStringLiteral("the open dialog");
    case KeyboardPlace::Preview:
        return QStringLiteral("the preview");
    case KeyboardPlace::Elsewhere:
        break;
    }
    return QStringLiteral("another widget");
}

bool Observation::dealt() const
{
    // A found card keeps its file name, so a board with every pair found still counts as dealt.
    for (const SlotSeen& slot : cells) {
        if (!slot.fileName.isEmpty())
            return true;
    }
    return false;
}

int Observation::foundCards() const
{
    int found = 0;
    // An id of kNone alone would also count slots that hold no card; the file name tells a found
    // card from an empty slot.
    for (const SlotSeen& slot : cells)
        found += !slot.fileName.isEmpty() && slot.id == kNone ? 1 : 0;
    return found;
}

Observation Observe(const TForm1& form, const ModalSteps& dialogs, const Desktop& desktop)
{
    Observation seen;
    observeSlots(form, seen);
    seen.grid = QSize(form.board().Cols, form.board().Rows);
    seen.client = form.CardRoom();
    seen.turnState = form.board().TurnState;
    seen.attempts = form.board().Attempts;
    seen.playerCount = form.board().PlayerCount;
    seen.againstTheComputer = form.board().Computer != 0;
    seen.over = form.board().Over;
    seen.scanning = form.OneSwitch().On();
    seen.scanStop = form.OneSwitch().Shown();
    // Computer is 0 when nobody plays against it, otherwise the number of the player it plays.
    // Once the game is over it is no one's turn, whatever Player still says.
    seen.computersTurn = seen.againstTheComputer && form.board().Player == form.board().Computer && !form.board().Over;
    seen.player = form.board().Player;
    // Players are numbered from 1, so the sum starts there.
    for (int player = 1; player <= seen.playerCount; ++player)
        seen.playersPairs += form.board().PlayerPairs[player];
    seen.blinking = form.Timer(GameTimer::Blink).Enabled();
    seen.turningBack = form.Timer(GameTimer::TurnBack).Enabled();
    seen.caption = form.Caption();
    seen.setDir = form.board().SetDir;
    seen.backFile = form.board().BackFile;

    seen.markShown = form.Keys()->MarkShown();
    seen.markSlot = form.Keys()->FocusedSlot();
    seen.markRect = markRect(form);

    const QWidget* target = KeyboardTarget();
    seen.place = placeOf(target, form);
    // The meta-object names the nearest class declared with Q_OBJECT, which may be a base of the
    // widget's real class.
    seen.keyboardWidget = target ? QString::fromLatin1(target->metaObject()->className()) : QString();
    seen.listShown = form.SetList()->Visible();
    seen.popupOpen = QApplication::activePopupWidget() != nullptr;
    // Held by a QPointer, which turns null if the dialog is destroyed while the observation is
    // kept.
    seen.modal = QApplication::activeModalWidget();
    seen.modalTitle = seen.modal ? seen.modal->windowTitle() : QString();
    seen.previewShown = form.Preview()->Visible();
    seen.pictureInSight = seen.previewShown && pictureInSight(form, desktop);
    auto* bar = form.findChild<QMenuBar*>();
    seen.barHighlighted = bar && bar->activeAction();
    seen.highlightShown = highlightShown(*bar);
    seen.openMenu = OpenMenuName(form);
    seen.titlesInSight = titlesInSight(form, *bar, desktop);
    seen.messages = dialogs.messages.size();
    // The tester's program folder is writable, so the game is portable and keeps its results there.
    seen.kept = ReadBests(form.ProgramFolder() + QStringLiteral("vysledky.ini"));
    // The cast gives null for no dialog as well as for another kind, and result then keeps its
    // defaults.
    const auto* results = qobject_cast<const TForm3*>(seen.modal.data());
    seen.resultsShown = results;
    if (results) {
        seen.result = {results->_pp->Caption().toInt(), secondsIn(results->_cas->Caption())};
        // isHidden asks about the label's own state, so the answer does not depend on whether the
        // dialog around it is visible.
        seen.newBestShown = !results->_best->isHidden();
    }
    return seen;
}
