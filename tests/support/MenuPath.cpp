// The way through the menus to an item.
#include "support/MenuPath.h"

#include <QAction>
#include <QMenu>

// Searches depth first; as the recursion returns, each level puts the action that opens the
// submenu in front.
QList<QAction*> MenuPathTo(const QList<QAction*>& actions, QAction* item)
{
    for (QAction* candidate : actions) {
        if (candidate == item)
            return {item};
        if (candidate->menu()) {
            const QList<QAction*> below = MenuPathTo(candidate->menu()->actions(), item);
            // An empty path is a dead end, so the next candidate is tried.
            if (!below.isEmpty())
                return QList<QAction*>{candidate} + below;
        }
    }
    return {};
}
