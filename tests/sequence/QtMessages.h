// Qt's warnings during a search, gathered instead of printed thousands of times: each distinct one is
// told once at the end. The off-screen platform's notes on what it cannot do are left out.
#pragma once

#include <QStringList>

void GatherQtMessages();
// Each distinct message, with how often it came.
QStringList GatheredQtMessages();
