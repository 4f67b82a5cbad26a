// The order the set list keeps its names in.
#include "ListOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

QStringList InListOrder(const QStringList& names)
{
    QCollator czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that come in order, as the sets do from their listing, are only checked: one comparison a name.
    const auto before = [&czech](const QString& a, const QString& b) {
        const int order = czech.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    };
    if (std::is_sorted(names.begin(), names.end(), before))
        return names;
    // Each name's key is made once: comparing keys is far cheaper than collating two names, which a
    // long list of sets would do thousands of times.
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    for (const QString& name : names)
        keyed.emplace_back(czech.sortKey(name), name);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    QStringList sorted;
    for (const auto& [key, name] : keyed)
        sorted.append(name);
    return sorted;
}
