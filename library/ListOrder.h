// The order the set list keeps its names in, so that whoever lists sets lists them as the list shows them.
#pragma once

#include <QStringList>

// Czech collation, case aside ("ch" follows "h", "č" follows "c"); names equal but for case in one fixed
// order.
QStringList InListOrder(const QStringList& names);
