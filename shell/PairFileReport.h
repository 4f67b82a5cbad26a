// What a person reads about the lines of a set's pair file that give no pair.
#pragma once

#include "PairFile.h"

#include <QString>

// One message for the whole file, each bad line by its number; empty when every line is good.
QString PairFileReport(const QString& setDir, const PairFile& file);
