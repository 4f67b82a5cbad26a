// The way a person goes through the menus to an item: its title on the bar, any submenus, then the item.
#pragma once

#include <QList>

class QAction;

// The actions from one of these down to the item, the item last; empty when the item is not among them.
QList<QAction*> MenuPathTo(const QList<QAction*>& actions, QAction* item);
