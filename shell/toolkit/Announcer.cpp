// News for screen readers that no control carries, such as how a turn came out: said without showing
// anything on the screen.
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* accessibleAnnouncer(const QString&, QObject* object)
{
    auto* announcer = dynamic_cast<Announcer*>(object);
    return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

} // namespace

// A notification is spoken when it appears, so each text shows it, empty and unseen, for a moment.
Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(accessibleAnnouncer), true);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Say(const QString& text)
{
    setAccessibleName(text);
    show();
    hide();
}
