// The rule of pairs: two cards found together are one pair of their set.
#include "sequence/PairRules.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The lines of the set's pair file as the world writes them, "a.jpg = b.jpg"; none without the file.
QStringList pairLines(const QString& setDir)
{
    QFile file(setDir + QStringLiteral("dvojice.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

std::optional<Breach> CheckPairFound(const Observation& last, const Observation& seen)
{
    QStringList found;
    for (std::size_t slot = 0; slot < seen.cells.size(); ++slot) {
        if (last.cells[slot].id != kNone && seen.cells[slot].id == kNone && !seen.cells[slot].fileName.isEmpty())
            found.append(QFileInfo(seen.cells[slot].fileName).fileName());
    }
    if (found.size() != 2)
        return std::nullopt;
    const QStringList lines = pairLines(seen.setDir);
    const bool onePair = lines.isEmpty() ? found[0] == found[1]
                                         : lines.contains(found[0] + QStringLiteral(" = ") + found[1])
                                               || lines.contains(found[1] + QStringLiteral(" = ") + found[0]);
    if (onePair)
        return std::nullopt;
    return Breach{QStringLiteral("two cards found together are not one pair of the set"), found.join(QStringLiteral(" and "))};
}
