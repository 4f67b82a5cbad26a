// The menu bar from the keyboard: F10 opens the first menu, the arrow keys go on from there, and Enter
// or Space runs a command that sits on the bar itself, which Qt's own style leaves to the mouse.
#include "MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

MenuBarKeys::MenuBarKeys(QWidget* window, QMenuBar* bar)
    : QObject(bar)
    , bar(bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, &MenuBarKeys::open);
    // An item chosen from a menu opened by F10 hands the keyboard back where it was.
    connect(bar, &QMenuBar::triggered, this, [this] {
        if (before)
            close();
    });
    bar->installEventFilter(this);
    // A menu closed by a click elsewhere leaves the bar with nothing highlighted: the keys go back too.
    // Going from one menu to the next closes one with the next title highlighted, which keeps them.
    for (QAction* title : bar->actions()) {
        if (QMenu* menu = title->menu())
            connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &MenuBarKeys::giveBackIfIdle); });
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

void MenuBarKeys::open()
{
    if (bar->actions().isEmpty())
        return;
    // F10 again while the bar has the keys keeps the place they go back to.
    QWidget* focused = QApplication::focusWidget();
    if (focused != bar)
        before = focused;
    // While a command on the bar is highlighted with no menu open, its keys must reach the bar.
    opening = true;
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().constFirst());
    opening = false;
}

// The keys go back where they were, or to the window when a command has hidden that place meanwhile.
void MenuBarKeys::close()
{
    bar->setActiveAction(nullptr);
    QWidget* back = before && before->isVisible() && before->isEnabled() ? before.data() : bar->window();
    back->setFocus(Qt::MenuBarFocusReason);
    before = nullptr;
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar || event->type() != QEvent::KeyPress)
        return false;
    QAction* highlighted = bar->activeAction();
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!highlighted || highlighted->menu())
            return false;
        // The keyboard goes back first, so that a command that gives it elsewhere has the last word.
        close();
        highlighted->trigger();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}
