// The menu bar from the keyboard: F10 opens the first menu, the arrow keys go on from there, and once a
// command runs or Escape leaves the menus, the keys go back where they were.
#include "MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QTimer>

namespace {

// Alt pressed and let go alone, as when a hand leaves Alt+Tab, would put the keys on the bar while the
// style shows nothing highlighted there, and the board would stop answering: the keys stay where they are.
// F10 and the mouse reach the menus.
class NoAltAloneStyle : public QProxyStyle {
public:
    // Drawn by the style the program uses, not the desktop's default.
    NoAltAloneStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

MenuBarKeys::MenuBarKeys(QWidget* window, QMenuBar* bar)
    : QObject(bar)
    , bar(bar)
{
    auto* style = new NoAltAloneStyle;
    style->setParent(bar);
    bar->setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, &MenuBarKeys::open);
    // An item chosen while the bar has the keys hands them back where they were.
    connect(bar, &QMenuBar::triggered, this, [this] {
        if (before)
            close();
    });
    bar->installEventFilter(this);
    // A menu closed by a click elsewhere or by Escape leaves the bar with nothing highlighted: the keys go
    // back too. Going from one menu to the next closes one with the next title highlighted, which keeps them.
    for (QAction* title : bar->actions()) {
        if (QMenu* menu = title->menu()) {
            menu->installEventFilter(this);
            connect(menu, &QMenu::aboutToHide, this, &MenuBarKeys::giveBackOnceIdle);
        }
    }
    // A dialog that opened over an open menu (the results at the end of a blink) hands the keys back to
    // the bar when it closes, with the menu gone.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == this->bar)
            giveBackIfIdle();
    });
}

// The bar keeps the keys only while something on it is highlighted; a dialog still open gives them back
// itself when it closes.
void MenuBarKeys::giveBackIfIdle()
{
    if (before && !opening && !bar->activeAction() && bar->hasFocus() && !QApplication::activeModalWidget())
        close();
}

// Once the bar has done with what it is handling now.
void MenuBarKeys::giveBackOnceIdle()
{
    QTimer::singleShot(0, this, &MenuBarKeys::giveBackIfIdle);
}

void MenuBarKeys::open()
{
    if (bar->actions().isEmpty())
        return;
    opening = true;
    takeKeys();
    bar->setActiveAction(bar->actions().constFirst());
    opening = false;
}

// While a command on the bar is highlighted with no menu open, its keys must reach the bar.
void MenuBarKeys::takeKeys()
{
    // F10 again while the bar has the keys keeps the place they go back to.
    QWidget* focused = QApplication::focusWidget();
    if (focused != bar)
        before = focused;
    // Taken as a menu takes them, so that the set list keeps its name selected for the letter typed when
    // the keys come back.
    bar->setFocus(Qt::PopupFocusReason);
}

// The keys go back where they were, or to the window when a command has hidden that place meanwhile.
void MenuBarKeys::close()
{
    QWidget* back = before && before->isVisible() && before->isEnabled() ? before.data() : bar->window();
    back->setFocus(Qt::MenuBarFocusReason);
    before = nullptr;
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer leaving the bar takes the highlight off a command on it.
    if (watched == bar && event->type() == QEvent::Leave)
        giveBackOnceIdle();
    // Keys that went along the bar onto a command keep it in the state of an open menu, where the pointer
    // coming over a title would open that menu and the click on it close it again: the pointer comes first.
    if (watched == bar && event->type() == QEvent::MouseMove && before && bar->activeAction()
        && !bar->activeAction()->menu())
        leaveMenus();
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return watched == bar ? barKey(key) : menuKey(static_cast<QMenu*>(watched), key);
}

bool MenuBarKeys::menuKey(QMenu* menu, int key)
{
    switch (key) {
    case Qt::Key_Escape:
        // Escape in a menu leaves the menus at once. Qt would go back to the menu's title and give the bar
        // the keys, yet the style highlights a title only while its menu is open: the keys would be on a bar
        // that shows nothing.
        menu->hide();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Going along the bar from a menu, opened by a click too, the bar takes the keys as F10 gives them:
        // Enter then runs the command highlighted on it, and Escape leaves it.
        takeKeys();
        return false;
    default:
        return false;
    }
}

bool MenuBarKeys::barKey(int key)
{
    QAction* highlighted = bar->activeAction();
    const bool runsCommand = highlighted && !highlighted->menu()
                             && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
    if (!before || !(runsCommand || key == Qt::Key_Escape))
        return false;
    // The keyboard goes back first, so that a command that gives it elsewhere has the last word.
    close();
    if (!runsCommand)
        return false;
    // Run by the bar, the command would be followed by the bar's news that its title is highlighted, and a
    // screen reader would read that rather than where the command put the keys.
    leaveMenus();
    highlighted->trigger();
    return true;
}

// The bar's own Escape leaves it idle. Clearing its active action instead would keep it in the state of an
// open menu, where the pointer passing over a title opens that menu and the click on the title closes it.
void MenuBarKeys::leaveMenus()
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
}
