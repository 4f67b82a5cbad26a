// Qt's warnings during a search, gathered and told once each.
#include "sequence/QtMessages.h"

#include <QtGlobal>

#include <map>

namespace {

// Keyed by the text, so repeats share one entry and the list comes out sorted by message.
std::map<QString, int> gathered;

void gather(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    // A new message enters at zero, so its first arrival counts as 1.
    ++gathered[message];
}

} // namespace

void GatherQtMessages()
{
    // Takes over for the whole process; the previous handler is not kept.
    qInstallMessageHandler(gather);
}

QStringList GatheredQtMessages()
{
    QStringList messages;
    for (const auto& [message, count] : gathered)
        messages.append(QStringLiteral("%1 × %2").arg(count).arg(message));
    return messages;
}
